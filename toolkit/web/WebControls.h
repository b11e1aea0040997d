/*
 * Gives labels, edit fields and buttons an element on the page and routes the page's events to
 * them. An event arrives at HandleEvent; for the focusable controls that method deals with focus
 * arrivals and the Tab key, which involve the whole form, and passes the rest to HandleOwnEvent.
 * These controls read their text, caption and enabled state back from the element, while a label
 * keeps its own copies.
 */
#pragma once

#include "toolkit/shared/FocusableControl.h"
#include "toolkit/shared/TextAnnouncer.h"
#include "toolkit/shared/ToolkitOnly.h"
#include "toolkit/web/FormWindow.h"
#include "toolkit/web/PageElement.h"

#include <functional>
#include <optional>
#include <string>
#include <type_traits>

namespace radix::toolkit {

// The element of a control, made by the page from the control's description.
emscripten::val CreateElement(TFormWindow& form, const TControlLayout& layout, const char* tag,
                              PageElement& owner);

// What the focusable controls share: their name, their state and the focus arrivals.
template <class Interface>
class WebWinControl : public TFocusableControl<Interface>, public PageElement {
public:
    // The element does not exist yet: the derived constructor creates it with its own tag, so
    // nothing here may use element_.
    WebWinControl(TFormWindow& form, const TControlLayout& layout)
        : TFocusableControl<Interface>(form.Entries()), form_(form), name_(layout.Name) {}

    const std::string& Name() const override { return name_; }
    bool Enabled() const override { return !element_["disabled"].template as<bool>(); }
    void SetEnabled(bool enabled) override { Page().call<void>("setEnabled", element_, enabled); }
    void TakeFocus() override { Page().call<void>("focus", element_); }
    void SelectAll() override {
        // For an interface not derived from TEdit the call is compiled out, and entering the
        // control selects nothing.
        if constexpr (std::is_base_of_v<TEdit, Interface>) {
            Page().call<void>("select", element_);
        }
    }

    int HandleEvent(PageEvent event, int code) override {
        switch (event) {
        case PageEvent::FocusArrived:
            this->FocusArrived(code != 0);
            break;
        case PageEvent::TabKey:
            form_.TabFrom(*this, code != 0);
            break;
        default:
            return HandleOwnEvent(event, code);
        }
        return 0;
    }

protected:
    // The result goes back to the page as the event's answer, which matters for Typed, where 0
    // discards the keystroke.
    virtual int HandleOwnEvent(PageEvent event, int code) = 0;

private:
    TFormWindow& form_;
    std::string name_;
};

class WebLabel final : public TLabel, public PageElement {
public:
    WebLabel(TFormWindow& form, const TControlLayout& layout);

    const std::string& Name() const override { return name_; }
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override;
    std::string Caption() const override { return caption_; }
    int HandleEvent(PageEvent event, int code) override;

private:
    std::string name_;
    std::string caption_;
    // Kept here because a label's element is a span, which has no disabled property to read back.
    bool enabled_;
};

class WebEdit final : public WebWinControl<TEdit> {
public:
    WebEdit(TFormWindow& form, const TControlLayout& layout);

    std::string Text() const override { return element_["value"].as<std::string>(); }
    void SetText(const std::string& text) override;

protected:
    int HandleOwnEvent(PageEvent event, int code) override;

private:
    std::optional<TTextAnnouncer> announcer_; // for a field that announces its texts
    // One slot is enough, since the announcer schedules no second task while one is waiting.
    std::function<void()> later_;             // the announcer's task, run on Later
};

class WebButton final : public WebWinControl<TButton> {
public:
    WebButton(TFormWindow& form, const TControlLayout& layout);

    std::string Caption() const override { return element_["textContent"].as<std::string>(); }

protected:
    int HandleOwnEvent(PageEvent event, int code) override;
};

} // namespace radix::toolkit
