#include "Form.h"
#include "FormWindow.h"
#include "QtControls.h"

#include <QGuiApplication>

namespace {

// A QLineEdit lays out its text once in the application's default font before it takes its own.
// While an edit is made, the default is the form's font, whose faces are loaded already: the
// default family would otherwise be loaded at start-up for that layout alone.
class FormFontAsDefault {
public:
    explicit FormFontAsDefault(const QFont& formFont) { QGuiApplication::setFont(formFont); }
    ~FormFontAsDefault() { QGuiApplication::setFont(saved_); }
    FormFontAsDefault(const FormFontAsDefault&) = delete;
    FormFontAsDefault& operator=(const FormFontAsDefault&) = delete;

private:
    const QFont saved_ = QGuiApplication::font();
};

} // namespace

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
    QtEdit* edit = nullptr;
    {
        const FormFontAsDefault formFont(window_->font());
        edit = new QtEdit(*window_, layout);
    }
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
