#pragma once

#include "toolkit/shared/ToolkitOnly.h"

// When a focus arrival is an entry. A form keeps the control it entered last: the focus arriving
// at that control again (a box closing, the form activated again) is no entry; arriving at any
// other control is one, and runs its OnEnter at once, before the call or event that moved the
// focus returns. The back ends report the arrivals and move their platform's focus; the rule is
// kept here once.

#include "toolkit/platform/NativeFocus.h"

namespace radix::toolkit {

class TWinControl;

class TEntries {
public:
    // The control the form entered last, or null before the first entry.
    TWinControl* Entered() const { return entered_; }

    // A handler's SetFocus (or the Tab key): the entry runs now, whether or not the platform
    // delivers the focus at once. On the control entered last it only gives the focus back.
    void MoveFocus(TWinControl& control, TNativeFocus& native);

    // The platform delivered the focus to a control: an entry unless it is the control entered
    // last. A field entered by a mouse press selects nothing.
    void FocusArrived(TWinControl& control, TNativeFocus& native, bool byMouse);

    // A mouse press on a control that lacks the focus, where the entry must run before the press
    // does its work: an entry that selects nothing.
    void EnterByPress(TWinControl& control, TNativeFocus& native);

    // From now on no focus change is an entry; the form is going away.
    void End() { ending_ = true; }
    bool Ending() const { return ending_; }

private:
    void Enter(TWinControl& control, TNativeFocus& native, bool selectsAll);

    TWinControl* entered_ = nullptr;
    bool ending_ = false;
};

} // namespace radix::toolkit
