#pragma once

// '0'-'9', 'A'-'F' and 'a'-'f' give 0 to 15; any other character gives -1.

namespace radix::runtime {

constexpr int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

} // namespace radix::runtime
