#pragma once

// A form: one top-level window whose controls it builds from a form description and owns.

#include "Controls.h"
#include "FormDescription.h"

#include <memory>
#include <string>
#include <type_traits>

class TFormWindow; // the back end's window

// The parts of a control's description that the back end needs.
struct TControlSpec {
    const char* Name;
    TBounds Bounds;
    const char* Caption;
    TFontSpec Font;
    bool Enabled;
    int TabOrder;
    TAccessibility Accessible = {};
};

class TForm : public TObject {
public:
    TForm();
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // Shows the form at its designed place and size and activates it; its active control is
    // entered when the activation arrives.
    void Show();

    // The control the form entered last, or null before the first entry.
    TWinControl* ActiveControl() const;

    TFormWindow& Window() const { return *window_; }

protected:
    // Builds every control of the description, stores it in the form's field and binds its events
    // to the form's handlers.
    template <class Form>
    void Build(Form& self, const TFormDescription<Form>& description);

private:
    void SetProperties(const TFormProperties& properties);
    TLabel* AddLabel(const TControlSpec& spec);
    TEdit* AddEdit(const TControlSpec& spec);
    TButton* AddButton(const TControlSpec& spec);
    // Sets the tab cycle, the scrolled extent and the active control once every control exists.
    void FinishBuild(const TFormProperties& properties);

    std::unique_ptr<TFormWindow> window_;
};

template <class Form>
void TForm::Build(Form& self, const TFormDescription<Form>& description) {
    static_assert(std::is_base_of_v<TForm, Form>);
    SetProperties(description.Properties);
    for (const TControlDescription<Form>& row : description.Controls) {
        const TControlSpec spec{row.Name,    row.Bounds,   row.Caption,   row.Font,
                                row.Enabled, row.TabOrder, row.Accessible};
        TControl* control = std::visit(
            [&](auto field) -> TControl* {
                using Pointer = std::remove_reference_t<decltype(self.*field)>;
                Pointer created;
                if constexpr (std::is_same_v<Pointer, TLabel*>) {
                    created = AddLabel(spec);
                } else if constexpr (std::is_same_v<Pointer, TEdit*>) {
                    created = AddEdit(spec);
                } else {
                    created = AddButton(spec);
                }
                self.*field = created;
                return created;
            },
            row.Field);
        if (auto handler = row.Events.OnClick) {
            control->OnClick = [&self, handler](TObject* sender) { (self.*handler)(sender); };
        }
        if (auto handler = row.Events.OnEnter) {
            static_cast<TWinControl*>(control)->OnEnter = [&self, handler](TObject* sender) {
                (self.*handler)(sender);
            };
        }
        if (auto handler = row.Events.OnKeyPress) {
            static_cast<TEdit*>(control)->OnKeyPress =
                [&self, handler](TObject* sender, char& key) { (self.*handler)(sender, key); };
        }
    }
    FinishBuild(description.Properties);
}
