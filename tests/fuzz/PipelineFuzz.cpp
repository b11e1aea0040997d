// Four arbitrary field texts, separated by newlines, through the whole convert pipeline.
// Only the conversion error and the division by zero may leave it; anything else, a crash or a
// sanitizer report is a fault. With a source base of 2 to 16, the number taken in two pieces
// must get the check's answer and the value of the whole text.
#include "engine/ConvertPipeline.h"
#include "engine/NumberChecks.h"
#include "engine/NumberFold.h"
#include "engine/SourceValue.h"
#include "runtime/Exceptions.h"
#include "runtime/IntegerText.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace radix::engine;
using namespace radix::runtime;

namespace {

void CompareFoldWithWholeText(const std::string& number, const std::string& sourceBaseText) {
    std::int32_t sourceBase = 0;
    try {
        if (!CheckSourceBase(sourceBaseText)) {
            return;
        }
        sourceBase = StrToInt(sourceBaseText);
    } catch (const EConvertError&) {
        return;
    }
    radix::engine::NumberFold fold(sourceBase);
    const std::size_t split = number.size() / 2;
    fold.Take(std::string_view(number).substr(0, split));
    fold.Take(std::string_view(number).substr(split));
    const bool passes = CheckNumberText(number, sourceBaseText);
    if (fold.Passed() != passes) {
        __builtin_trap();
    }
    if (!passes) {
        return;
    }
    const NumberParts parts = SplitNumberText(number);
    if (fold.IntegerValue() != IntegerPartValue(parts.IntegerText, sourceBase) ||
        !SameBits(fold.FractionValue(), FractionPartValue(parts.FractionText, sourceBase))) {
        __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    std::array<std::string, 4> texts;
    for (std::size_t i = 0; i < texts.size() && !rest.empty(); ++i) {
        const std::size_t end = i + 1 < texts.size() ? rest.find('\n') : std::string_view::npos;
        texts[i] = std::string(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    }
    try {
        const ConvertOutcome outcome = ConvertFieldTexts({texts[0], texts[1], texts[2], texts[3]});
        if (outcome.Fault == ConvertFault::None && outcome.ResultText.empty()) {
            __builtin_trap(); // a result always has at least one digit
        }
    } catch (const EConvertError&) {
    } catch (const EZeroDivide&) {
    }
    CompareFoldWithWholeText(texts[0], texts[1]);
    return 0;
}
