#pragma once

#include "toolkit/shared/ToolkitOnly.h"

#include <emscripten/val.h>

namespace radix::toolkit {

// What the page's events ask of a control; the numbers page.js sends.
enum class PageEvent { FocusArrived = 1, Click = 2, Typed = 3, TabKey = 4, Later = 5 };

// The part of a control that the page sees: its element, and the events the page hands it.
class PageElement {
public:
    virtual ~PageElement() = default;

    // Handles one event of the page. For Typed, code is the 8-bit typed code and the answer the
    // code the field is to type (0 discards it); for FocusArrived, code is 1 after a mouse or
    // touch press; for TabKey, 1 means backwards. Later comes once the event that asked for it
    // (RunLater) is done.
    virtual int HandleEvent(PageEvent event, int code) = 0;

    emscripten::val& Element() { return element_; }

protected:
    // The page's helpers, from page.js.
    static emscripten::val Page() { return emscripten::val::module_property("radixPage"); }
    // Asks the page for a Later event once the event being handled is done.
    void RunLater() {
        Page().call<void>("runLater", static_cast<double>(reinterpret_cast<std::uintptr_t>(this)));
    }

    emscripten::val element_ = emscripten::val::undefined();
};

} // namespace radix::toolkit
