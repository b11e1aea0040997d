#pragma once

#include "toolkit/shared/ToolkitOnly.h"

#include <QPoint>
#include <QRect>

class QLineEdit;
class QPainter;

namespace radix::toolkit {

// What a field shows of a text too long for Qt's line layout: Qt 6.4 lays a line out whole, and
// a line of about a million digits it draws as nothing beyond its first item. Such a field
// measures and draws only the window of characters around the caret, scrolled as Qt scrolls a
// field: only when the caret would leave the view. The text itself stays whole in the field.
class LongTextView {
public:
    // Texts from this length on are drawn through the view; shorter ones by Qt.
    static constexpr int FromLength = 10000;

    static bool IsLong(qsizetype length) { return length >= FromLength; }
    static bool Needed(const QLineEdit& edit);

    // Draws the field: its frame, the window of text, the selection in it, and the caret when
    // the field has the focus.
    void Paint(QLineEdit& edit);

    // The caret position nearest to a point in the field, as last drawn.
    int PositionAt(const QLineEdit& edit, QPoint point) const;
    // The box of a character, as last drawn; empty for one out of view.
    QRect CharacterRect(const QLineEdit& edit, int position) const;

private:
    // The first character drawn and where its left edge lies, relative to the text area; the
    // character may be cut by the left edge (offset below zero).
    int first_ = 0;
    int offset_ = 0;
};

} // namespace radix::toolkit
