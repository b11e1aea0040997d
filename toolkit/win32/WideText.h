#pragma once

#include "toolkit/shared/ToolkitOnly.h"

// The toolkit's texts are UTF-8; Win32's wide functions take UTF-16.

#include <optional>
#include <string>

namespace radix::toolkit {

std::wstring WideFromUtf8(const std::string& text);
std::string Utf8FromWide(const std::wstring& text);

// The typed character in the Windows-1251 code page: ASCII and control codes as themselves,
// '?' for a character the code page lacks.
char AnsiFromWide(wchar_t character);

// The character of a Windows-1251 code, or nothing for the one unassigned code (0x98).
std::optional<wchar_t> WideFromAnsi(char code);

} // namespace radix::toolkit
