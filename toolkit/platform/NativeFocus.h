#pragma once

#include "toolkit/shared/ToolkitOnly.h"

// What a back end's focusable control implements for the entry rule (shared/Entries.h).

// What the entry rule asks of a focusable control's native part.

namespace radix::toolkit {

class TNativeFocus {
public:
    // Moves the platform's focus to the control, when it is not there yet; runs no entry.
    virtual void TakeFocus() = 0;
    // An edit field selects its whole text; other controls select nothing.
    virtual void SelectAll() = 0;

protected:
    TNativeFocus() = default;
    ~TNativeFocus() = default;
    TNativeFocus(const TNativeFocus&) = default;
    TNativeFocus& operator=(const TNativeFocus&) = default;
};

} // namespace radix::toolkit
