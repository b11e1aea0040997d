#pragma once

#include "toolkit/shared/Boxes.h"
#include "toolkit/shared/ToolkitOnly.h"

#include <string>
#include <windows.h>

namespace radix::toolkit {

// The window that owns a modal box: the active window when the box opens, else the visible form,
// which the box disables while it is open. When the box has closed the owner is active again, so
// its focus comes back to the control that had it.
class ModalOwner {
public:
    ModalOwner();
    ~ModalOwner();
    ModalOwner(const ModalOwner&) = delete;
    ModalOwner& operator=(const ModalOwner&) = delete;

    HWND Window() const { return window_; }

private:
    HWND window_;
};

} // namespace radix::toolkit
