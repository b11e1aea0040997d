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

TLabel* TForm::AddLabel(const TControlLayout& layout) {
    auto* label = new QtLabel(*window_, layout);
    window_->AddControl(*label, *label, NoTabOrder);
    return label;
}

TEdit* TForm::AddEdit(const TControlLayout& layout) {
    auto* edit = new QtEdit(*window_, layout);
    window_->AddControl(*edit, *edit, layout.TabOrder);
    return edit;
}

TButton* TForm::AddButton(const TControlLayout& layout) {
    auto* button = new QtButton(*window_, layout);
    window_->AddControl(*button, *button, layout.TabOrder);
    return button;
}

void TForm::FinishBuild(const TFormProperties&) {
    window_->FinishBuild();
}
