#pragma once

#include "toolkit/shared/ToolkitOnly.h"

// The order in which the Tab key visits a form's controls.

#include <functional>
#include <span>
#include <vector>

namespace radix::toolkit {

class TWinControl;

struct TTabStop {
    TWinControl* Control;
    int TabOrder; // NoTabOrder for a control outside the cycle
};

// The controls that Tab visits, by ascending tab order; controls of an equal order keep the order
// in which they were created, controls outside the cycle are left out.
std::vector<TWinControl*> TabCycle(std::span<const TTabStop> stops);

// The control that Tab moves to from `from`: the next one of the cycle (the previous one
// backwards) that can take the focus, wrapping around; null when none can. From a control outside
// the cycle, Tab starts at the first control and Shift+Tab at the last.
TWinControl* NextInTabCycle(std::span<TWinControl* const> cycle, const TWinControl* from,
                            bool backwards,
                            const std::function<bool(const TWinControl&)>& canTakeFocus);

} // namespace radix::toolkit
