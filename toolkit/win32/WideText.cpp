/*
 * Converts whole strings between UTF-8 and UTF-16, and single typed characters between UTF-16 and
 * an 8-bit code. The string functions call the system twice, first for the length and then to fill
 * a buffer of that length. A character without a counterpart gives '?' on the way to 8 bits and no
 * value on the way back.
 */
#include "toolkit/win32/WideText.h"

#include <windows.h>

namespace radix::toolkit {

namespace {

// The typed characters are given in Cyrillic Windows whatever the system's ANSI code page.
constexpr UINT TypedCodePage = 1251;

} // namespace

std::wstring WideFromUtf8(const std::string& text) {
    // The system call reports an error for a length of zero, so an empty text returns before it.
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    // The explicit length means no terminator is counted: the two bytes D0 96 give one wide
    // character.
    std::wstring wide(
        static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, text.data(), size, nullptr, 0)),
        L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), size, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string Utf8FromWide(const std::wstring& text) {
    if (text.empty()) {
        return {};
    }
    const int size = static_cast<int>(text.size());
    std::string utf8(static_cast<std::size_t>(WideCharToMultiByte(CP_UTF8, 0, text.data(), size,
                                                                  nullptr, 0, nullptr, nullptr)),
                     '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, utf8.data(), static_cast<int>(utf8.size()),
                        nullptr, nullptr);
    return utf8;
}

char AnsiFromWide(wchar_t character) {
    char code = '?';
    BOOL missing = FALSE;
    // Without WC_NO_BEST_FIT_CHARS an accented Latin letter could turn into its bare letter and
    // leave the missing flag unset.
    if (WideCharToMultiByte(TypedCodePage, WC_NO_BEST_FIT_CHARS, &character, 1, &code, 1, "?",
                            &missing) != 1 ||
        missing) {
        return '?';
    }
    return code;
}

std::optional<wchar_t> WideFromAnsi(char code) {
    wchar_t character = 0;
    if (MultiByteToWideChar(TypedCodePage, MB_ERR_INVALID_CHARS, &code, 1, &character, 1) != 1) {
        return std::nullopt;
    }
    // The system passes the unassigned code through as a C1 control; the code page has none.
    if (character >= 0x80 && character <= 0x9F) {
        return std::nullopt;
    }
    return character;
}

} // namespace radix::toolkit
