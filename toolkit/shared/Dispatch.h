#pragma once

#include "toolkit/shared/ToolkitOnly.h"

// The back ends' one place where event handlers run.

#include "toolkit/Controls.h"

#include <functional>

namespace radix::toolkit {

// Runs the handler. An exception that escapes it ends it here and is shown in the exception box;
// it never unwinds into the platform's event loop or window procedure.
void Dispatch(const std::function<void()>& handler);

// Runs an event's handler, when one is bound, through Dispatch.
void DispatchEvent(const TNotifyEvent& event, TObject& sender);

// Runs a field's key filter through Dispatch on a typed code: the code the field is to type, 0
// when the filter discarded the keystroke or raised an exception.
char DispatchKeyPress(const TKeyPressEvent& event, TObject& sender, char typed);

} // namespace radix::toolkit
