#pragma once

#include "toolkit/shared/ToolkitOnly.h"

// The boxes of the shared layer: the modal box behind MessageDlg, and the exception box.

#include "toolkit/BoxAnswerer.h"

#include <string>

namespace radix::toolkit {

// Shows a box of the kind with its icon, modally, and returns when it is closed, or at once when
// the application has a box answerer. The focus then returns to the control that had it, without
// a new entry. The back end draws it (ShowModalBox, Platform.h).
void ShowMessageBox(TBoxKind kind, const std::string& caption, const std::string& text);

// The exception box for an exception's message: the stop icon, one OK, the application title as
// caption.
void ShowExceptionBox(const std::string& message);

} // namespace radix::toolkit
