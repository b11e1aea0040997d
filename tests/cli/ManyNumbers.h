#pragma once

#include <string>
#include <vector>

// Many numbers and their answers, more output than a pipe holds: 0,5 is 0,111 in base 3 at
// precision 3.
struct ManyNumbers {
    std::vector<std::string> Arguments{"--to", "3", "--precision", "3"};
    std::string Input;
    std::string Answers;

    explicit ManyNumbers(int count) {
        for (int i = 0; i < count; ++i) {
            Input += "0,5\n";
            Answers += "0,111\n";
        }
    }
};
