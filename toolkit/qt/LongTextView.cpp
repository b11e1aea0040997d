#include "toolkit/qt/LongTextView.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>

namespace radix::toolkit {

namespace {

// Qt's own spacing inside a field's contents, in pixels.
constexpr int HorizontalMargin = 2;

// The area that the text is drawn in, as Qt's field computes it, and the top of the text line.
struct TextArea {
    QRect Clip;
    QRect Line;
};

// The line is as high as the font, or as the text's ink where that reaches further; a sample
// of the text stands for the whole, which Qt would measure.
TextArea AreaOf(const QLineEdit& edit, const QStyleOptionFrame& panel, const QString& sample) {
    QRect contents = edit.style()->subElementRect(QStyle::SE_LineEditContents, &panel, &edit);
    contents = contents.marginsRemoved(edit.textMargins());
    const QFontMetrics metrics = edit.fontMetrics();
    const int height = std::max(metrics.height(), metrics.boundingRect(sample).height());
    const int top = contents.y() + (contents.height() - height + 1) / 2;
    return {contents, QRect(contents.x() + HorizontalMargin, top,
                            contents.width() - 2 * HorizontalMargin, height)};
}

QStyleOptionFrame PanelOf(const QLineEdit& edit) {
    QStyleOptionFrame panel;
    panel.initFrom(&edit);
    panel.rect = edit.contentsRect();
    panel.lineWidth = edit.hasFrame()
                          ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, &edit)
                          : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    if (edit.isReadOnly()) {
        panel.state |= QStyle::State_ReadOnly;
    }
    panel.features = QStyleOptionFrame::None;
    return panel;
}

// No character is narrower than a pixel, so this many characters fill any width.
int CharactersToFill(int width) {
    return std::max(width, 1) + 2;
}

// The characters around the caret that can be in view.
QString Sample(const QString& text, int caret) {
    constexpr int Reach = 1000;
    const int from = std::max(0, caret - Reach);
    return text.mid(from, qsizetype{2} * Reach);
}

} // namespace

bool LongTextView::Needed(const QLineEdit& edit) {
    return IsLong(edit.text().size());
}

void LongTextView::Paint(QLineEdit& edit) {
    QPainter painter(&edit);
    const QStyleOptionFrame panel = PanelOf(edit);
    edit.style()->drawPrimitive(QStyle::PE_PanelLineEdit, &panel, &painter, &edit);
    const QString& text = edit.text();
    const int caret = edit.cursorPosition();
    const TextArea area = AreaOf(edit, panel, Sample(text, caret));
    const int width = area.Line.width();
    const QFontMetrics metrics = edit.fontMetrics();
    const auto advance = [&](int from, int to) {
        return metrics.horizontalAdvance(text.mid(from, to - from));
    };

    // Scroll as Qt does: the caret stays where it is unless it would leave the view; then it
    // stands at the edge it left by.
    first_ = std::clamp(first_, 0, static_cast<int>(text.size()));
    if (caret < first_) {
        first_ = caret;
        offset_ = 0;
    } else if (caret - first_ > CharactersToFill(width) ||
               offset_ + advance(first_, caret) > width - 1) {
        first_ = caret;
        while (first_ > 0 && advance(first_, caret) < width - 1) {
            --first_;
        }
        offset_ = width - 1 - advance(first_, caret);
    }

    const int last = std::min(static_cast<int>(text.size()), first_ + CharactersToFill(width));
    const QPalette palette = edit.palette();
    painter.setClipRect(area.Clip);
    painter.setFont(edit.font());
    const int left = area.Line.x() + offset_;
    const int baseline = area.Line.y() + metrics.ascent();
    painter.setPen(palette.color(QPalette::Text));
    painter.drawText(QPoint(left, baseline), text.mid(first_, last - first_));

    if (edit.hasSelectedText()) {
        const int from = std::clamp(edit.selectionStart(), first_, last);
        const int to = std::clamp(edit.selectionEnd(), first_, last);
        if (from < to) {
            const QRect selected(left + advance(first_, from), area.Line.y(), advance(from, to),
                                 area.Line.height());
            painter.fillRect(selected, palette.brush(QPalette::Highlight));
            painter.setPen(palette.color(QPalette::HighlightedText));
            painter.drawText(QPoint(selected.x(), baseline), text.mid(from, to - from));
        }
    }
    if (edit.hasFocus()) {
        const int x = left + advance(first_, caret);
        const int caretWidth =
            edit.style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, &edit);
        painter.fillRect(QRect(x, area.Line.y(), caretWidth, area.Line.height()),
                         palette.color(QPalette::Text));
    }
}

int LongTextView::PositionAt(const QLineEdit& edit, QPoint point) const {
    const QString& text = edit.text();
    const TextArea area = AreaOf(edit, PanelOf(edit), Sample(text, edit.cursorPosition()));
    // The boundary between two characters nearest to the point, measured as the text is laid
    // out from the first character drawn.
    const QFontMetricsF metrics(edit.font(), &edit);
    const double x = point.x() - area.Line.x() - offset_;
    const int last =
        std::min(static_cast<int>(text.size()), first_ + CharactersToFill(area.Line.width()));
    int nearest = first_;
    double nearestDistance = std::abs(x);
    for (int position = first_ + 1; position <= last; ++position) {
        const double distance =
            std::abs(metrics.horizontalAdvance(text.mid(first_, position - first_)) - x);
        if (distance > nearestDistance) {
            break; // boundaries only get further from here
        }
        nearest = position;
        nearestDistance = distance;
    }
    return nearest;
}

QRect LongTextView::CharacterRect(const QLineEdit& edit, int position) const {
    const QString& text = edit.text();
    const TextArea area = AreaOf(edit, PanelOf(edit), Sample(text, edit.cursorPosition()));
    const int last =
        std::min(static_cast<int>(text.size()), first_ + CharactersToFill(area.Line.width()));
    if (position < first_ || position >= last) {
        return {};
    }
    const QFontMetrics metrics = edit.fontMetrics();
    const int x =
        area.Line.x() + offset_ + metrics.horizontalAdvance(text.mid(first_, position - first_));
    return {x, area.Line.y(), metrics.horizontalAdvance(text.mid(position, 1)), area.Line.height()};
}

} // namespace radix::toolkit
