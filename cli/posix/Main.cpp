#include "cli/RadixConvert.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    return radix::cli::RunRadixConvert(std::vector<std::string>(argv + 1, argv + argc));
}
