#pragma once

// Checks of a form's layout that hold on every screen.

class QWidget;

// No two controls of the window overlap, and each shows its whole caption: a label is at least as
// large as its text, a button's caption fits inside its bevel, a field is high enough for a line
// of its font.
void ExpectNoOverlapAndNoCutCaption(const QWidget& window);
