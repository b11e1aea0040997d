#include "toolkit/web/WebControls.h"

#include "toolkit/shared/Dispatch.h"

#include <emscripten/emscripten.h>
#include <utility>

namespace radix::toolkit {

emscripten::val CreateElement(TFormWindow& form, const TControlLayout& layout, const char* tag,
                              PageElement& owner) {
    // A null accessible name leaves the caption, which the element reads by itself.
    const std::string name = layout.Accessible.Name != nullptr ? layout.Accessible.Name : "";
    const std::string description =
        layout.Accessible.Description != nullptr ? layout.Accessible.Description : "";
    return emscripten::val::module_property("radixPage")
        .call<emscripten::val>("createControl", form.Client(), std::string(tag),
                               static_cast<double>(reinterpret_cast<std::uintptr_t>(&owner)),
                               std::string(layout.Name), layout.Bounds.Left, layout.Bounds.Top,
                               layout.Bounds.Width, layout.Bounds.Height,
                               std::string(layout.Caption), layout.Font.Height, layout.Font.Bold,
                               layout.Enabled, name, description);
}

WebLabel::WebLabel(TFormWindow& form, const TControlLayout& layout)
    : name_(layout.Name), caption_(layout.Caption), enabled_(layout.Enabled) {
    element_ = CreateElement(form, layout, "span", *this);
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

WebEdit::WebEdit(TFormWindow& form, const TControlLayout& layout) : WebWinControl(form, layout) {
    element_ = CreateElement(form, layout, "input", *this);
    if (layout.Accessible.ReadOnly) {
        element_.call<void>("setAttribute", std::string("aria-readonly"), std::string("true"));
    }
    if (layout.Accessible.AnnouncesTexts) {
        announcer_.emplace(
            [this](std::function<void()> task) {
                later_ = std::move(task);
                RunLater();
            },
            [this](const std::string& text) { Page().call<void>("announce", element_, text); });
    }
}

void WebEdit::SetText(const std::string& text) {
    // A view of the text where it lies, not a copy that the page then reads byte by byte.
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    Page().call<void>("setValue", element_,
                      emscripten::val(emscripten::typed_memory_view(text.size(), bytes)));
    if (announcer_) {
        announcer_->Written(text);
    }
}

int WebEdit::HandleOwnEvent(PageEvent event, int code) {
    if (event == PageEvent::Later && later_) {
        std::exchange(later_, nullptr)();
        return 0;
    }
    if (event != PageEvent::Typed) {
        return 0;
    }
    const char typed = static_cast<char>(code);
    if (!OnKeyPress) {
        return code;
    }
    return static_cast<unsigned char>(DispatchKeyPress(OnKeyPress, *this, typed));
}

WebButton::WebButton(TFormWindow& form, const TControlLayout& layout)
    : WebWinControl(form, layout) {
    element_ = CreateElement(form, layout, "button", *this);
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

} // namespace radix::toolkit
