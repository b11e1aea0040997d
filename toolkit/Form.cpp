#include "toolkit/Form.h"

#include "toolkit/platform/NativeForm.h"
#include "toolkit/shared/Entries.h"
#include "toolkit/shared/TabCycle.h"

#include <string_view>
#include <vector>

namespace radix::toolkit {

struct TForm::TParts {
    TEntries Entries;
    // Destroyed before the entries, which its controls report to.
    std::unique_ptr<TNativeForm> Native = CreateNativeForm(Entries);
    std::vector<TTabStop> TabStops;
    TWinControl* ActiveControl = nullptr;
};

TForm::TForm() : parts_(std::make_unique<TParts>()) {}

TForm::~TForm() {
    parts_->Entries.End();
}

void TForm::Show() {
    parts_->Native->ShowDesigned(parts_->ActiveControl);
}

TWinControl* TForm::ActiveControl() const {
    return parts_->Entries.Entered();
}

void TForm::SetProperties(const TFormProperties& properties) {
    parts_->Native->SetProperties(properties);
}

TLabel* TForm::AddLabel(const TControlLayout& layout) {
    return &parts_->Native->CreateLabel(layout);
}

TEdit* TForm::AddEdit(const TControlLayout& layout) {
    TEdit& edit = parts_->Native->CreateEdit(layout);
    parts_->TabStops.push_back(TTabStop{&edit, layout.TabOrder});
    return &edit;
}

TButton* TForm::AddButton(const TControlLayout& layout) {
    TButton& button = parts_->Native->CreateButton(layout);
    parts_->TabStops.push_back(TTabStop{&button, layout.TabOrder});
    return &button;
}

void TForm::FinishBuild(const TFormProperties& properties) {
    for (const TTabStop& stop : parts_->TabStops) {
        if (properties.ActiveControl != nullptr &&
            stop.Control->Name() == std::string_view(properties.ActiveControl)) {
            parts_->ActiveControl = stop.Control;
        }
    }
    parts_->Native->FinishBuild(TabCycle(parts_->TabStops));
}

TNativeForm& TForm::NativeForm() const {
    return *parts_->Native;
}

} // namespace radix::toolkit
