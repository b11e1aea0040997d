#pragma once

#include "toolkit/shared/ToolkitOnly.h"

// What a back end implements for a form: its top-level window and native controls. The shared
// form (Form.h) builds the controls through it, keeps the entries and the tab order, and drives it.

#include "toolkit/FormDescription.h"

#include <memory>
#include <span>

namespace radix::toolkit {

class TControl;
class TEntries;
class TWinControl;

// The controls that keys click from anywhere in a form; null for a key that clicks none.
struct TFormKeys {
    TControl* Escape = nullptr;
    TControl* F1 = nullptr; // a screen reader tells F1 as this control's shortcut
};

class TNativeForm {
public:
    virtual ~TNativeForm() = default;

    // Creates the top-level window, still hidden, with the form's caption, font, place and size.
    virtual void SetProperties(const TFormProperties& properties) = 0;

    // Creates a native control at its layout, owned by the window. A focusable control reports
    // the focus arriving at it to the form's entries and moves its native focus when asked.
    virtual TLabel& CreateLabel(const TControlLayout& layout) = 0;
    virtual TEdit& CreateEdit(const TControlLayout& layout) = 0;
    virtual TButton& CreateButton(const TControlLayout& layout) = 0;
    virtual TMemo& CreateMemo(const TControlLayout& layout) = 0;

    // Once every control exists: the controls that Tab visits, in order; the scrolled extent.
    virtual void FinishBuild(std::span<TWinControl* const> tabCycle) = 0;

    // Once every control and its handlers exist: a key bound to an enabled control runs the
    // control's OnClick, as a click would, wherever the focus is in the form.
    virtual void BindKeys(const TFormKeys& keys) = 0;

    // Shows the window at its designed place and size and activates it; the first activation
    // enters the active control (none when null). A window already shown only comes to the front
    // and is activated, where it is.
    virtual void ShowDesigned(TWinControl* activeControl) = 0;

    // Hides the window; the platform activates another window of the program, if any.
    virtual void Hide() = 0;
    virtual bool Shown() const = 0;

protected:
    TNativeForm() = default;
    TNativeForm(const TNativeForm&) = default;
    TNativeForm& operator=(const TNativeForm&) = default;
};

// The back end's window of a form whose entries are kept in `entries`.
std::unique_ptr<TNativeForm> CreateNativeForm(TEntries& entries);

} // namespace radix::toolkit
