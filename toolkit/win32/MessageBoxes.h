#pragma once

#include "MessageBox.h"

#include <string>
#include <windows.h>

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
