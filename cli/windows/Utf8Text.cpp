/*
 * Converts whole texts between UTF-16 and UTF-8, calling the Windows function twice: first to
 * measure, then to fill a string of that size.
 */
#include "cli/windows/Utf8Text.h"

#include <windows.h>

namespace radix::cli {

std::optional<std::string> Utf8FromUtf16(std::wstring_view text) {
    // The Windows functions fail on a length of zero, so an empty text would otherwise come out as
    // nullopt.
    if (text.empty()) {
        return std::string();
    }
    const int wideSize = static_cast<int>(text.size());
    const int size = WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), wideSize,
                                         nullptr, 0, nullptr, nullptr);
    if (size <= 0) {
        return std::nullopt;
    }
    std::string utf8(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, text.data(), wideSize, utf8.data(), size,
                        nullptr, nullptr);
    return utf8;
}

std::wstring Utf16FromUtf8(std::string_view text) {
    if (text.empty()) {
        return std::wstring();
    }
    const int narrowSize = static_cast<int>(text.size());
    const int size = MultiByteToWideChar(CP_UTF8, 0, text.data(), narrowSize, nullptr, 0);
    // A failed measurement gives 0 and so an empty text.
    std::wstring wide(static_cast<std::size_t>(size > 0 ? size : 0), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), narrowSize, wide.data(), size);
    return wide;
}

} // namespace radix::cli
