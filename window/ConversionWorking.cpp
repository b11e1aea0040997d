/*
 * Renders the explanation of a conversion's result as text, or gives NoWorkingText when
 * ExplainConversion returns none.
 */
#include "window/ConversionWorking.h"

#include "exact/Working.h"

#include <optional>

std::string WorkingText(const radix::engine::ConvertFields& fields, const std::string& result) {
    const std::optional<radix::exact::Working> working =
        radix::exact::ExplainConversion(fields, result);
    return working ? radix::exact::RenderWorking(*working) : std::string(NoWorkingText);
}
