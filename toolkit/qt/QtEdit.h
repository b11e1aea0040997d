#pragma once

#include "toolkit/qt/FieldText.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/LongTextView.h"
#include "toolkit/qt/QtControls.h"
#include "toolkit/shared/TextAnnouncer.h"
#include "toolkit/shared/ToolkitOnly.h"

#include <QDropEvent>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <optional>
#include <string>

namespace radix::toolkit {

class QtEdit final : public QtWinControl<QLineEdit, TEdit> {
public:
    QtEdit(TFormWindow& form, const TControlLayout& layout);

    std::string Text() const override { return text().toStdString(); }
    void SetText(const std::string& text) override;
    void SelectAll() override;

    // Selects the text that the entry rule selected while the focus arrived by Tab, now that Qt
    // has told the focus; for the form, once a Tab has moved the focus.
    void FinishTabEntry();

    // What a screen reader's editing does: replaces the characters from one position to another.
    void ReplaceText(int from, int to, const QString& text);
    // Where a character's box lies in a long text, as the view drew it; the caret position
    // nearest a point in the field, as drawn.
    QRect LongTextCharacterRect(int position) const {
        return longText_.CharacterRect(*this, position);
    }
    int PositionAt(QPoint point);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // A text too long for Qt's line layout is drawn, and placed under the mouse, by the view.
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    // Qt's field keeps a record per character inserted in its undo history and lays its whole
    // text out, some 50 bytes a character; from a long text on, the field edits its text itself
    // (own_) and Qt's field only holds it, showing nothing of it (the view draws it). The field
    // goes on editing its text itself, short or long, until the program sets a text.
    void EditByKey(QKeyEvent& event);
    bool EditOwnText(QKeyEvent& event);
    void Paste(const QString& text);
    void InsertText(const QString& text);
    void Backspace();
    // Takes over the text, its marks and Qt's undo history.
    void AdoptText();
    // A text set by the program, or by a call to Qt's field itself: no undo history.
    void TakeText(const QString& text);
    void TextChanged();
    // Updates Qt's field from own_.
    void ShowOwnText();
    void ShowOwnMarks();
    // Tells assistive technology what a replacement of the whole text changed.
    void TellChange(const FieldText::Step& change);
    FieldText::Marks Marks() const;
    void SyncOwnMarks();
    void RouteMenuToOwnText(QMenu& menu);
    // Tells assistive technology of the selection made while the window was inactive.
    void TellSelection();
    bool TakesDropIntoOwnText(const QDropEvent& event) const;

    std::optional<TTextAnnouncer> announcer_; // for a field that announces its texts
    LongTextView longText_;
    int selectionAnchor_ = 0; // where a press in a long text put the caret
    bool arrivingByTab_ = false;
    bool selectionDue_ = false;    // selected by the entry rule while arriving by Tab
    bool selectionUntold_ = false; // selected while the window was inactive, not yet told
    std::optional<FieldText> own_;
    bool showing_ = false; // Qt's field is being updated from own_
};

} // namespace radix::toolkit
