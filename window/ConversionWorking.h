#pragma once

// The text that the working window shows.

#include "engine/ConvertPipeline.h"

#include <string>

// What the window shows when there is no working: no conversion yet, or the last one refused.
inline constexpr const char* NoWorkingText = "Хода перевода нет: число не переведено.";

// The working of a conversion that gave a result, as aligned lines of text: the fields as the
// conversion read them (defaults in place) and its result.
std::string WorkingText(const radix::engine::ConvertFields& fields, const std::string& result);
