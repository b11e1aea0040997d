#pragma once

#include "toolkit/shared/ToolkitOnly.h"

#include <QObject>
#include <QString>

class QWidget;

namespace radix::toolkit {

// What Qt's accessibility tree, the one a screen reader reads, tells of the form's own widgets
// beyond Qt's defaults: the form is a window, a label with a click handler is a button that can be
// pressed, a message box is an alert whose value is its text, and a field's text is one run of
// attributes.

// Registers the interfaces with Qt; idempotent. Must run before the widgets are first queried.
void InstallAccessibleInterfaces();

// Tells assistive technology that the widget has the focus.
void AnnounceFocus(QWidget& widget);

// A notification about a control that assistive technology reads out as it appears, wherever the
// focus is: the control's accessible name, then the text. Qt 6.4 has no announcement event, and a
// screen reader reads a changed text only of the control with the focus; a notification that
// appears it reads out. It is no widget: nothing is drawn.
class Announcement : public QObject {
public:
    explicit Announcement(QWidget& about);

    QWidget& About() const { return about_; }
    const QString& Text() const { return text_; }

    void Announce(const QString& text);

private:
    QWidget& about_;
    QString text_;
};

} // namespace radix::toolkit
