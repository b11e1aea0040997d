#include "WebControls.h"

#include "Dispatch.h"

#include <emscripten/emscripten.h>

emscripten::val CreateElement(TFormWindow& form, const TControlLayout& spec, const char* tag,
                              PageElement& owner) {
    // A null accessible name leaves the caption, which the element reads by itself.
    const std::string name = spec.Accessible.Name != nullptr ? spec.Accessible.Name : "";
    const std::string description =
        spec.Accessible.Description != nullptr ? spec.Accessible.Description : "";
    return emscripten::val::module_property("radixPage")
        .call<emscripten::val>("createControl", form.Client(), std::string(tag),
                               static_cast<double>(reinterpret_cast<std::uintptr_t>(&owner)),
                               std::string(spec.Name), spec.Bounds.Left, spec.Bounds.Top,
                               spec.Bounds.Width, spec.Bounds.Height, std::string(spec.Caption),
                               spec.Font.Height, spec.Font.Bold, spec.Enabled, name, description);
}

WebLabel::WebLabel(TFormWindow& form, const TControlLayout& spec)
    : name_(spec.Name), caption_(spec.Caption), enabled_(spec.Enabled) {
    element_ = CreateElement(form, spec, "span", *this);
}

void WebLabel::SetEnabled(bool enabled) {
    enabled_ = enabled;
    Page().call<void>("setEnabled", element_, enabled);
}

int WebLabel::HandleEvent(PageEvent event, int) {
    if (event == PageEvent::Click && enabled_) {
        DispatchEvent(OnClick, *this);
    }
    return 0;
}

WebEdit::WebEdit(TFormWindow& form, const TControlLayout& spec) : WebWinControl(form, spec) {
    element_ = CreateElement(form, spec, "input", *this);
}

int WebEdit::HandleOwnEvent(PageEvent event, int code) {
    if (event != PageEvent::Typed) {
        return 0;
    }
    const char typed = static_cast<char>(code);
    if (!OnKeyPress) {
        return code;
    }
    return static_cast<unsigned char>(DispatchKeyPress(OnKeyPress, *this, typed));
}

WebButton::WebButton(TFormWindow& form, const TControlLayout& spec) : WebWinControl(form, spec) {
    element_ = CreateElement(form, spec, "button", *this);
}

int WebButton::HandleOwnEvent(PageEvent event, int) {
    if (event == PageEvent::Click && Enabled()) {
        // A click gives a button the focus, also where the browser does not.
        SetFocus();
        DispatchEvent(OnClick, *this);
    }
    return 0;
}

// The page's one way into the program: an event for one control, handled to its end (a box it
// opens included) before the page delivers the next.
extern "C" EMSCRIPTEN_KEEPALIVE int radix_event(std::uintptr_t control, int event, int code) {
    return reinterpret_cast<PageElement*>(control)->HandleEvent(static_cast<PageEvent>(event),
                                                                code);
}
