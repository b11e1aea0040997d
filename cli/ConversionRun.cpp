/*
 * Converts a series of numbers that share their bases and precision. The constructor reads the
 * shared texts once and keeps either their values or the message that refuses them. Each number is
 * gathered in number_, and Finish then goes through the possible refusals in a fixed order before
 * WriteResult builds the digits in result_, which is reused for every number. A refusal may be a
 * view of a string held by the run, so the run must outlive the answer.
 */
#include "cli/ConversionRun.h"

#include "engine/NumberChecks.h"
#include "engine/SourceValue.h"
#include "engine/TargetDigits.h"
#include "runtime/ExceptionText.h"
#include "runtime/Exceptions.h"
#include "runtime/IntegerText.h"

#include <algorithm>
#include <array>

namespace radix::cli {

namespace {

// Works on a copy, so the caller's fields stay as given and the initializer list can already use a
// defaulted source base.
engine::ConvertFields Defaulted(engine::ConvertFields fields) {
    engine::ApplyDefaults(fields);
    return fields;
}

} // namespace

// The source base is read outside the try blocks, so an exception from it leaves the constructor.
// sourceBase_ must stay declared before number_, which is built from it.
ConversionRun::ConversionRun(const engine::ConvertFields& fields)
    : sourceBase_(runtime::StrToInt(Defaulted(fields).SourceBase)), number_(sourceBase_),
      result_(std::make_unique<char[]>(LongestResult)) {
    const engine::ConvertFields defaulted = Defaulted(fields);
    // The checks in the convert command's order; the first that fails or throws decides.
    try {
        if (!engine::CheckTargetBase(defaulted.TargetBase)) {
            everyNumberRefusal_ = engine::FaultMessage(engine::ConvertFault::TargetBase);
            return;
        }
        targetBase_ = runtime::StrToInt(defaulted.TargetBase);
    } catch (const runtime::Exception& error) {
        everyNumberRefusal_ = runtime::ExceptionBoxText(error.Message());
        return;
    }
    if (!engine::CheckPrecision(defaulted.Precision)) {
        everyNumberRefusal_ = engine::FaultMessage(engine::ConvertFault::Precision);
        return;
    }
    // Read only after the number's check, so its failure is for the numbers that pass it.
    try {
        precision_ = runtime::StrToInt(defaulted.Precision);
    } catch (const runtime::Exception& error) {
        precisionRefusal_ = runtime::ExceptionBoxText(error.Message());
    }
}

NumberAnswer ConversionRun::Finish(OutputBuffer& out) {
    if (everyNumberRefusal_) {
        return {*everyNumberRefusal_};
    }
    if (!number_.Passed()) {
        return {engine::FaultMessage(engine::ConvertFault::Number)};
    }
    // Comes after the number's own check, so a wrong number is reported as such even when the
    // precision is out of range too.
    if (precisionRefusal_) {
        return {*precisionRefusal_};
    }
    std::optional<std::int64_t> integerValue = number_.IntegerValue();
    runtime::Extended fractionValue = number_.FractionValue();
    // A value beyond 2^63 - 1 would come out wrapped, so it is refused like any wrong number.
    if (!integerValue || !engine::CarryWholeFraction(*integerValue, fractionValue, sourceBase_)) {
        return {engine::FaultMessage(engine::ConvertFault::Number)};
    }
    return {std::nullopt, WriteResult(*integerValue, fractionValue, out)};
}

// The pieces DigitCells would hold, written one after another as JoinDigitCells joins them.
bool ConversionRun::WriteResult(std::int64_t integerValue, runtime::Extended fractionValue,
                                OutputBuffer& out) {
    // end moves through result_ without a bounds check here; the room rests on LongestResult.
    char* end = result_.get();
    const auto writeDigit = [&end](std::int64_t digit) {
        if (digit >= 0 && digit <= 15) {
            *end++ = "0123456789ABCDEF"[digit];
        } else {
            const std::string_view text = engine::DigitText(digit).Text();
            end = std::copy(text.begin(), text.end(), end);
        }
    };
    // The largest value, 2^63 - 1, has 63 digits in base 2, so 64 entries are enough.
    std::array<std::int64_t, 64> digits;
    const std::int32_t count = engine::IntegerDigitValues(integerValue, targetBase_, digits);
    // The digits are stored lowest first and written from the highest down: 6 in base 2 is held as
    // 0, 1, 1 and comes out as 110.
    for (std::int32_t i = count; i > 0; --i) {
        writeDigit(digits[static_cast<std::size_t>(i - 1)]);
    }
    bool cutByTable = false;
    if (!fractionValue.IsZero()) {
        *end++ = ',';
        // The extra 1 is the comma, which takes a place beside the integer digits. A fraction left
        // over counts as cut by the table only when limit is below the precision; otherwise the
        // precision itself ended the digits.
        const std::int32_t limit = engine::FractionDigitRoom(count + 1, precision_);
        cutByTable = engine::ForEachFractionDigit(fractionValue, targetBase_, limit, writeDigit)
                         .FractionLeft &&
                     limit < precision_;
    }
    out.Write(std::string_view(result_.get(), static_cast<std::size_t>(end - result_.get())));
    out.EndLine();
    return cutByTable;
}

} // namespace radix::cli
