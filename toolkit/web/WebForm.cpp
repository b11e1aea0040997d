/*
 * Forwards a form's calls to its window and builds its controls. The Add methods share one
 * pattern: create the control, keep a plain pointer for the caller, then hand ownership to the
 * window.
 */
#include "Form.h"
#include "FormWindow.h"
#include "WebControls.h"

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
    auto label = std::make_unique<WebLabel>(*window_, layout);
    // Both views are taken before the move, which leaves label null; the control itself stays at
    // the same address.
    TLabel* made = label.get();
    PageElement& element = *label;
    // NoTabOrder keeps a label out of the Tab cycle, whatever its layout says.
    window_->AddControl(std::move(label), element, NoTabOrder);
    return made;
}

TEdit* TForm::AddEdit(const TControlLayout& layout) {
    auto edit = std::make_unique<WebEdit>(*window_, layout);
    TEdit* made = edit.get();
    PageElement& element = *edit;
    window_->AddControl(std::move(edit), element, layout.TabOrder);
    return made;
}

TButton* TForm::AddButton(const TControlLayout& layout) {
    auto button = std::make_unique<WebButton>(*window_, layout);
    TButton* made = button.get();
    PageElement& element = *button;
    window_->AddControl(std::move(button), element, layout.TabOrder);
    return made;
}

void TForm::FinishBuild(const TFormProperties&) {
    window_->FinishBuild();
}
