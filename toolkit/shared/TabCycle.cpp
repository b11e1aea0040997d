/*
 * Turns a form's tab stops into an ordered list and walks that list as a ring to find where the
 * focus goes next.
 */
#include "toolkit/shared/TabCycle.h"

#include "toolkit/FormDescription.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

namespace radix::toolkit {

std::vector<TWinControl*> TabCycle(std::span<const TTabStop> stops) {
    std::vector<TTabStop> cycle;
    std::copy_if(stops.begin(), stops.end(), std::back_inserter(cycle),
                 [](const TTabStop& stop) { return stop.TabOrder != NoTabOrder; });
    std::stable_sort(cycle.begin(), cycle.end(),
                     [](const TTabStop& a, const TTabStop& b) { return a.TabOrder < b.TabOrder; });
    std::vector<TWinControl*> controls;
    std::transform(cycle.begin(), cycle.end(), std::back_inserter(controls),
                   [](const TTabStop& stop) { return stop.Control; });
    return controls;
}

TWinControl* NextInTabCycle(std::span<TWinControl* const> cycle, const TWinControl* from,
                            bool backwards,
                            const std::function<bool(const TWinControl&)>& canTakeFocus) {
    const std::size_t count = cycle.size();
    if (count == 0) {
        return nullptr;
    }
    const auto current = std::find(cycle.begin(), cycle.end(), from);
    // An outside control starts one step short of its target: with 3 stops, forwards goes from 2
    // to (2 + 1) % 3 = 0, backwards from 0 to (0 + 3 - 1) % 3 = 2.
    std::size_t index = current != cycle.end() ? static_cast<std::size_t>(current - cycle.begin())
                                               : (backwards ? 0 : count - 1);
    // The starting control is tried last, so a sole focusable control yields itself.
    for (std::size_t step = 0; step < count; ++step) {
        // Adding count before subtracting keeps the unsigned index from passing below zero.
        index = backwards ? (index + count - 1) % count : (index + 1) % count;
        if (canTakeFocus(*cycle[index])) {
            return cycle[index];
        }
    }
    return nullptr;
}

} // namespace radix::toolkit
