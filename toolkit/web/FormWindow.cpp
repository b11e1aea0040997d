#include "FormWindow.h"

#include "Controls.h"
#include "Dispatch.h"
#include "PageElement.h"

#include <algorithm>

namespace {

// The frame around the client area, as a classic Windows frame draws it.
constexpr int BorderWidth = 4;
constexpr int TitleBarHeight = 26;

} // namespace

void TFormWindow::SetProperties(const TFormProperties& properties) {
    // The designed family is a Windows one; Liberation Sans has its metrics and Cyrillic.
    fontFamily_ =
        std::string("\"") + properties.FontName + "\", \"Liberation Sans\", Arial, sans-serif";
    activeControlName_ = properties.ActiveControl;
    const TBounds& outer = properties.Bounds;
    client_ = emscripten::val::module_property("radixPage")
                  .call<emscripten::val>("createFrame", std::string(properties.Caption),
                                         outer.Width, outer.Height, outer.Width - 2 * BorderWidth,
                                         outer.Height - 2 * BorderWidth - TitleBarHeight,
                                         fontFamily_, properties.Font.Height);
}

void TFormWindow::AddControl(std::unique_ptr<TControl> control, PageElement& element,
                             int tabOrder) {
    members_.push_back(Member{std::move(control), &element, tabOrder});
}

void TFormWindow::FinishBuild() {
    for (Member& member : members_) {
        if (dynamic_cast<TLabel*>(member.Control.get()) != nullptr && member.Control->OnClick) {
            emscripten::val::module_property("radixPage")
                .call<void>("makeClickable", member.Element->Element());
        }
    }
}

void TFormWindow::ShowDesigned() {
    emscripten::val::module_property("radixPage").call<void>("showFrame");
    // The first activation enters the form's active control.
    for (Member& member : members_) {
        auto* focusable = dynamic_cast<TWinControl*>(member.Control.get());
        if (focusable != nullptr && member.Control->Name() == activeControlName_) {
            MoveFocus(*focusable, *member.Element);
        }
    }
}

void TFormWindow::FocusArrived(TWinControl& control, PageElement& element, bool byPress) {
    if (entered_ != &control) {
        Enter(control, element, byPress);
    }
}

void TFormWindow::MoveFocus(TWinControl& control, PageElement& element) {
    const bool entry = entered_ != &control;
    // Recorded before the page moves the focus, so the focus-in it reports is no second entry.
    entered_ = &control;
    emscripten::val::module_property("radixPage").call<void>("focus", element.Element());
    if (entry) {
        Enter(control, element, false);
    }
}

void TFormWindow::TabFrom(const TWinControl& from, bool backwards) {
    std::vector<Member*> cycle;
    for (Member& member : members_) {
        if (member.TabOrder != NoTabOrder) {
            cycle.push_back(&member);
        }
    }
    std::sort(cycle.begin(), cycle.end(),
              [](const Member* a, const Member* b) { return a->TabOrder < b->TabOrder; });
    const auto at = std::find_if(cycle.begin(), cycle.end(),
                                 [&](const Member* m) { return m->Control.get() == &from; });
    if (at == cycle.end()) {
        return;
    }
    const std::size_t count = cycle.size();
    std::size_t index = static_cast<std::size_t>(at - cycle.begin());
    for (std::size_t step = 1; step < count; ++step) {
        index = backwards ? (index + count - 1) % count : (index + 1) % count;
        if (cycle[index]->Control->Enabled()) {
            MoveFocus(*static_cast<TWinControl*>(cycle[index]->Control.get()),
                      *cycle[index]->Element);
            return;
        }
    }
}

void TFormWindow::Enter(TWinControl& control, PageElement& element, bool byPress) {
    entered_ = &control;
    // An entry field entered in any way but a press selects its whole text.
    if (dynamic_cast<TEdit*>(&control) != nullptr && !byPress) {
        emscripten::val::module_property("radixPage").call<void>("select", element.Element());
    }
    DispatchEvent(control.OnEnter, control);
}
