#pragma once

#include <string_view>

namespace radix::engine {

// The checks that the convert command makes before any arithmetic. Each answers pass or fail;
// CheckTargetBase and CheckNumberText may instead throw EConvertError from StrToInt.

// True when every character is '0'-'9'; true for the empty text.
bool IsAllDigits(std::string_view text);

// Passes an empty text, or digits only with a value from 2 to 16.
bool CheckTargetBase(std::string_view targetBaseText);

// The source base as entering the number field judges it: read with StrToInt (EConvertError
// propagates), passes 2 to 16.
bool CheckSourceBase(std::string_view sourceBaseText);
// What the user is told of a source base outside 2 to 16.
inline constexpr const char* WrongSourceBaseMessage = "Вы ввели некорректную систему счисления!";

// Passes digits only, of any length.
bool CheckPrecision(std::string_view precisionText);

// Passes when every character is a digit or a separator (',' or '.'), there is at most one
// separator, and every digit of value 2 or more lies below the source base. The source base text
// is read with StrToInt anew for each such digit, and only then.
bool CheckNumberText(std::string_view numberText, std::string_view sourceBaseText);

} // namespace radix::engine
