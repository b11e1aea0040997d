#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace radix::runtime {

// Reads a signed 32-bit integer: leading spaces, an optional sign, then decimal digits or a
// hexadecimal number after '$', 'x', 'X', "0x" or "0X", and nothing after it.
// Throws EConvertError("'<text>' is not a valid integer value") for anything else.
std::int32_t StrToInt(std::string_view text);

// The decimal text of a signed 64-bit integer: an optional '-', no leading zeros, "0" for zero.
std::string IntToStr(std::int64_t value);

} // namespace radix::runtime
