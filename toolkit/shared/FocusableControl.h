#pragma once

#include "toolkit/shared/ToolkitOnly.h"

// The shared part of a back end's edit field or button: SetFocus and Focused by the form's entry
// rule. The back end adds the native control and reports the focus arriving at it.

#include "toolkit/Controls.h"
#include "toolkit/shared/Entries.h"

#include <type_traits>

namespace radix::toolkit {

template <class Interface>
class TFocusableControl : public Interface, public TNativeFocus {
    static_assert(std::is_base_of_v<TWinControl, Interface>);

public:
    void SetFocus() final { entries_.MoveFocus(*this, *this); }
    bool Focused() const final { return entries_.Entered() == this; }

protected:
    explicit TFocusableControl(TEntries& entries) : entries_(entries) {}

    // The platform delivered the focus to the native control.
    void FocusArrived(bool byMouse) { entries_.FocusArrived(*this, *this, byMouse); }
    // A press on the native control while it lacks the focus; its entry runs first.
    void EnterByPress() { entries_.EnterByPress(*this, *this); }

    TEntries& Entries() const { return entries_; }

private:
    TEntries& entries_;
};

} // namespace radix::toolkit
