#pragma once

// The back ends' one place where event handlers run.

#include <functional>
#include <string>

// Runs the handler. An exception that escapes it ends it here and is shown in the exception box;
// it never unwinds into the platform's event loop or window procedure.
void Dispatch(const std::function<void()>& handler);

// The exception box for an exception's message: the stop icon, one OK, the application title as
// caption. Each back end shows it in its own way.
void ShowExceptionBox(const std::string& message);
