// The text a field edits itself: edits at the caret and over the selection, and undo and redo
// by whole steps; expected texts and marks are the edits applied by hand.

#include "toolkit/qt/FieldText.h"

#include <functional>
#include <gtest/gtest.h>

using radix::toolkit::FieldText;

namespace {

struct EditCase {
    const char* Name;
    std::function<void(FieldText&)> Edits; // applied to a field holding "12345", caret at 5
    QString Text;
    // The end of the selection that stays put, while the caret is the end that moves. They are
    // equal when nothing is selected, and the anchor is the greater one after a selection made
    // backwards.
    int Anchor;
    int Caret;
    // Both flags are checked in each row, since a wrong history can still show the right text.
    bool CanUndo;
    bool CanRedo;
};

void PrintTo(const EditCase& row, std::ostream* out) {
    *out << row.Name;
}

class FieldTextTest : public ::testing::TestWithParam<EditCase> {};

} // namespace

TEST_P(FieldTextTest, EditsGiveTheTextAndMarks) {
    FieldText field;
    // Gives each row a fresh start: the text without any history, and anchor and caret behind its
    // last character, at 5.
    field.Reset(QStringLiteral("12345"));
    GetParam().Edits(field);
    // Compared as std::string so that a failure prints readable text; GoogleTest has no printer of
    // its own for QString.
    EXPECT_EQ(field.Text().toStdString(), GetParam().Text.toStdString());
    EXPECT_EQ(field.Anchor(), GetParam().Anchor);
    EXPECT_EQ(field.Caret(), GetParam().Caret);
    EXPECT_EQ(field.CanUndo(), GetParam().CanUndo);
    EXPECT_EQ(field.CanRedo(), GetParam().CanRedo);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, FieldTextTest,
    ::testing::Values(EditCase{"NothingToUndoAfterAReset", [](FieldText&) {}, "12345", 5, 5, false,
                               false},
                      EditCase{"TypedCharactersAreOneStep",
                               [](FieldText& f) {
                                   f.ReplaceSelection("6");
                                   // Follows directly on the character before it, so both join one
                                   // step and a single undo takes out 67.
                                   f.ReplaceSelection("7");
                                   f.Undo();
                               },
                               "12345", 5, 5, false, true},
                      EditCase{"APasteIsAStepOfItsOwn",
                               [](FieldText& f) {
                                   f.ReplaceSelection("6");
                                   // Ends the step that the 6 began. The undo then removes just
                                   // the 78 and leaves 123456, with the 6 still to be undone.
                                   f.Separate();
                                   f.ReplaceSelection("78");
                                   f.Undo();
                               },
                               "123456", 6, 6, true, true},
                      EditCase{"AMovedCaretStartsAStep",
                               [](FieldText& f) {
                                   f.ReplaceSelection("6");
                                   // Moving the caret ends the step as well. The 0 put in front
                                   // gives 0123456; undoing it leaves 123456 with the caret at 0,
                                   // where it stood before that edit.
                                   f.MoveCaret(0, false);
                                   f.ReplaceSelection("0");
                                   f.Undo();
                               },
                               "123456", 0, 0, true, true},
                      EditCase{"TypingReplacesTheSelection",
                               [](FieldText& f) {
                                   // Positions lie between characters, so 1 to 4 covers 234.
                                   // Replaced by two characters, it leaves the caret at 1 + 2 = 3
                                   // with nothing selected.
                                   f.Select(1, 4);
                                   f.ReplaceSelection("ab");
                               },
                               "1ab5", 3, 3, true, false},
                      EditCase{"UndoGivesTheSelectionBack",
                               [](FieldText& f) {
                                   // Selected backwards, from anchor 4 to caret 1. The undo has to
                                   // restore this direction and not only the range, or the next
                                   // Shift move would extend from the wrong end.
                                   f.Select(4, 1);
                                   f.ReplaceSelection("ab");
                                   f.Undo();
                               },
                               "12345", 4, 1, false, true},
                      EditCase{"RedoGivesTheEditAgain",
                               [](FieldText& f) {
                                   f.Select(1, 4);
                                   f.ReplaceSelection("ab");
                                   f.Undo();
                                   // Redo restores the marks as they were after the edit, the
                                   // caret at 3, and not the selection that the edit replaced.
                                   f.Redo();
                               },
                               "1ab5", 3, 3, true, false},
                      EditCase{"ARemovalEitherWay",
                               [](FieldText& f) {
                                   // The two arguments are positions and may come in either order:
                                   // 4 and 1 take out 234 and leave 15, then 0 and 1 take out the
                                   // 1 and leave 5.
                                   f.Remove(4, 1);
                                   f.Remove(0, 1);
                               },
                               "5", 0, 0, true, false},
                      EditCase{"ANewEditDropsWhatCouldBeRedone",
                               [](FieldText& f) {
                                   f.ReplaceSelection("6");
                                   f.Undo();
                                   f.MoveCaret(0, false);
                                   // The undone 6 could be redone until this edit. Its position
                                   // belongs to a text that no longer exists once the 0 is in
                                   // front, so the redo is dropped.
                                   f.ReplaceSelection("0");
                               },
                               "012345", 1, 1, true, false},
                      EditCase{"AShiftMoveExtendsFromTheAnchor",
                               [](FieldText& f) {
                                   f.MoveCaret(2, false);
                                   f.MoveCaret(4, true);
                                   // The anchor stays at 2 while the caret goes to 4 and then past
                                   // it to 1, which turns the selection round. Moves alone record
                                   // nothing, so neither flag is set.
                                   f.MoveCaret(1, true);
                               },
                               "12345", 2, 1, false, false},
                      EditCase{"MovesStopAtTheEnds",
                               [](FieldText& f) {
                                   // A position beyond the text stops at its end: 9 becomes 5 and,
                                   // with the selection extended, -3 becomes 0, so the whole text
                                   // is selected from the back.
                                   f.MoveCaret(9, false);
                                   f.MoveCaret(-3, true);
                               },
                               "12345", 5, 0, false, false},
                      EditCase{"UndoBeyondTheFirstStepDoesNothing",
                               [](FieldText& f) {
                                   f.Remove(0, 5);
                                   f.Undo();
                                   // Nothing is left to undo, so the text, the marks and the step
                                   // waiting to be redone stay as they are.
                                   f.Undo();
                               },
                               "12345", 5, 5, false, true},
                      EditCase{"AHistoryTakenOverLeadsBackToItsStart",
                               [](FieldText& f) {
                                   // Marks are an anchor and a caret; equal values mean a bare
                                   // caret.
                                   const FieldText::Marks one{1, 1};
                                   const FieldText::Marks three{3, 3};
                                   std::vector<FieldText::Step> steps{
                                       FieldText::StepBetween("1", one, "1,5", three),
                                       FieldText::StepBetween("1,5", three, "1,25", three)};
                                   // The steps go from the oldest to the newest, and the text
                                   // given has to be the one the last step ends in, as each undo
                                   // is applied to it: 1,25 goes back to 1,5 and then to 1, with
                                   // the caret at 1 from the first step's earlier marks.
                                   f.Reset("1,25", std::move(steps));
                                   f.Undo();
                                   f.Undo();
                               },
                               "1", 1, 1, false, true}),
    [](const ::testing::TestParamInfo<EditCase>& row) { return row.param.Name; });

namespace {

struct StepCase {
    const char* Name;
    QString Before;
    QString After;
    // Where the two texts begin to differ, which equals the length of their common start.
    int At;
    QString Removed;
    QString Inserted;
};

void PrintTo(const StepCase& row, std::ostream* out) {
    *out << row.Name;
}

class StepBetweenTest : public ::testing::TestWithParam<StepCase> {};

} // namespace

TEST_P(StepBetweenTest, IsWhatLiesBetweenTheCommonStartAndEnd) {
    // The marks are left at their defaults, as they play no part in finding the difference.
    const FieldText::Step step =
        FieldText::StepBetween(GetParam().Before, {}, GetParam().After, {});
    EXPECT_EQ(step.At, GetParam().At);
    EXPECT_EQ(step.Removed.toStdString(), GetParam().Removed.toStdString());
    EXPECT_EQ(step.Inserted.toStdString(), GetParam().Inserted.toStdString());
}

// From 0,125 to 0,1725 the common start is 0,1 and the common end 25, so the step inserts 7 at 3.
// From abcdef to abXYf the start ab and the end f leave cde to be replaced by XY at 2. Equal texts
// are all common start, so the step is empty and lies at their end.
INSTANTIATE_TEST_SUITE_P(
    Steps, StepBetweenTest,
    ::testing::Values(StepCase{"Inserted", "0,125", "0,1725", 3, "", "7"},
                      StepCase{"RemovedAtTheEnd", "0,125", "0,1", 3, "25", ""},
                      StepCase{"Replaced", "abcdef", "abXYf", 2, "cde", "XY"},
                      // A repeated character: the common end is taken only once.
                      StepCase{"DoubledCharacter", "77", "777", 2, "", "7"},
                      StepCase{"FromNothing", "", "12", 0, "", "12"},
                      StepCase{"Same", "12", "12", 2, "", ""}),
    [](const ::testing::TestParamInfo<StepCase>& row) { return row.param.Name; });
