/*
 * Keeps the controls of one form and drives the page through calls on the radixPage module object.
 * SetProperties comes first, because it creates the client area in which the controls are placed;
 * the Create methods then fill members_, FinishBuild takes the tab cycle and ShowDesigned reveals
 * the frame. Focus moves go through a control's SetFocus, so the shared TEntries decides whether
 * OnEnter runs.
 */
#include "toolkit/web/FormWindow.h"

#include "toolkit/Form.h"
#include "toolkit/shared/Entries.h"
#include "toolkit/shared/TabCycle.h"
#include "toolkit/web/WebControls.h"
#include "toolkit/web/WebMemo.h"

namespace radix::toolkit {

namespace {

// The frame around the client area, as a classic Windows frame draws it.
constexpr int BorderWidth = 4;
constexpr int TitleBarHeight = 26;

} // namespace

void TFormWindow::SetProperties(const TFormProperties& properties) {
    // The designed family is a Windows one; Liberation Sans has its metrics and Cyrillic.
    fontFamily_ =
        std::string("\"") + properties.FontName + "\", \"Liberation Sans\", Arial, sans-serif";
    // The designed bounds include the frame: 400 by 300 outside leaves a client area of 392 by
    // 266.
    const TBounds& outer = properties.Bounds;
    client_ = emscripten::val::module_property("radixPage")
                  .call<emscripten::val>("createFrame", std::string(properties.Caption),
                                         outer.Width, outer.Height, outer.Width - 2 * BorderWidth,
                                         outer.Height - 2 * BorderWidth - TitleBarHeight,
                                         fontFamily_, properties.Font.Height);
}

template <class Control>
Control& TFormWindow::Add(const TControlLayout& layout) {
    auto control = std::make_unique<Control>(*this, layout);
    Control& made = *control;
    // The element pointer leads into the heap object, so it stays valid when members_ grows and
    // moves its entries.
    members_.push_back(Member{std::move(control), &made.Element()});
    return made;
}

TLabel& TFormWindow::CreateLabel(const TControlLayout& layout) {
    return Add<WebLabel>(layout);
}

TEdit& TFormWindow::CreateEdit(const TControlLayout& layout) {
    return Add<WebEdit>(layout);
}

TButton& TFormWindow::CreateButton(const TControlLayout& layout) {
    return Add<WebButton>(layout);
}

TMemo& TFormWindow::CreateMemo(const TControlLayout& layout) {
    return Add<WebMemo>(layout);
}

emscripten::val* TFormWindow::ElementOf(const TControl& control) {
    for (Member& member : members_) {
        if (member.Control.get() == &control) {
            return member.Element;
        }
    }
    return nullptr;
}

void TFormWindow::BindKeys(const TFormKeys& keys) {
    const std::pair<const char*, TControl*> bindings[] = {{"Escape", keys.Escape}, {"F1", keys.F1}};
    for (const auto& [key, control] : bindings) {
        // A key without a control, or with one that is not in members_, is left unbound.
        if (emscripten::val* element = control != nullptr ? ElementOf(*control) : nullptr) {
            emscripten::val::module_property("radixPage")
                .call<void>("bindKey", client_, std::string(key), *element, control == keys.F1);
        }
    }
}

void TFormWindow::FinishBuild(std::span<TWinControl* const> tabCycle) {
    tabCycle_.assign(tabCycle.begin(), tabCycle.end());
    for (Member& member : members_) {
        // OnClick is tested once, so a handler bound after this call does not make its label
        // clickable here.
        if (dynamic_cast<TLabel*>(member.Control.get()) != nullptr && member.Control->OnClick) {
            emscripten::val::module_property("radixPage")
                .call<void>("makeClickable", *member.Element);
        }
    }
}

void TFormWindow::ShowDesigned(TWinControl* activeControl) {
    if (shown_) {
        if (TWinControl* entered = entries_.Entered()) {
            entered->SetFocus();
        }
        return;
    }
    // Set before the focus moves, because SetFocus runs OnEnter at once and a nested call must
    // take the branch above.
    shown_ = true;
    emscripten::val::module_property("radixPage").call<void>("showFrame", client_);
    // The first activation enters the form's active control.
    if (activeControl != nullptr) {
        activeControl->SetFocus();
    }
}

void TFormWindow::Hide() {
    // With the flag cleared, the next ShowDesigned shows the frame again and focuses the active
    // control it is given.
    shown_ = false;
    emscripten::val::module_property("radixPage").call<void>("hideFrame", client_);
}

void TFormWindow::TabFrom(const TWinControl& from, bool backwards) {
    TWinControl* next = NextInTabCycle(
        tabCycle_, &from, backwards, [](const TWinControl& control) { return control.Enabled(); });
    // Null means that no control of the cycle is enabled, and the focus stays where it is.
    if (next != nullptr) {
        next->SetFocus();
    }
}

std::unique_ptr<TNativeForm> CreateNativeForm(TEntries& entries) {
    return std::make_unique<TFormWindow>(entries);
}

TFormWindow& TForm::Window() const {
    // The unchecked cast relies on the native form being a TFormWindow, the one type
    // CreateNativeForm makes here.
    return static_cast<TFormWindow&>(NativeForm());
}

} // namespace radix::toolkit
