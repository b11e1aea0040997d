#pragma once

#include <string>
#include <vector>

namespace radix::cli {

// The whole converter: the arguments (UTF-8, without the program's name) in, the exit status out.
int RunRadixConvert(const std::vector<std::string>& arguments);

} // namespace radix::cli
