/*
 * Gathers the full working of one conversion: the exact result, the tables that lead to it and a
 * comparison with the engine's answer. The fields are parsed once and converted once, and the
 * table builders share that request and conversion, so their rows agree with the exact text.
 */
#include "exact/Working.h"

#include "engine/SourceValue.h"
#include "exact/detail/WorkingParts.h"

namespace radix::exact {

std::optional<Working> ExplainConversion(const engine::ConvertFields& fields,
                                         std::string_view engineResult) {
    const detail::ExactRequest request = detail::ReadRequest(fields);
    if (request.Fault != engine::ConvertFault::None) {
        return std::nullopt;
    }
    const ExactConversion conversion =
        detail::ConvertParsed(request.Number, request.Target, request.Precision);
    Working working;
    working.ExactText = ExactText(conversion);
    working.Verdict = Verdict(conversion);
    working.Source = detail::SourceValueOf(request.Number);
    working.Integer = detail::DivisionsOf(request.Number, request.Target, conversion);
    working.Fraction = detail::MultiplicationsOf(request.Number, request.Target, conversion);
    // The comparison also takes the fraction as typed, cut from the field's own text.
    working.Engine = detail::CompareWithEngine(request.Number, request.Target,
                                               engine::SplitNumberText(fields.Number).FractionText,
                                               conversion, engineResult);
    return working;
}

char detail::DigitChar(unsigned value) {
    // The mask keeps the index within the 16 characters, whatever the value.
    return "0123456789ABCDEF"[value & 15u];
}

} // namespace radix::exact
