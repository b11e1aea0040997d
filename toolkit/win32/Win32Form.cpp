/*
 * Builds the form's native controls and forwards its public calls to the one TFormWindow it owns.
 * A control is constructed against that window first, then handed to it with its handle, tab order
 * and designed placement. The caller gets back a plain pointer, while ownership stays with the
 * window.
 */
#include "Form.h"
#include "FormWindow.h"
#include "Win32Controls.h"

#include <memory>

namespace {

template <class Control>
Control* Add(TFormWindow& window, const TControlLayout& layout, int tabOrder) {
    constexpr bool fitsCaption = std::is_same_v<Control, Win32Label>;
    auto control = std::make_unique<Control>(window, layout);
    // Taken before the move below empties the unique_ptr; the call also reads the handle through
    // it.
    Control* created = control.get();
    TWinControl* focusable = nullptr;
    // For a control outside TWinControl the assignment is discarded, and the window receives null
    // as its focusable part.
    if constexpr (std::is_base_of_v<TWinControl, Control>) {
        focusable = created;
    }
    window.AddControl(std::move(control), created->Handle(), focusable, tabOrder,
                      TControlPlacement{layout.Bounds, layout.Font, fitsCaption});
    return created;
}

} // namespace

TForm::TForm() : window_(std::make_unique<TFormWindow>()) {}

TForm::~TForm() = default;

void TForm::Show() {
    window_->ShowDesigned();
}

TWinControl* TForm::ActiveControl() const {
    return window_->Entered();
}

void TForm::SetProperties(const TFormProperties& properties) {
    window_->SetProperties(properties);
}

TLabel* TForm::AddLabel(const TControlLayout& layout) {
    return Add<Win32Label>(*window_, layout, NoTabOrder);
}

TEdit* TForm::AddEdit(const TControlLayout& layout) {
    return Add<Win32Edit>(*window_, layout, layout.TabOrder);
}

TButton* TForm::AddButton(const TControlLayout& layout) {
    return Add<Win32Button>(*window_, layout, layout.TabOrder);
}

void TForm::FinishBuild(const TFormProperties&) {
    window_->FinishBuild();
}
