/*
 * Joins the platform-neutral form to its native window, which creates, shows and hides the
 * controls, and keeps what every back end needs alike: the entered control, the tab stops and the
 * list of controls. Building has a fixed order: the properties, one Add call per control, then
 * FinishBuild, which resolves names and so needs every control to exist.
 */
#include "toolkit/Form.h"

#include "toolkit/platform/NativeForm.h"
#include "toolkit/shared/Entries.h"
#include "toolkit/shared/TabCycle.h"

#include <algorithm>
#include <vector>

namespace radix::toolkit {

struct TForm::TParts {
    // Must stay the first member, because the initializer of Native already uses it.
    TEntries Entries;
    // Destroyed before the entries, which its controls report to.
    std::unique_ptr<TNativeForm> Native = CreateNativeForm(Entries);
    std::vector<TTabStop> TabStops;
    std::vector<TControl*> Controls; // every control, in creation order
    // The control designed to be entered first, handed over by Show; the one entered last comes
    // from Entries.
    TWinControl* ActiveControl = nullptr;
};

TForm::TForm() : parts_(std::make_unique<TParts>()) {}

TForm::~TForm() {
    // Runs while the native window and its controls still exist; the parts are destroyed after
    // this body.
    parts_->Entries.End();
}

void TForm::Show() {
    parts_->Native->ShowDesigned(parts_->ActiveControl);
}

void TForm::Close() {
    parts_->Native->Hide();
}

bool TForm::Visible() const {
    return parts_->Native->Shown();
}

TWinControl* TForm::ActiveControl() const {
    return parts_->Entries.Entered();
}

void TForm::SetProperties(const TFormProperties& properties) {
    parts_->Native->SetProperties(properties);
}

TLabel* TForm::AddLabel(const TControlLayout& layout) {
    TLabel& label = parts_->Native->CreateLabel(layout);
    // A label takes no focus, so it is listed for Named but gets no tab stop.
    parts_->Controls.push_back(&label);
    return &label;
}

TEdit* TForm::AddEdit(const TControlLayout& layout) {
    TEdit& edit = parts_->Native->CreateEdit(layout);
    parts_->TabStops.push_back(TTabStop{&edit, layout.TabOrder});
    parts_->Controls.push_back(&edit);
    return &edit;
}

TButton* TForm::AddButton(const TControlLayout& layout) {
    TButton& button = parts_->Native->CreateButton(layout);
    parts_->TabStops.push_back(TTabStop{&button, layout.TabOrder});
    parts_->Controls.push_back(&button);
    return &button;
}

TMemo* TForm::AddMemo(const TControlLayout& layout) {
    TMemo& memo = parts_->Native->CreateMemo(layout);
    parts_->TabStops.push_back(TTabStop{&memo, layout.TabOrder});
    parts_->Controls.push_back(&memo);
    return &memo;
}

TControl* TForm::Named(const char* name) const {
    // Comparing a std::string with a null pointer is undefined, so an unset name ends here. If two
    // controls shared a name, the one created first would be found.
    if (name == nullptr) {
        return nullptr;
    }
    const auto found =
        std::find_if(parts_->Controls.begin(), parts_->Controls.end(),
                     [name](const TControl* control) { return control->Name() == name; });
    return found != parts_->Controls.end() ? *found : nullptr;
}

void TForm::FinishBuild(const TFormProperties& properties) {
    // The cast gives null for an unset or unknown name and for a label, which cannot take the
    // focus.
    parts_->ActiveControl = dynamic_cast<TWinControl*>(Named(properties.ActiveControl));
    parts_->Native->FinishBuild(TabCycle(parts_->TabStops));
    parts_->Native->BindKeys(
        TFormKeys{Named(properties.CancelControl), Named(properties.HelpControl)});
}

TNativeForm& TForm::NativeForm() const {
    return *parts_->Native;
}

} // namespace radix::toolkit
