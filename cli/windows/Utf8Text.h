#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace radix::cli {

// The conversions between the system's UTF-16 and the program's UTF-8, never through a code page
// and never with a substitute character that could pass for what was typed.

// Nothing when the text holds a lone surrogate, which no UTF-8 text can stand for.
std::optional<std::string> Utf8FromUtf16(std::wstring_view text);

// For showing only: a byte that is no UTF-8 becomes U+FFFD, which no reader takes for a digit.
std::wstring Utf16FromUtf8(std::string_view text);

} // namespace radix::cli
