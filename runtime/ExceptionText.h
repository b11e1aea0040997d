#pragma once

#include <string>
#include <string_view>

namespace radix::runtime {

// The text of the exception box: the message, with a full stop added when the message is not
// empty and its last character sorts after '.'.
std::string ExceptionBoxText(std::string_view message);

} // namespace radix::runtime
