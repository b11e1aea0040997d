// A seeded random walk of real input over the whole window: clicks on any control, typed
// characters with control codes, texts pasted into any field, Tab and Shift+Tab; every box is
// answered at once. After every step the twenty keys must be in the state that the last entry
// rule (or the form reset) left, and Edit5 must be unchanged unless a convert succeeded, in which
// case it shows the conversion of the fields at that moment.

#include "engine/ConvertPipeline.h"
#include "runtime/Exceptions.h"
#include "runtime/IntegerText.h"
#include "tests/qt/WindowFixture.h"

#include <QClipboard>
#include <array>
#include <cstdlib>
#include <random>

using namespace radix::toolkit;
using namespace radix::engine;
using namespace radix::runtime;

namespace {

// Counted from 1 up to and including this number; step 0 in a failure message is the check before
// any input.
constexpr int Steps = 20000;

// Texts at the edges of what a field may hold: empty, leading and trailing blanks, two commas,
// digits beyond a base, and the largest signed 32-bit and 64-bit integers, each with the number
// one above it. The bytes are UTF-8, and RandomStep decodes them as such before they go to the
// clipboard.
const char* const PastedTexts[] = {"",
                                   "0",
                                   "1",
                                   "2",
                                   "7",
                                   "10",
                                   "16",
                                   "17",
                                   "007",
                                   "abc",
                                   "12,5",
                                   "12.5",
                                   "1,2,3",
                                   "1G",
                                   "99999999999",
                                   "-5",
                                   " 8",
                                   "8 ",
                                   "$F",
                                   "0x10",
                                   "FF",
                                   "ff,8",
                                   "0,0001",
                                   "жук",
                                   "9223372036854775807",
                                   "9223372036854775808",
                                   ",",
                                   ".",
                                   "1.",
                                   ",5",
                                   "11111111111111111111111111111111111111111111111111111111",
                                   "2147483647",
                                   "2147483648",
                                   "101,101",
                                   "A,B",
                                   "\t1"};

// Holds a model of the window beside the real one. The handlers wrapped by WatchRules update the
// model as the form's rules run, RandomStep updates it when the user edits Edit5 directly, and
// CheckInvariants compares the two after each step.
class RandomInputTest : public WindowTest {
protected:
    // The key states that the window's rules give, kept by watching the rules run.
    std::array<bool, 20> expectedKeys{};
    // What Edit5 must show. It starts empty and changes on a successful convert, on the reset by
    // Button21, and on a direct edit of Edit5.
    std::string expectedResult;

    void ExpectKeys(const std::vector<int>& enabledDigitsAndRoles);
    void WatchRules();
    void CheckInvariants(int step, const std::string& action);
    void RandomStep(std::mt19937& random, std::string& action);
    std::vector<TControl*> Everything() const;
};

// Index of a key in Keys(): Button1..Button20 are 0..19.
int KeyIndex(const TForm1& form, const TButton* key) {
    const TButton* const all[] = {form.Button1,  form.Button2,  form.Button3,  form.Button4,
                                  form.Button5,  form.Button6,  form.Button7,  form.Button8,
                                  form.Button9,  form.Button10, form.Button11, form.Button12,
                                  form.Button13, form.Button14, form.Button15, form.Button16,
                                  form.Button17, form.Button18, form.Button19, form.Button20};
    for (int index = 0; index < 20; ++index) {
        if (all[index] == key) {
            return index;
        }
    }
    // WatchRules casts the result to an unsigned index, so it must pass one of the twenty keys; -1
    // would land far outside expectedKeys.
    return -1;
}

// Replaces handlers of the form with ones that call the old handler first and then update the
// model. If the old handler throws, the update is skipped, so a refused entry leaves the
// expectation as it was. Call it once per form, before the first input.
void RandomInputTest::WatchRules() {
    // Writes all twenty entries, so nothing of the previous field's state survives. Indexes 0 to 9
    // and 16 to 18 become true, 10 to 15 and 19 false.
    const auto integerColumn = [this] {
        for (int index = 0; index < 20; ++index) {
            // "1".."9", "0", convert, "<", the clear-field key; not "A".."F" and ",".
            expectedKeys[index] = index <= 9 || (index >= 16 && index <= 18);
        }
    };
    for (TEdit* edit : {form->Edit2, form->Edit3, form->Edit4}) {
        // The capture copies the old handler before the assignment replaces it; a wrapper that
        // looked up OnEnter when called would call itself without end.
        edit->OnEnter = [rule = edit->OnEnter, integerColumn](TObject* sender) {
            rule(sender);
            integerColumn();
        };
    }
    form->Edit5->OnEnter = [this, rule = form->Edit5->OnEnter](TObject* sender) {
        rule(sender);
        expectedKeys.fill(false);
    };
    form->Edit1->OnEnter = [this, rule = form->Edit1->OnEnter](TObject* sender) {
        // The base is read before the rule runs, so the expectation rests on the text that stood
        // in Edit2 at the moment of entry.
        const std::string baseText = form->Edit2->Text();
        // An empty base stays 0, which fails the range test below: the keys for the digits 2 to 15
        // then keep the state they had.
        int base = 0;
        if (!baseText.empty()) {
            try {
                base = StrToInt(baseText);
            } catch (const Exception&) {
                // When the rule throws as expected, the exception leaves the wrapper from here,
                // and neither the failure line nor the model update below is reached.
                rule(sender); // must throw too, changing no key
                ADD_FAILURE() << "Edit1Enter accepted '" << baseText << "'";
                return;
            }
        }
        rule(sender);
        // A base that is a number but outside 2 to 16 is no error here; it only leaves the keys of
        // the digits 2 to 15 alone.
        if (base >= 2 && base <= 16) {
            // "2".."9" are Button2..Button9, "A".."F" Button11..Button16.
            for (int digit = 2; digit <= 15; ++digit) {
                // Index 9 is the "0" key, so digits up to 9 sit one place lower than their value
                // and digits from 10 on sit at it. With base 12, digit 9 sets index 8 and digit 11
                // sets index 11, both true, while digits 12 to 15 become false.
                expectedKeys[digit <= 9 ? digit - 1 : digit] = digit < base;
            }
        }
        // Either way "," convert "<" clear "0" "1" end enabled.
        for (const TButton* key : {form->Button20, form->Button17, form->Button18, form->Button19,
                                   form->Button10, form->Button1}) {
            expectedKeys[static_cast<std::size_t>(KeyIndex(*form, key))] = true;
        }
    };
    form->Button21->OnClick = [this, rule = form->Button21->OnClick](TObject* sender) {
        rule(sender);
        expectedKeys.fill(true);
        expectedResult.clear();
    };
    form->Button17->OnClick = [this, rule = form->Button17->OnClick](TObject* sender) {
        // Taken before the rule runs, so the expected result comes from the texts as they were at
        // the click.
        ConvertFields fields{form->Edit1->Text(), form->Edit2->Text(), form->Edit3->Text(),
                             form->Edit4->Text()};
        // Stays empty when the conversion throws. In that case, and when the outcome carries a
        // fault, Edit5 must keep its earlier text, so expectedResult is not touched.
        std::optional<ConvertOutcome> outcome;
        try {
            outcome = ConvertFieldTexts(fields);
        } catch (const Exception&) {
        }
        rule(sender);
        if (outcome && outcome->Fault == ConvertFault::None) {
            expectedResult = outcome->ResultText;
        }
    };
}

// The search goes through all levels of children and does not filter out disabled controls, so a
// step may also click a control that is disabled.
std::vector<TControl*> RandomInputTest::Everything() const {
    std::vector<TControl*> all;
    for (QObject* child : form->Window().findChildren<QObject*>()) {
        if (auto* control = dynamic_cast<TControl*>(child)) {
            all.push_back(control);
        }
    }
    return all;
}

// The assertions end only this function, so the caller has to ask HasFatalFailure. The comparison
// needs Keys() to give the keys in the order that KeyIndex uses.
void RandomInputTest::CheckInvariants(int step, const std::string& action) {
    const std::vector<TButton*> keys = Keys();
    for (std::size_t index = 0; index < keys.size(); ++index) {
        ASSERT_EQ(keys[index]->Enabled(), expectedKeys[index])
            << "step " << step << " (" << action << "): " << keys[index]->Name();
    }
    ASSERT_EQ(form->Edit5->Text(), expectedResult) << "step " << step << " (" << action << ")";
}

// Does one step and puts its description into action for the failure message. Of ten equally
// likely kinds, four click a control, three type, one pastes and two press Tab or Shift+Tab.
void RandomInputTest::RandomStep(std::mt19937& random, std::string& action) {
    // Both bounds of the distribution are inclusive, hence count - 1. The count must not be 0, as
    // the subtraction would wrap round to a huge upper bound.
    const auto pick = [&random](std::size_t count) {
        return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
    };
    const std::vector<TControl*> controls = Everything();
    const std::size_t kind = pick(10);
    if (kind < 4) {
        TControl* control = controls[pick(controls.size())];
        action = "click " + control->Name();
        Click(control);
    } else if (kind < 7) {
        QWidget* target = QApplication::focusWidget();
        if (target == nullptr) {
            action = "type with no focus";
            return;
        }
        static const std::array<std::pair<Qt::Key, Qt::KeyboardModifiers>, 12> special = {{
            {Qt::Key_Backspace, {}},
            {Qt::Key_Return, {}},
            {Qt::Key_Escape, {}},
            {Qt::Key_V, Qt::ControlModifier},
            {Qt::Key_C, Qt::ControlModifier},
            {Qt::Key_A, Qt::ControlModifier},
            {Qt::Key_Z, Qt::ControlModifier},
            {Qt::Key_Delete, {}},
            {Qt::Key_Left, {}},
            {Qt::Key_Home, {}},
            {Qt::Key_End, {}},
            {Qt::Key_Space, {}},
        }};
        static const QString printable = QStringLiteral("0123456789aAbBcCfFgG,.-+ $xжЖ");
        // One typed step in three is an editing or control key, the others a character.
        if (pick(3) == 0) {
            const auto& [key, modifiers] = special[pick(special.size())];
            action = "key " + std::to_string(key);
            QTest::keyClick(target, key, modifiers);
            if (key == Qt::Key_Delete && target == &WidgetOf(form->Edit5)) {
                expectedResult = form->Edit5->Text(); // Delete types nothing and edits as usual
            }
        } else {
            const QChar character = printable[static_cast<qsizetype>(pick(printable.size()))];
            action = "type " + QString(character).toStdString();
            // For ASCII, Qt's key code equals the code of the upper-case character: "a" goes out
            // as Qt::Key_A with the text "a". The Cyrillic letters have no such code here and
            // travel only as the event's text.
            QTest::sendKeyEvent(QTest::Click, target,
                                character.unicode() < 0x80
                                    ? static_cast<Qt::Key>(character.toUpper().unicode())
                                    : Qt::Key_unknown,
                                QString(character), Qt::NoModifier);
        }
    } else if (kind < 8) {
        TEdit* const fields[] = {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5};
        TEdit* field = fields[pick(5)];
        const char* text = PastedTexts[pick(std::size(PastedTexts))];
        action = "paste '" + std::string(text) + "' into " + field->Name();
        if (!field->Enabled()) {
            return; // a disabled field offers no context menu
        }
        QApplication::clipboard()->setText(QString::fromUtf8(text));
        // Pasting this way does not move the focus, so no entry rule runs and the expected key
        // states stay as they are.
        LineEditOf(field).paste(); // the paste command of the field's context menu
        if (field == form->Edit5) {
            // Read back from the field instead of taken from the pasted text, because the paste
            // goes in at the caret or over a selection.
            expectedResult = form->Edit5->Text(); // the user's own edit of the result
        }
    } else {
        const bool back = pick(4) == 0;
        action = back ? "shift+tab" : "tab";
        // The expected keys are not set here: when the focus moves into a field, its wrapped
        // OnEnter does that.
        if (QWidget* target = QApplication::focusWidget()) {
            QTest::keyClick(target, back ? Qt::Key_Backtab : Qt::Key_Tab,
                            back ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }
}

} // namespace

TEST_F(RandomInputTest, TwentyThousandStepsKeepTheRules) {
    const char* seedText = std::getenv("RADIX_RANDOM_SEED");
    // The same seed gives the same sequence of random numbers, so a failing walk can be repeated
    // with the seed from its message. A variable that holds no number counts as seed 0.
    const unsigned seed = seedText != nullptr ? static_cast<unsigned>(std::atoi(seedText)) : 4417u;
    std::mt19937 random(seed);
    WatchRules();
    // The state at rest after start-up, before any input.
    for (int index = 0; index < 20; ++index) {
        // The wrappers were not yet in place during start-up, so the first state is set by hand;
        // it equals the one after entering Edit2, Edit3 or Edit4.
        expectedKeys[static_cast<std::size_t>(index)] = index <= 9 || (index >= 16 && index <= 18);
    }
    CheckInvariants(0, "start");
    std::string action;
    for (int step = 1; step <= Steps; ++step) {
        RandomStep(random, action);
        CheckInvariants(step, action);
        // Without this stop the walk would go on after a mismatch and could report it again at
        // each following step.
        if (HasFatalFailure()) {
            FAIL() << "seed " << seed;
        }
    }
    // Only recorded in the test report; no check depends on the count.
    RecordProperty("boxes", static_cast<int>(boxes.size()));
}
