#include "Form.h"
#include "FormWindow.h"
#include "QtControls.h"

TForm::TForm() : window_(std::make_unique<TFormWindow>()) {}

TForm::~TForm() {
    window_->EndEntries();
}

void TForm::Show() {
    window_->ShowDesigned();
}

TWinControl* TForm::ActiveControl() const {
    return window_->Entered();
}

void TForm::SetProperties(const TFormProperties& properties) {
    window_->SetProperties(properties);
}

TLabel* TForm::AddLabel(const TControlSpec& spec) {
    auto* label = new QtLabel(*window_, spec);
    window_->AddControl(*label, *label, NoTabOrder);
    return label;
}

TEdit* TForm::AddEdit(const TControlSpec& spec) {
    auto* edit = new QtEdit(*window_, spec);
    window_->AddControl(*edit, *edit, spec.TabOrder);
    return edit;
}

TButton* TForm::AddButton(const TControlSpec& spec) {
    auto* button = new QtButton(*window_, spec);
    window_->AddControl(*button, *button, spec.TabOrder);
    return button;
}

void TForm::FinishBuild(const TFormProperties&) {
    window_->FinishBuild();
}
