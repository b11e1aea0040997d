#pragma once

#include "cli/OutputBuffer.h"
#include "engine/ConvertPipeline.h"
#include "engine/NumberFold.h"
#include "engine/TargetDigits.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace radix::cli {

// How one number was answered.
struct NumberAnswer {
    std::optional<std::string_view> Refusal; // the window's message; nothing was written
    bool CutByTable = false; // fewer fraction digits than the precision: the table of pieces ended
};

// The conversions of one run of the converter. The base and precision texts are the same for
// every number, so they are checked and read once; each number is then taken a piece at a time,
// and its answer is the one the convert command gives for the whole text, bit for bit.
class ConversionRun {
public:
    // The source base must have passed CheckSourceBase already, as the converter makes sure
    // before the first number.
    explicit ConversionRun(const engine::ConvertFields& fields);

    // Starts the next number; an empty one is 0, as the window makes an empty field.
    void Start() { number_.Start(); }
    // The next characters of the number.
    void Take(std::string_view piece) { number_.Take(piece); }
    // Writes the number's result into out and ends the line; or, refused, gives the message the
    // window would show and writes nothing.
    NumberAnswer Finish(OutputBuffer& out);

private:
    // Writes the result; true when the table of pieces cut its fraction digits short.
    bool WriteResult(std::int64_t integerValue, runtime::Extended fractionValue, OutputBuffer& out);

    // Why every number is refused whatever its text: a wrong target base or precision.
    std::optional<std::string> everyNumberRefusal_;
    // Why a number that passes its check is refused all the same: a precision beyond the
    // integer range.
    std::optional<std::string> precisionRefusal_;
    std::int32_t sourceBase_ = 10;
    std::int32_t targetBase_ = 10;
    std::int32_t precision_ = 0;
    engine::NumberFold number_;
    // Room for the longest result, every cell of the table holding the longest piece, taken once
    // so that no number allocates.
    static constexpr std::size_t LongestResult =
        static_cast<std::size_t>(engine::DigitCells::LastIndex) * engine::DigitPiece::MaxSize;
    std::unique_ptr<char[]> result_;
};

} // namespace radix::cli
