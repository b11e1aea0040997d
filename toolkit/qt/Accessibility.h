#pragma once

// What Qt's accessibility tree, the one a screen reader reads, tells of the form's own widgets
// beyond Qt's defaults: the form is a window, a label with a click handler is a button that can be
// pressed, and a message box is an alert whose value is its text.

// Registers the interfaces with Qt; idempotent. Must run before the widgets are first queried.
void InstallAccessibleInterfaces();

class QWidget;

// Tells assistive technology that the widget has the focus.
void AnnounceFocus(QWidget& widget);
