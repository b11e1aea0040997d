/*
 * Edits a text through reversible replacements. ReplaceSelection, Remove and Record build a Step
 * for Apply, which changes the text, drops the steps that could be redone and appends the new one;
 * Undo and Redo then move done_ across history_ and play a step backwards or forwards. A step's
 * offset fits only the text as it stood at that point, so steps must be played in order.
 */
#include "toolkit/qt/FieldText.h"

#include <algorithm>
#include <utility>

namespace radix::toolkit {

namespace {

// Underscore, letters and digits are not listed, so "a_1" moves as one word; the callers test for
// spaces themselves.
bool IsSeparator(QChar character) {
    return character == u'\t' ||
           QStringView(u".,?!@#$:;-<>[](){}=/+%&^*'\"`~|\\").contains(character);
}

} // namespace

int FieldText::SelectionStart() const {
    return std::min(marks_.Caret, marks_.Anchor);
}

int FieldText::SelectionEnd() const {
    return std::max(marks_.Caret, marks_.Anchor);
}

QString FieldText::SelectedText() const {
    return text_.mid(SelectionStart(), SelectionEnd() - SelectionStart());
}

// The whole given history counts as in effect, so it can be undone at once and nothing can be
// redone.
void FieldText::Reset(const QString& text, std::vector<Step> history) {
    text_ = text;
    const int end = static_cast<int>(text_.size());
    marks_ = {end, end};
    history_ = std::move(history);
    done_ = history_.size();
    typing_ = false;
}

FieldText::Step FieldText::StepBetween(const QString& before, Marks marksBefore,
                                       const QString& after, Marks marksAfter) {
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype start = 0;
    while (start < shorter && before[start] == after[start]) {
        ++start;
    }
    // The common end may not reach into the common start: for "aa" to "aaa", start is 2 and end
    // stays 0, giving an insertion of "a" at 2.
    qsizetype end = 0;
    while (end < shorter - start &&
           before[before.size() - 1 - end] == after[after.size() - 1 - end]) {
        ++end;
    }
    return {static_cast<int>(start), before.mid(start, before.size() - start - end),
            after.mid(start, after.size() - start - end), marksBefore, marksAfter};
}

int FieldText::WordForward(int position) const {
    const int end = static_cast<int>(text_.size());
    int at = std::clamp(position, 0, end);
    const auto space = [&] { return at < end && text_[at].isSpace(); };
    while (space()) {
        ++at;
    }
    // The first character after the spaces decides which kind of run is crossed: in "one, two", 0
    // leads to 3, and 3 over the comma and space to 5.
    const bool separators = at < end && IsSeparator(text_[at]);
    while (at < end && !text_[at].isSpace() && IsSeparator(text_[at]) == separators) {
        ++at;
    }
    while (space()) {
        ++at;
    }
    return at;
}

int FieldText::WordBackward(int position) const {
    int at = std::clamp(position, 0, static_cast<int>(text_.size()));
    while (at > 0 && text_[at - 1].isSpace()) {
        --at;
    }
    const bool separators = at > 0 && IsSeparator(text_[at - 1]);
    while (at > 0 && !text_[at - 1].isSpace() && IsSeparator(text_[at - 1]) == separators) {
        --at;
    }
    return at;
}

void FieldText::MoveCaret(int position, bool extend) {
    const int clamped = std::clamp(position, 0, static_cast<int>(text_.size()));
    // Only a move that leaves the caret in place, without extending, lets the next typed character
    // join the last step.
    typing_ = typing_ && clamped == marks_.Caret && !extend;
    marks_.Caret = clamped;
    if (!extend) {
        marks_.Anchor = clamped;
    }
}

void FieldText::Select(int anchor, int caret) {
    const int end = static_cast<int>(text_.size());
    marks_ = {std::clamp(caret, 0, end), std::clamp(anchor, 0, end)};
    typing_ = false;
}

void FieldText::ReplaceSelection(const QString& text) {
    const int from = SelectionStart();
    const int to = SelectionEnd();
    if (from == to && text.isEmpty()) {
        return;
    }
    const int after = from + static_cast<int>(text.size());
    // Characters typed one after another are one step: the step grows while the caret stays
    // where the last one left it.
    if (typing_ && from == to && done_ == history_.size() && done_ > 0) {
        // With "a" typed at 4, "b" arrives at 5 = 4 + 1 and the step becomes "ab"; its Before
        // marks stay, so one Undo removes both.
        Step& last = history_[done_ - 1];
        if (last.At + last.Inserted.size() == from) {
            text_.insert(from, text);
            last.Inserted += text;
            last.After = marks_ = {after, after};
            return;
        }
    }
    Apply({from, text_.mid(from, to - from), text, marks_, {after, after}});
    // Set after Apply, which clears it; text that replaced a selection starts no run.
    typing_ = from == to;
}

void FieldText::Remove(int from, int to) {
    const int start = std::clamp(std::min(from, to), 0, static_cast<int>(text_.size()));
    const int end = std::clamp(std::max(from, to), 0, static_cast<int>(text_.size()));
    if (start == end) {
        return;
    }
    Apply({start, text_.mid(start, end - start), {}, marks_, {start, start}});
}

void FieldText::Record(const QString& text, Marks marks) {
    Apply(StepBetween(text_, marks_, text, marks));
}

void FieldText::Apply(Step step) {
    text_.replace(step.At, step.Removed.size(), step.Inserted);
    marks_ = step.After;
    // The undone steps no longer fit the changed text.
    history_.erase(history_.begin() + static_cast<std::ptrdiff_t>(done_), history_.end());
    history_.push_back(std::move(step));
    done_ = history_.size();
    typing_ = false;
}

void FieldText::Undo() {
    if (!CanUndo()) {
        return;
    }
    // With done_ at 3 this reverts history_[2] and leaves done_ at 2, the index Redo plays next.
    const Step& step = history_[--done_];
    text_.replace(step.At, step.Inserted.size(), step.Removed);
    marks_ = step.Before;
    typing_ = false;
}

void FieldText::Redo() {
    if (!CanRedo()) {
        return;
    }
    const Step& step = history_[done_++];
    text_.replace(step.At, step.Removed.size(), step.Inserted);
    marks_ = step.After;
    typing_ = false;
}

} // namespace radix::toolkit
