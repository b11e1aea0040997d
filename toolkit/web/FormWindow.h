#pragma once

#include "toolkit/Controls.h"
#include "toolkit/FormDescription.h"
#include "toolkit/platform/NativeForm.h"
#include "toolkit/shared/ToolkitOnly.h"

#include <emscripten/val.h>
#include <memory>
#include <string>
#include <vector>

namespace radix::toolkit {

class TEntries;

// A form on the page: a frame whose title bar shows the caption over a client area of the
// designed size, in which every control is placed.
class TFormWindow : public TNativeForm {
public:
    explicit TFormWindow(TEntries& entries) : entries_(entries) {}

    void SetProperties(const TFormProperties& properties) override;
    TLabel& CreateLabel(const TControlLayout& layout) override;
    TEdit& CreateEdit(const TControlLayout& layout) override;
    TButton& CreateButton(const TControlLayout& layout) override;
    TMemo& CreateMemo(const TControlLayout& layout) override;
    // Once every control and its handlers exist: a label with a click handler reads as a button.
    void FinishBuild(std::span<TWinControl* const> tabCycle) override;
    void BindKeys(const TFormKeys& keys) override;
    // A form shown again gives the focus back to the control it entered last, which is no entry.
    void ShowDesigned(TWinControl* activeControl) override;
    void Hide() override;
    bool Shown() const override { return shown_; }

    emscripten::val& Client() { return client_; }
    const std::string& FontFamily() const { return fontFamily_; }
    TEntries& Entries() const { return entries_; }

    // The Tab key in one of the form's controls: the next enabled control in tab order.
    void TabFrom(const TWinControl& from, bool backwards);

private:
    struct Member {
        std::unique_ptr<TControl> Control;
        emscripten::val* Element;
    };

    template <class Control>
    Control& Add(const TControlLayout& layout);
    emscripten::val* ElementOf(const TControl& control);

    TEntries& entries_;
    emscripten::val client_ = emscripten::val::undefined();
    std::string fontFamily_;
    std::vector<Member> members_;
    std::vector<TWinControl*> tabCycle_;
    bool shown_ = false;
};

} // namespace radix::toolkit
