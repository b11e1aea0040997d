// The platform rules of the toolkit layer that need no window: Qt's lower case in the default
// title and the typed character of a key.

#include "toolkit/Application.h"
#include "toolkit/qt/AnsiCharacters.h"
#include "toolkit/qt/TypedCharacter.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

using namespace radix::toolkit;

struct TitleCase {
    const char* Path;
    const char* Title;
};

// GoogleTest finds this by argument type, so a failing case is named by its path instead of the
// raw bytes of the struct.
void PrintTo(const TitleCase& row, std::ostream* out) {
    *out << row.Path;
}

// The rule itself is the shared layer's; here Qt's lower case, Cyrillic included.
class DefaultTitleTest : public ::testing::TestWithParam<TitleCase> {};

TEST_P(DefaultTitleTest, LaterLettersInQtsLowerCase) {
    EXPECT_EQ(DefaultTitle(GetParam().Path), GetParam().Title);
}

// The rows show that folder and extension are dropped and that the first letter is left as
// written: RADIX.EXE gives Radix, but a name in small letters stays small instead of gaining a
// capital.
INSTANTIATE_TEST_SUITE_P(Names, DefaultTitleTest,
                         ::testing::Values(TitleCase{"/opt/RADIX.EXE", "Radix"},
                                           TitleCase{"/x/ПЕРЕВОД", "Перевод"},
                                           TitleCase{"/x/перевод", "перевод"},
                                           TitleCase{"/x/ЁЖИК", "Ёжик"}));

struct KeyCase {
    // Also becomes part of the test's name, so it must be unique among the rows and hold only
    // letters, digits or underscores.
    const char* Name;
    int Key;
    Qt::KeyboardModifiers Modifiers;
    const char* Text;
    // Otherwise the expected byte, 0 to 255, which leaves -1 free as the mark.
    int Code; // -1: the key types nothing
};

void PrintTo(const KeyCase& row, std::ostream* out) {
    *out << row.Name;
}

class TypedCharacterTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(TypedCharacterTest, CodeOfTheKey) {
    const KeyCase& c = GetParam();
    const QKeyEvent event(QEvent::KeyPress, c.Key, c.Modifiers, QString::fromUtf8(c.Text));
    const std::optional<char> typed = TypedCharacter(event);
    if (c.Code < 0) {
        EXPECT_FALSE(typed.has_value());
    } else {
        // Stops the test here when nothing was typed, since the next line reads the optional's
        // value.
        ASSERT_TRUE(typed.has_value());
        // Where char is signed, the byte 0xE6 would compare as -26; the cast makes it 230, as the
        // row has it.
        EXPECT_EQ(static_cast<unsigned char>(*typed), c.Code);
    }
}

// The event's text alone does not decide the result. Ctrl+V must give 22, V's place in the
// alphabet, whether the text is the control character or a plain v, and Delete types nothing even
// with the text 0x7F. Alt or Meta alone suppresses the character, while Ctrl and Alt together, as
// AltGr arrives, let the text @ through. A character that the code page lacks becomes a question
// mark.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedCharacterTest,
    ::testing::Values(
        KeyCase{"Digit", Qt::Key_7, {}, "7", '7'}, KeyCase{"Letter", Qt::Key_A, {}, "a", 'a'},
        KeyCase{"ShiftLetter", Qt::Key_A, Qt::ShiftModifier, "A", 'A'},
        KeyCase{"Comma", Qt::Key_Comma, {}, ",", ','},
        KeyCase{"Space", Qt::Key_Space, {}, " ", ' '},
        KeyCase{"Backspace", Qt::Key_Backspace, {}, "\b", 8},
        KeyCase{"Return", Qt::Key_Return, {}, "\r", 13},
        KeyCase{"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, "\r", 13},
        KeyCase{"Escape", Qt::Key_Escape, {}, "\x1b", 27},
        KeyCase{"CtrlVFromX", Qt::Key_V, Qt::ControlModifier, "\x16", 22},
        KeyCase{"CtrlVFromQTest", Qt::Key_V, Qt::ControlModifier, "v", 22},
        KeyCase{"CtrlC", Qt::Key_C, Qt::ControlModifier, "c", 3},
        KeyCase{"CtrlA", Qt::Key_A, Qt::ControlModifier, "a", 1},
        KeyCase{"CyrillicZhe", Qt::Key_unknown, {}, "ж", 0xE6},
        KeyCase{"CyrillicYo", Qt::Key_unknown, {}, "Ё", 0xA8},
        KeyCase{"Euro", Qt::Key_unknown, {}, "€", 0x88},
        KeyCase{"NotInTheCodePage", Qt::Key_unknown, {}, "中", '?'},
        KeyCase{"DeleteFromX", Qt::Key_Delete, {}, "\x7f", -1},
        KeyCase{"DeleteFromQTest", Qt::Key_Delete, {}, "", -1},
        KeyCase{"Left", Qt::Key_Left, {}, "", -1}, KeyCase{"Home", Qt::Key_Home, {}, "", -1},
        KeyCase{"End", Qt::Key_End, {}, "", -1}, KeyCase{"F1", Qt::Key_F1, {}, "", -1},
        KeyCase{"AltLetter", Qt::Key_A, Qt::AltModifier, "a", -1},
        KeyCase{"AltDigit", Qt::Key_5, Qt::AltModifier, "5", -1},
        KeyCase{"MetaLetter", Qt::Key_A, Qt::MetaModifier, "a", -1},
        KeyCase{"AltGrAt", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "@", '@'},
        KeyCase{"AltGrWithoutText", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "", -1},
        KeyCase{"CtrlDigit", Qt::Key_1, Qt::ControlModifier, "1", -1}),
    [](const ::testing::TestParamInfo<KeyCase>& row) { return row.param.Name; });

// Coming back to the same code also proves that no two codes share a character and that none falls
// back to the question mark, which lies below 0x80.
TEST(AnsiCharactersTest, EveryCodeOfTheUpperHalfRoundTrips) {
    // The counter is an int because an unsigned char would wrap from 0xFF to 0 and the loop would
    // not end.
    for (int code = 0x80; code <= 0xFF; ++code) {
        if (code == 0x98) {
            continue; // unassigned in the code page
        }
        const QChar character = UnicodeFromAnsi(static_cast<char>(code));
        EXPECT_EQ(static_cast<unsigned char>(AnsiFromUnicode(character.unicode())), code) << code;
    }
}
