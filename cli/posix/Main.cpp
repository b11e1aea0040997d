#include "RadixConvert.h"

#include <string>
#include <vector>

int main(int argc, char** argv) {
    return RunRadixConvert(std::vector<std::string>(argv + 1, argv + argc));
}
