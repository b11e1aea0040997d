/*
 * Answers one number given as whole text, in plain or JSON form. AnswerNumber fills in the
 * defaults and has Convert run the 80-bit conversion, and the exact one too when the form needs
 * it. Each conversion that runs leaves either a value or a refusal, and the requested form decides
 * which of the two governs the answer. The working is made last, and only for an answer that is
 * not refused.
 */
#include "cli/ExactAnswer.h"

#include "cli/JsonText.h"
#include "exact/Working.h"
#include "runtime/ExceptionText.h"
#include "runtime/Exceptions.h"

#include <optional>

namespace radix::cli {

namespace {

// A JSON number where every reader holds it exactly, else its decimal text as a string.
constexpr std::uint64_t LargestExactJsonInteger = 9007199254740992u; // 2^53

// The length is tested first, so std::stoull sees at most 15 digits and cannot overflow.
// 999999999999999 stays a number, while any count of 16 digits becomes a string. The text must
// begin with a digit, as std::stoull throws on one it cannot read.
std::string JsonCount(const std::string& decimal) {
    return decimal.size() < 16 && std::stoull(decimal) <= LargestExactJsonInteger
               ? decimal
               : JsonString(decimal);
}

// When the exact conversion was not asked for, Exact and ExactRefusal both stay empty, so an
// absent Exact alone does not mean a refusal.
struct Conversions {
    std::optional<std::string> Result; // the 80-bit answer
    bool ResultCutByTable = false;
    std::string ResultRefusal;
    std::optional<exact::ExactConversion> Exact;
    std::string ExactRefusal;
};

Conversions Convert(const engine::ConvertFields& fields, bool exactWanted) {
    Conversions conversions;
    try {
        const engine::ConvertOutcome outcome = engine::ConvertDefaultedTexts(fields);
        if (outcome.Fault == engine::ConvertFault::None) {
            conversions.Result = outcome.ResultText;
            conversions.ResultCutByTable = outcome.CutByTable;
        } else {
            conversions.ResultRefusal = engine::FaultMessage(outcome.Fault);
        }
    } catch (const runtime::Exception& error) {
        conversions.ResultRefusal = runtime::ExceptionBoxText(error.Message());
    }
    if (!exactWanted) {
        return conversions;
    }
    // A separate try block, reached even after the 80-bit conversion was refused or threw: an
    // integer part too large for 64 bits can still have an exact answer.
    try {
        const exact::ExactOutcome outcome = exact::ConvertExactly(fields);
        if (outcome.Fault == engine::ConvertFault::None) {
            conversions.Exact = outcome.Conversion;
        } else {
            conversions.ExactRefusal = engine::FaultMessage(outcome.Fault);
        }
    } catch (const runtime::Exception& error) {
        conversions.ExactRefusal = runtime::ExceptionBoxText(error.Message());
    }
    return conversions;
}

// Exact answers can be explained without an 80-bit result; an empty text then stands in its place.
// When there is no working, the text is empty too.
std::string WorkingText(const engine::ConvertFields& fields, const Conversions& conversions) {
    const std::optional<exact::Working> working =
        exact::ExplainConversion(fields, conversions.Result.value_or(std::string()));
    return working ? exact::RenderWorking(*working) : std::string();
}

std::string JsonAnswer(const engine::ConvertFields& fields, const AnswerForms& forms,
                       const Conversions& conversions, const std::string& refusal) {
    std::string json = "{\"number\":" + JsonString(fields.Number) +
                       ",\"from\":" + JsonNumberOrString(fields.SourceBase) +
                       ",\"to\":" + JsonNumberOrString(fields.TargetBase) +
                       ",\"precision\":" + JsonNumberOrString(fields.Precision);
    if (!refusal.empty()) {
        return json + ",\"error\":" + JsonString(refusal) + ",\"status\":1}";
    }
    // Exact is present here: JSON always requests it, and AnswerNumber refuses the number when it
    // is missing.
    const exact::ExactConversion& exact = *conversions.Exact;
    // The result is null only with --exact as well, where a number beyond the 64-bit limit is
    // still answered; without --exact a missing 80-bit result is a refusal.
    json += ",\"result\":" + (conversions.Result ? JsonString(*conversions.Result) : "null");
    json += ",\"exact\":" + JsonString(exact::ExactText(exact));
    json += ",\"preperiod_length\":" + JsonCount(std::to_string(exact.PreperiodLength));
    json += ",\"period_length\":" + JsonCount(exact::PeriodLengthText(exact));
    if (forms.Explain) {
        json += ",\"working\":" + JsonString(WorkingText(fields, conversions));
    }
    return json + "}";
}

} // namespace

Answer AnswerNumber(const engine::ConvertFields& givenFields, const AnswerForms& forms) {
    engine::ConvertFields fields = givenFields;
    engine::ApplyDefaults(fields);
    const Conversions conversions = Convert(fields, forms.Exact || forms.Json);
    Answer answer;
    // The exact answer is refused only where the 80-bit one is too, but for the 64-bit limit.
    const bool exactRefused = (forms.Exact || forms.Json) && !conversions.Exact;
    // With --exact only the exact conversion counts; with --json alone both must succeed;
    // otherwise only the 80-bit one counts.
    answer.Refused = exactRefused || (!forms.Exact && !conversions.Result);
    // The message comes from the conversion that caused the refusal. With --json alone and an
    // integer part of 2^64, the exact conversion can succeed but the 80-bit one is refused, so
    // ResultRefusal is given.
    const std::string refusal = !answer.Refused                     ? std::string()
                                : forms.Exact || conversions.Result ? conversions.ExactRefusal
                                                                    : conversions.ResultRefusal;
    if (forms.Json) {
        // The refusal goes into the object, so Refusal stays empty and the caller prints the line
        // as normal output; Refused still makes the exit status 1.
        answer.Output = JsonAnswer(fields, forms, conversions, refusal);
        return answer;
    }
    if (answer.Refused) {
        answer.Refusal = refusal;
        return answer;
    }
    if (forms.Exact) {
        const exact::ExactConversion& exact = *conversions.Exact;
        // Both tests below are needed: a fraction that ends early has no '…' even if the limit is
        // below the precision, and with a limit of 20 and a precision of 20 a '…' comes from the
        // precision.
        answer.Output = exact::ExactText(exact);
        // Cut short of the precision, and by the table rather than by the precision.
        answer.CutByTable =
            exact.DigitLimit < std::stoull(fields.Precision) && answer.Output.ends_with("…");
    } else {
        answer.Output = *conversions.Result;
        answer.CutByTable = conversions.ResultCutByTable;
    }
    if (forms.Explain) {
        answer.Output += "\n" + WorkingText(fields, conversions);
    }
    return answer;
}

} // namespace radix::cli
