#include "engine/NumberChecks.h"

#include "runtime/DigitAlphabet.h"
#include "runtime/IntegerText.h"

#include <algorithm>
#include <cstdint>
#include <optional>

namespace radix::engine {

namespace {

bool IsSeparator(char c) {
    return c == ',' || c == '.';
}

} // namespace

bool IsAllDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(static_cast<unsigned char>(c) - '0') <= 9;
    });
}

bool CheckTargetBase(std::string_view targetBaseText) {
    if (!IsAllDigits(targetBaseText)) {
        return false;
    }
    if (targetBaseText.empty()) {
        return true;
    }
    const std::int32_t targetBase = runtime::StrToInt(targetBaseText);
    return targetBase >= 2 && targetBase <= 16;
}

bool CheckSourceBase(std::string_view sourceBaseText) {
    const std::int32_t sourceBase = runtime::StrToInt(sourceBaseText);
    return sourceBase >= 2 && sourceBase <= 16;
}

bool CheckPrecision(std::string_view precisionText) {
    return IsAllDigits(precisionText);
}

bool CheckNumberText(std::string_view numberText, std::string_view sourceBaseText) {
    bool failed = false;
    bool separatorSeen = false;
    // Every character is looked at, even after a failure: the first digit of value 2 or more
    // reads the source base, and that read may throw however the text looked before it. Every
    // later read of the same text would give the same value, so it is read once: a long number
    // against a long base text must not cost their product.
    std::optional<std::int32_t> sourceBase;
    for (const char c : numberText) {
        const int digit = runtime::HexDigitValue(c);
        if (digit >= 2) {
            if (!sourceBase) {
                sourceBase = runtime::StrToInt(sourceBaseText);
            }
            if (*sourceBase <= digit) {
                failed = true;
            }
            continue;
        }
        if (digit < 0 && !IsSeparator(c)) {
            failed = true;
        }
        if (IsSeparator(c)) {
            failed = failed || separatorSeen;
            separatorSeen = true;
        }
    }
    return !failed;
}

} // namespace radix::engine
