#include "toolkit/shared/Entries.h"

#include "toolkit/Controls.h"
#include "toolkit/shared/Dispatch.h"

namespace radix::toolkit {

void TEntries::MoveFocus(TWinControl& control, TNativeFocus& native) {
    if (ending_) {
        return;
    }
    if (entered_ == &control) {
        native.TakeFocus();
        return;
    }
    // Recorded before the platform moves the focus, so the arrival that follows is no second
    // entry.
    entered_ = &control;
    // The text is selected as the focus moves, before the entry's handler runs; a back end tells
    // assistive technology of the focus and the selection in the order its screen readers need.
    native.SelectAll();
    native.TakeFocus();
    DispatchEvent(control.OnEnter, control);
}

void TEntries::FocusArrived(TWinControl& control, TNativeFocus& native, bool byMouse) {
    if (ending_ || entered_ == &control) {
        return;
    }
    entered_ = &control;
    Enter(control, native, !byMouse);
}

void TEntries::EnterByPress(TWinControl& control, TNativeFocus& native) {
    if (ending_) {
        return;
    }
    entered_ = &control;
    native.TakeFocus();
    Enter(control, native, false);
}

void TEntries::Enter(TWinControl& control, TNativeFocus& native, bool selectsAll) {
    if (selectsAll) {
        native.SelectAll();
    }
    DispatchEvent(control.OnEnter, control);
}

} // namespace radix::toolkit
