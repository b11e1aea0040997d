#pragma once

#include "toolkit/shared/ToolkitOnly.h"

#include <QChar>

namespace radix::toolkit {

// The Windows-1251 code page, the one the typed characters of OnKeyPress are given in.

// The code of a character; '?' for one the code page lacks.
char AnsiFromUnicode(char16_t character);

// The character of a code; U+FFFD for the one unassigned code (0x98).
QChar UnicodeFromAnsi(char code);

} // namespace radix::toolkit
