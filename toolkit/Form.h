#pragma once

// A form: one top-level window whose controls it builds from a form description and owns.

#include "toolkit/Controls.h"
#include "toolkit/FormDescription.h"

#include <memory>
#include <type_traits>
#include <variant>

namespace radix::toolkit {

class TFormWindow; // the back end's window
class TNativeForm; // what the back end's window implements for the shared form

class TForm : public TObject {
public:
    TForm();
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // Shows the form at its designed place and size and activates it; its active control is
    // entered when the activation arrives.
    void Show();

    // Hides the form; Show brings it back. The form keeps its controls and their state.
    void Close();
    bool Visible() const;

    // The control the form entered last, or null before the first entry.
    TWinControl* ActiveControl() const;

    // The back end's window of the form.
    TFormWindow& Window() const;

protected:
    // Builds every control of the description, stores it in the form's field and binds its events
    // to the form's handlers.
    template <class Form>
    void Build(Form& self, const TFormDescription<Form>& description);

private:
    template <class Form, class Control, class Events>
    void BuildControl(Form& self, const TControlRow<Form, Control, Events>& row);

    void SetProperties(const TFormProperties& properties);
    TLabel* AddLabel(const TControlLayout& layout);
    TEdit* AddEdit(const TControlLayout& layout);
    TButton* AddButton(const TControlLayout& layout);
    TMemo* AddMemo(const TControlLayout& layout);
    // Sets the tab cycle, the scrolled extent, the active control and the keys that click a
    // control once every control exists.
    void FinishBuild(const TFormProperties& properties);

    TNativeForm& NativeForm() const;
    // The control of that name, or null (also for a null name).
    TControl* Named(const char* name) const;

    struct TParts; // the entries, the back end's window, the tab stops
    std::unique_ptr<TParts> parts_;
};

template <class Form>
void TForm::Build(Form& self, const TFormDescription<Form>& description) {
    static_assert(std::is_base_of_v<TForm, Form>);
    SetProperties(description.Properties);
    for (const TControlDescription<Form>& row : description.Controls) {
        std::visit([&](const auto& typed) { BuildControl(self, typed); }, row);
    }
    FinishBuild(description.Properties);
}

template <class Form, class Control, class Events>
void TForm::BuildControl(Form& self, const TControlRow<Form, Control, Events>& row) {
    Control* control = nullptr;
    if constexpr (std::is_same_v<Control, TLabel>) {
        control = AddLabel(row.Layout);
    } else if constexpr (std::is_same_v<Control, TEdit>) {
        control = AddEdit(row.Layout);
    } else if constexpr (std::is_same_v<Control, TButton>) {
        control = AddButton(row.Layout);
    } else {
        static_assert(std::is_same_v<Control, TMemo>);
        control = AddMemo(row.Layout);
    }
    self.*row.Field = control;
    const Events& events = row.Bindings;
    if constexpr (requires { events.OnClick; }) {
        if (auto handler = events.OnClick) {
            control->OnClick = [&self, handler](TObject* sender) { (self.*handler)(sender); };
        }
    }
    if constexpr (requires { events.OnEnter; }) {
        if (auto handler = events.OnEnter) {
            control->OnEnter = [&self, handler](TObject* sender) { (self.*handler)(sender); };
        }
    }
    if constexpr (requires { events.OnKeyPress; }) {
        if (auto handler = events.OnKeyPress) {
            control->OnKeyPress = [&self, handler](TObject* sender, char& key) {
                (self.*handler)(sender, key);
            };
        }
    }
}

} // namespace radix::toolkit
