/*
 * Runs handlers inside one try block that turns a std::exception into the exception box.
 */
#include "toolkit/shared/Dispatch.h"

#include "toolkit/shared/Boxes.h"

#include <exception>

namespace radix::toolkit {

void Dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowExceptionBox(error.what());
    }
}

void DispatchEvent(const TNotifyEvent& event, TObject& sender) {
    if (event) {
        Dispatch([&] { event(&sender); });
    }
}

// Unlike DispatchEvent, this calls the event untested, so the caller checks first that it is
// bound.
char DispatchKeyPress(const TKeyPressEvent& event, TObject& sender, char typed) {
    char key = typed;
    // Stays false when the filter throws, even if it had already changed the key.
    bool handled = false;
    Dispatch([&] {
        event(&sender, key);
        handled = true;
    });
    return handled ? key : '\0';
}

} // namespace radix::toolkit
