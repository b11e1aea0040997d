// The keypad, the entry rules and the key filters, by real clicks, key presses and focus moves.

#include "tests/qt/WindowFixture.h"

#include <QClipboard>

using namespace radix::toolkit;

namespace {

// The names of the keys of the digits below a base, and the six that every entry into Edit1
// enables ("0", "1", "<", the clear-field key, convert, ",").
std::vector<std::string> KeysOfBase(int base) {
    // The list is built in order of digit value and sorted at the end; the callers compare whole
    // vectors, so both the names and their order count.
    std::vector<std::string> names;
    // The index is the digit's value: 0 is on Button10, 1 to 9 are on the buttons of the same
    // number, and 10 to 15 on Button11 to Button16. Base 12 thus ends with Button12, the digit 11.
    const char* const byDigit[] = {"Button10", "Button1",  "Button2",  "Button3",
                                   "Button4",  "Button5",  "Button6",  "Button7",
                                   "Button8",  "Button9",  "Button11", "Button12",
                                   "Button13", "Button14", "Button15", "Button16"};
    for (int digit = 0; digit < 16; ++digit) {
        // The second condition keeps the keys "0" and "1" whatever the base is; from base 2
        // upwards the first condition covers them already.
        if (digit < base || digit < 2) {
            names.emplace_back(byDigit[digit]);
        }
    }
    for (const char* always : {"Button17", "Button18", "Button19", "Button20"}) {
        names.emplace_back(always);
    }
    // Sorts by the number after the six letters of "Button". Sorted as text, Button10 would come
    // before Button2; here base 3 gives Button1, Button2, Button10, Button17 and on to Button20. A
    // name without a number would make stoi throw.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a.substr(6)) < std::stoi(b.substr(6));
    });
    return names;
}

// The same fourteen keys that KeysOfBase(10) names, written out so that the refusal tests don't
// depend on that function.
const std::vector<std::string> IntegerFieldKeysWithComma =
    Names({"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8",
           "Button9", "Button10", "Button17", "Button18", "Button19", "Button20"});

// The text and the value are separate fields because they may differ: "007" has to act as base 7.
struct BaseCase {
    const char* Name;
    const char* SourceBaseText;
    int Base;
};

// GoogleTest finds this overload through the type's namespace, so it has to stay beside BaseCase;
// without it a failure would print the bytes of the struct.
void PrintTo(const BaseCase& row, std::ostream* out) {
    *out << row.Name;
}

class Edit1EnterByBaseTest : public WindowTest, public ::testing::WithParamInterface<BaseCase> {};

} // namespace

// The base is put into Edit2 directly, then a real click enters Edit1, and that entry is what
// reads the base and sets the keys. An accepted base leaves the focus in Edit1 and shows no box.
TEST_P(Edit1EnterByBaseTest, EnablesTheDigitKeysOfTheSourceBase) {
    LineEditOf(form->Edit2).setText(GetParam().SourceBaseText);
    Click(form->Edit1);
    EXPECT_EQ(FocusName(), "Edit1");
    EXPECT_EQ(ActiveField, 1);
    EXPECT_EQ(EnabledKeys(), KeysOfBase(GetParam().Base));
    EXPECT_TRUE(boxes.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Bases, Edit1EnterByBaseTest,
    ::testing::Values(BaseCase{"Two", "2", 2}, BaseCase{"Three", "3", 3}, BaseCase{"Four", "4", 4},
                      BaseCase{"Five", "5", 5}, BaseCase{"Six", "6", 6}, BaseCase{"Seven", "7", 7},
                      BaseCase{"Eight", "8", 8}, BaseCase{"Nine", "9", 9},
                      BaseCase{"Ten", "10", 10}, BaseCase{"Eleven", "11", 11},
                      BaseCase{"Twelve", "12", 12}, BaseCase{"Thirteen", "13", 13},
                      BaseCase{"Fourteen", "14", 14}, BaseCase{"Fifteen", "15", 15},
                      BaseCase{"Sixteen", "16", 16}, BaseCase{"SevenWithLeadingZeros", "007", 7}),
    [](const ::testing::TestParamInfo<BaseCase>& row) { return row.param.Name; });

// A base that is refused, with the kind and the text of the box it brings up.
struct RefusedBaseCase {
    const char* Name;
    const char* SourceBaseText;
    TBoxKind Kind;
    const char* Message;
};

void PrintTo(const RefusedBaseCase& row, std::ostream* out) {
    *out << row.Name;
}

class Edit1EnterRefusedBaseTest : public WindowTest,
                                  public ::testing::WithParamInterface<RefusedBaseCase> {};

// Entering Edit1 with a bad base shows one box, empties Edit2 and sends the focus back there, so
// the keys end up as those of Edit2.
TEST_P(Edit1EnterRefusedBaseTest, BoxThenEdit2EnteredWithTheCommaKeyEnabled) {
    LineEditOf(form->Edit2).setText(GetParam().SourceBaseText);
    Click(form->Edit1);
    ASSERT_EQ(boxes.size(), 1u); // closing the box starts no second entry
    EXPECT_EQ(boxes[0].Kind, GetParam().Kind);
    EXPECT_EQ(boxes[0].Text, GetParam().Message);
    EXPECT_EQ(form->Edit2->Text(), "");
    EXPECT_EQ(FocusName(), "Edit2");
    EXPECT_EQ(ActiveField, 2);
    EXPECT_EQ(EnabledKeys(), IntegerFieldKeysWithComma);
    EXPECT_EQ(Entries(form->Edit1), 1);
    // The first entry came with the opening of the window, which starts in Edit2; the second is
    // the return after the box.
    EXPECT_EQ(Entries(form->Edit2), 2);
}

// An empty base gives a warning, a number outside 2 to 16 an error. 1 and 17 are the nearest
// values outside that range.
INSTANTIATE_TEST_SUITE_P(
    Refused, Edit1EnterRefusedBaseTest,
    ::testing::Values(
        RefusedBaseCase{"Empty", "", TBoxKind::Warning,
                        "Вы не ввели основание системы счисления исходного числа!"},
        RefusedBaseCase{"One", "1", TBoxKind::Error, "Вы ввели некорректную систему счисления!"},
        RefusedBaseCase{"Zero", "0", TBoxKind::Error, "Вы ввели некорректную систему счисления!"},
        RefusedBaseCase{"Seventeen", "17", TBoxKind::Error,
                        "Вы ввели некорректную систему счисления!"}),
    [](const ::testing::TestParamInfo<RefusedBaseCase>& row) { return row.param.Name; });

// The text is all digits but exceeds a 32-bit integer, so the conversion itself fails. By then
// ActiveField is already 1, while the keys still have the state they had before the click, and the
// focus isn't sent back to Edit2.
TEST_F(WindowTest, Edit1EnterWithABaseBeyondTheIntegerRangeChangesNoKey) {
    const std::vector<std::string> before = EnabledKeys();
    LineEditOf(form->Edit2).setText("99999999999");
    Click(form->Edit1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Kind, TBoxKind::Exception);
    EXPECT_EQ(boxes[0].Text, "'99999999999' is not a valid integer value.");
    EXPECT_EQ(ActiveField, 1);
    EXPECT_EQ(FocusName(), "Edit1");
    EXPECT_EQ(EnabledKeys(), before);
}

TEST_F(WindowTest, EveryKeyDoesNothingWhileNoFieldWasEntered) {
    // Set by hand, because the window opens with Edit2 entered and the number would otherwise be
    // 2.
    ActiveField = 0;
    Click(form->Button21); // enables every key
    const std::vector<TEdit*> fields = {form->Edit1, form->Edit2, form->Edit3, form->Edit4};
    for (TEdit* field : fields) {
        LineEditOf(field).setText("12");
    }
    for (TButton* key : Keys()) {
        // The convert key works on all the fields rather than on the active one, so it is left
        // out.
        if (key == form->Button17) {
            continue;
        }
        Click(key);
        // A key that acted would have moved the focus on into its field, as the next test shows
        // for Button18.
        EXPECT_EQ(FocusName(), key->Name()); // only the click's own focus
    }
    for (const TEdit* field : fields) {
        EXPECT_EQ(field->Text(), "12") << field->Name();
    }
    EXPECT_EQ(Entries(form->Edit1) + Entries(form->Edit3) + Entries(form->Edit4), 0);
    // This one entry is the opening of the window; a key that entered Edit2 would raise the count.
    EXPECT_EQ(Entries(form->Edit2), 1);
}

// No field is clicked first: Edit2 is active from the start. The two clicks on an empty field add
// two entries to the one from the opening, hence the 3 below.
TEST_F(WindowTest, BackspaceAndClearKeysOnAnEmptyFieldStillEnterIt) {
    Click(form->Button18);
    EXPECT_EQ(form->Edit2->Text(), "");
    EXPECT_EQ(FocusName(), "Edit2");
    Click(form->Button19);
    EXPECT_EQ(form->Edit2->Text(), "");
    EXPECT_EQ(Entries(form->Edit2), 3);
    LineEditOf(form->Edit2).setText("123");
    Click(form->Button18);
    EXPECT_EQ(form->Edit2->Text(), "12");
}

TEST_F(WindowTest, TypedCharactersThatReachTheBaseField) {
    std::vector<int> codes; // what the key filter was handed
    // The capture copies the handler in place before the assignment replaces it, so the wrapper
    // notes each code and then lets the real filter decide. The code is noted first because the
    // filter gets the key by reference and may change it.
    form->Edit2->OnKeyPress = [&codes, filter = form->Edit2->OnKeyPress](TObject* sender,
                                                                         char& key) {
        // Without the cast, a code above 127 would be negative wherever char is signed, and 0xE6
        // would not match.
        codes.push_back(static_cast<unsigned char>(key));
        filter(sender, key);
    };
    // The letter and the comma are dropped, the two digits stay.
    Type(form->Edit2, "1a,5");
    EXPECT_EQ(form->Edit2->Text(), "15");
    Type(form->Edit2, ".- ");
    // The letter reaches the filter as the single byte 0xE6, its code in Windows-1251.
    TypeCharacter(form->Edit2, QChar(0x0436)); // ж
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        Press(form->Edit2, key);
    }
    QApplication::clipboard()->setText("77");
    // Ctrl+V arrives as the control character 22 and is refused, so the "77" on the clipboard
    // isn't pasted.
    Press(form->Edit2, Qt::Key_V, Qt::ControlModifier);
    // Keys that type no character reach neither the filter nor the text.
    Press(form->Edit2, Qt::Key_7, Qt::AltModifier);
    Press(form->Edit2, Qt::Key_A, Qt::MetaModifier);
    Press(form->Edit2, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(form->Edit2->Text(), "15");
    // Backspace arrives as character 8, which the filter lets through.
    Press(form->Edit2, Qt::Key_Backspace);
    EXPECT_EQ(form->Edit2->Text(), "1");
    Press(form->Edit2, Qt::Key_Home);
    Press(form->Edit2, Qt::Key_Delete); // types nothing, so it passes
    EXPECT_EQ(form->Edit2->Text(), "");
    // In order of typing. Alt+7, Meta+A, Ctrl+1, Home and Delete leave no code here.
    EXPECT_EQ(codes, (std::vector<int>{'1', 'a', ',', '5', '.', '-', ' ', 0xE6, 13, 27, 22, 8}));
}

TEST_F(WindowTest, AltAndCtrlDigitTypeNothingIntoTheNumberField) {
    // Without a valid base the click would end in a box with the focus back in Edit2.
    LineEditOf(form->Edit2).setText("10");
    Click(form->Edit1);
    Press(form->Edit1, Qt::Key_A, Qt::AltModifier);
    Press(form->Edit1, Qt::Key_1, Qt::ControlModifier);
    Press(form->Edit1, Qt::Key_B, Qt::MetaModifier);
    EXPECT_EQ(form->Edit1->Text(), "");
    // Shows that the field does take plain characters, so the empty text above is due to the
    // modifiers. The "b" is no digit of base 10: the base limits the keypad, not the keyboard.
    Type(form->Edit1, "1b");
    EXPECT_EQ(form->Edit1->Text(), "1b");
}

TEST_F(WindowTest, NumberFieldTakesEveryCharacterAndPasteHasNoLengthLimit) {
    LineEditOf(form->Edit2).setText("10");
    Click(form->Edit1);
    Type(form->Edit1, "1a,5");
    TypeCharacter(form->Edit1, QChar(0x0436));
    EXPECT_EQ(form->Edit1->Text(), "1a,5ж");
    // Far beyond 32767, the length at which a QLineEdit cuts its text by default.
    const std::string longNumber(100000, '7');
    QApplication::clipboard()->setText(QString::fromStdString(longNumber));
    // Selects the typed text, so that the paste replaces it and the result is the long number
    // alone.
    Press(form->Edit1, Qt::Key_A, Qt::ControlModifier);
    Press(form->Edit1, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->Edit1->Text(), longNumber);
}

TEST_F(WindowTest, ResultFieldTakesNoTypedCharacterAndItsEntryDisablesEveryKey) {
    // Converting with the fields empty puts "0" into the result, which gives the keys below
    // something to spoil.
    Click(form->Button17);
    ASSERT_EQ(form->Edit5->Text(), "0");
    Click(form->Edit5);
    EXPECT_TRUE(EnabledKeys().empty());
    // Entering Edit5 doesn't make it the active field; the number stays that of Edit2.
    EXPECT_EQ(ActiveField, 2);
    Type(form->Edit5, "12a");
    // Puts the caret behind the "0", where a working Backspace would delete it.
    Press(form->Edit5, Qt::Key_End);
    Press(form->Edit5, Qt::Key_Backspace);
    EXPECT_EQ(form->Edit5->Text(), "0");
}
