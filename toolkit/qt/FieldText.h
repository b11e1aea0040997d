#pragma once

#include "toolkit/shared/ToolkitOnly.h"

#include <QString>
#include <vector>

namespace radix::toolkit {

// The text of a field that the field edits itself, with its caret, its selection (from the
// anchor to the caret) and its undo history. Each step of the history is one replacement that
// keeps the text it removed and the text it inserted once, so a pasted text costs its own size
// again, not a record per character. Characters typed one after another at the caret are one
// step, as a field undoes them.
class FieldText {
public:
    // Where the caret and the anchor stand; equal when nothing is selected.
    struct Marks {
        int Caret = 0;
        int Anchor = 0;
    };

    // One replacement: at At, Removed gave way to Inserted; the marks before and after it.
    struct Step {
        int At = 0;
        QString Removed;
        QString Inserted;
        Marks Before;
        Marks After;
    };

    const QString& Text() const { return text_; }
    int Caret() const { return marks_.Caret; }
    int Anchor() const { return marks_.Anchor; }
    int SelectionStart() const;
    int SelectionEnd() const;
    bool HasSelection() const { return marks_.Caret != marks_.Anchor; }
    QString SelectedText() const;

    // A new text, with the caret at the end and the history given (oldest first), which must
    // lead to this text.
    void Reset(const QString& text, std::vector<Step> history = {});
    // The replacement that turns one text into another: what lies between their common start
    // and their common end.
    static Step StepBetween(const QString& before, Marks marksBefore, const QString& after,
                            Marks marksAfter);

    // Where a move by a word forward or back from a position ends, as Qt's field moves: over
    // a run of separators or a run of other characters, and the spaces after it.
    int WordForward(int position) const;
    int WordBackward(int position) const;

    // Moves the caret; with extend the anchor stays, so the selection grows or shrinks.
    void MoveCaret(int position, bool extend);
    void Select(int anchor, int caret);

    // Replaces the selection, or inserts at the caret, leaving the caret after the text.
    void ReplaceSelection(const QString& text);
    // The same text, held elsewhere too: the two share its characters.
    void Share(const QString& same) { text_ = same; }
    // An edit made elsewhere, as one step.
    void Record(const QString& text, Marks marks);
    // The next replacement is a step of its own, even typed at the caret (a paste).
    void Separate() { typing_ = false; }
    // Removes the characters from one position to another (either order), one step.
    void Remove(int from, int to);

    bool CanUndo() const { return done_ > 0; }
    bool CanRedo() const { return done_ < history_.size(); }
    void Undo();
    void Redo();

private:
    void Apply(Step step);

    QString text_;
    Marks marks_;
    std::vector<Step> history_;
    std::size_t done_ = 0; // the steps of history_ in effect; those after it can be redone
    bool typing_ = false;  // the last step was typed at the caret, which has not moved since
};

} // namespace radix::toolkit
