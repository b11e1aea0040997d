#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace radix::cli {

// A JSON string: quotes, the escapes JSON requires, and U+FFFD for each byte that is not part of
// well-formed UTF-8, so that the line stays valid JSON whatever was read.
std::string JsonString(std::string_view text);

// A JSON number for a decimal text that is one as written (no sign, no leading zero, at most 15
// digits, so every reader holds it exactly); a JSON string for anything else.
std::string JsonNumberOrString(std::string_view text);

} // namespace radix::cli
