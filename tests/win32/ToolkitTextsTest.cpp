// The Win32 back end's texts: the default title from the program file, and the typed characters
// in the Windows-1251 code page.

#include "toolkit/Application.h"
#include "toolkit/win32/WideText.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

using namespace radix::toolkit;

namespace {

struct TitleCase {
    const char* Path;
    const char* Title;
};

// The rule itself is the shared layer's; here Windows' lower case, Cyrillic included.
class DefaultTitleOf : public ::testing::TestWithParam<TitleCase> {};

TEST_P(DefaultTitleOf, LowersEveryLetterButTheFirstTheWindowsWay) {
    EXPECT_EQ(DefaultTitle(GetParam().Path), GetParam().Title);
}

INSTANTIATE_TEST_SUITE_P(Paths, DefaultTitleOf,
                         ::testing::Values(TitleCase{"C:\\Program Files\\RADIX.EXE", "Radix"},
                                           TitleCase{"радикс.exe", "радикс"},
                                           TitleCase{"РАДИКС.EXE", "Радикс"},
                                           TitleCase{"C:\\x\\ЁЖИК.exe", "Ёжик"}));

struct CodeCase {
    wchar_t Character;
    unsigned char Code;
};

class TypedCode : public ::testing::TestWithParam<CodeCase> {};

TEST_P(TypedCode, IsTheWindows1251CodeBothWays) {
    EXPECT_EQ(static_cast<unsigned char>(AnsiFromWide(GetParam().Character)), GetParam().Code);
    EXPECT_EQ(WideFromAnsi(static_cast<char>(GetParam().Code)),
              std::optional<wchar_t>(GetParam().Character));
}

// Codes from the Windows-1251 table.
INSTANTIATE_TEST_SUITE_P(Characters, TypedCode,
                         ::testing::Values(CodeCase{L'7', 0x37}, CodeCase{L'\b', 0x08},
                                           CodeCase{L'\x16', 0x16}, CodeCase{L'А', 0xC0},
                                           CodeCase{L'я', 0xFF}, CodeCase{L'Ё', 0xA8},
                                           CodeCase{L'ё', 0xB8}, CodeCase{L'€', 0x88},
                                           CodeCase{L'№', 0xB9}));

TEST(TypedCodeOutsideTheCodePage, IsAQuestionMark) {
    EXPECT_EQ(AnsiFromWide(L'中'), '?');
    EXPECT_EQ(AnsiFromWide(L'ß'), '?');
}

TEST(TheUnassignedCode, HasNoCharacter) {
    EXPECT_EQ(WideFromAnsi(static_cast<char>(0x98)), std::nullopt);
}

} // namespace
