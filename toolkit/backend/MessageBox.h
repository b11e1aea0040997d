#pragma once

// The modal box behind MessageDlg and the exception box.

#include "BoxAnswerer.h"

#include <string>

// Shows a box of the kind with its icon, modally, and returns when it is closed, or at once when
// the application has a box answerer. The focus then returns to the control that had it, without
// a new entry. The back end draws it (ShowModalBox, Platform.h).
void ShowMessageBox(TBoxKind kind, const std::string& caption, const std::string& text);
