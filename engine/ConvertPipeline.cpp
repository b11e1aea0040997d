/*
 * Turns the four field texts into a result text or the fault that refused them. Empty fields get
 * their defaults first, then the checks run, and only texts that passed are read as numbers. The
 * integer part and the fraction are valued apart in the source base, written into one row of digit
 * cells in the target base, and joined at the end.
 */
#include "engine/ConvertPipeline.h"

#include "engine/NumberChecks.h"
#include "engine/SourceValue.h"
#include "engine/TargetDigits.h"
#include "runtime/IntegerText.h"

namespace radix::engine {

namespace {

void DefaultWhenEmpty(std::string& text, const char* defaultText) {
    if (text.empty()) {
        text = defaultText;
    }
}

ConvertOutcome Refused(ConvertFault fault) {
    return {fault, {}};
}

} // namespace

void ApplyDefaults(ConvertFields& fields) {
    DefaultWhenEmpty(fields.Precision, "0");
    DefaultWhenEmpty(fields.Number, "0");
    DefaultWhenEmpty(fields.SourceBase, "10");
    DefaultWhenEmpty(fields.TargetBase, "10");
}

// The fields come by value, so the defaults go into a copy and the caller's texts stay as they
// were.
ConvertOutcome ConvertFieldTexts(ConvertFields fields) {
    ApplyDefaults(fields);
    return ConvertDefaultedTexts(fields);
}

ConvertOutcome ConvertDefaultedTexts(const ConvertFields& fields) {
    // Only the first failing check counts: a wrong target base hides a wrong number.
    if (!CheckTargetBase(fields.TargetBase)) {
        return Refused(ConvertFault::TargetBase);
    }
    if (!CheckPrecision(fields.Precision)) {
        return Refused(ConvertFault::Precision);
    }
    if (!CheckNumberText(fields.Number, fields.SourceBase)) {
        return Refused(ConvertFault::Number);
    }

    // A number of only 0, 1 and a separator passes its check without the source base being read,
    // so a source base text that StrToInt rejects throws here.
    const std::int32_t sourceBase = runtime::StrToInt(fields.SourceBase);
    const std::int32_t targetBase = runtime::StrToInt(fields.TargetBase);
    const std::string& numberText = fields.Number;
    const std::int32_t precision = runtime::StrToInt(fields.Precision);

    const NumberParts parts = SplitNumberText(numberText);
    std::optional<std::int64_t> integerValue = IntegerPartValue(parts.IntegerText, sourceBase);
    runtime::Extended fractionValue = FractionPartValue(parts.FractionText, sourceBase);
    // A value beyond 2^63 - 1 would come out wrapped, so it is refused like any wrong number.
    if (!integerValue || !CarryWholeFraction(*integerValue, fractionValue, sourceBase)) {
        return Refused(ConvertFault::Number);
    }

    DigitCells cells;
    std::int32_t digitCount = ConvertIntegerPart(cells, *integerValue, targetBase);
    bool cutByTable = false;
    if (!fractionValue.IsZero()) {
        // digitCount is the index of the last cell in use: after three integer digits the comma
        // goes into cell 4, and the fraction digits follow it.
        ++digitCount;
        cells[digitCount] = ",";
        const FractionDigits fraction =
            WriteFractionDigits(cells, digitCount, fractionValue, targetBase, precision);
        digitCount = fraction.DigitCount;
        cutByTable = fraction.CutByTable;
    }
    return {ConvertFault::None, JoinDigitCells(cells, digitCount), cutByTable};
}

const char* FaultMessage(ConvertFault fault) {
    switch (fault) {
    case ConvertFault::TargetBase:
        return "Вы ввели некорректную систему счисления переведённого числа!";
    case ConvertFault::Precision:
        return "Вы ввели некорректную точность!";
    case ConvertFault::Number:
        return "Вы ввели некорректное число!";
    case ConvertFault::None:
        break;
    }
    // None gives an empty text, not a null pointer.
    return "";
}

} // namespace radix::engine
