// Four arbitrary field texts, separated by newlines, through the whole convert pipeline.
// Only the conversion error and the division by zero may leave it; anything else, a crash or a
// sanitizer report is a fault.
#include "engine/ConvertPipeline.h"
#include "runtime/Exceptions.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace radix::engine;
using namespace radix::runtime;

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
    return 0;
}
