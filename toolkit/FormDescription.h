#pragma once

// The form description: the data from which a form builds itself and its controls. The window code
// writes it as a table with one row per control; no back end is involved.

#include <span>
#include <variant>

namespace radix::toolkit {

class TObject;
class TLabel;
class TEdit;
class TButton;
class TMemo;

// A character height in pixels ("MS Sans Serif" 8 pt at 96 dpi is 11 px) and the weight.
struct TFontStyle {
    int Height;
    bool Bold;
};

struct TBounds {
    int Left;
    int Top;
    int Width;
    int Height;
};

constexpr int NoTabOrder = -1;

// What a screen reader tells of a control. A null name leaves the back end's default, the
// control's caption; a null description adds nothing. A field that announces its texts has each
// text the program writes into it read out unasked, wherever the focus is (for a result). A
// read-only field is told as one: it takes no typed character.
struct TAccessibility {
    const char* Name = nullptr;
    const char* Description = nullptr;
    bool AnnouncesTexts = false;
    bool ReadOnly = false;
};

// A control's name, place and look: what a back end needs to create it. A label's bounds give its
// place; its size follows its caption.
struct TControlLayout {
    const char* Name;
    TBounds Bounds; // in client coordinates
    const char* Caption;
    TFontStyle Font;
    bool Enabled;
    int TabOrder; // NoTabOrder for controls outside the tab cycle
    TAccessibility Accessible = {};
};

// Handlers that each kind of control can raise; null leaves an event unbound. A row offers only
// the events of its control's class, so a handler bound to an event the control lacks does not
// compile.
template <class Form>
struct TLabelEvents {
    void (Form::*OnClick)(TObject* Sender) = nullptr;
};

template <class Form>
struct TEditEvents {
    void (Form::*OnClick)(TObject* Sender) = nullptr;
    void (Form::*OnEnter)(TObject* Sender) = nullptr;
    void (Form::*OnKeyPress)(TObject* Sender, char& Key) = nullptr;
};

template <class Form>
struct TButtonEvents {
    void (Form::*OnClick)(TObject* Sender) = nullptr;
    void (Form::*OnEnter)(TObject* Sender) = nullptr;
};

template <class Form>
struct TMemoEvents {
    void (Form::*OnEnter)(TObject* Sender) = nullptr;
};

// One control of a given class: the form's field that refers to it, its layout and its handlers.
template <class Form, class Control, class Events>
struct TControlRow {
    Control* Form::*Field;
    TControlLayout Layout;
    Events Bindings = {};
};

template <class Form>
using TLabelRow = TControlRow<Form, TLabel, TLabelEvents<Form>>;
template <class Form>
using TEditRow = TControlRow<Form, TEdit, TEditEvents<Form>>;
template <class Form>
using TButtonRow = TControlRow<Form, TButton, TButtonEvents<Form>>;
template <class Form>
using TMemoRow = TControlRow<Form, TMemo, TMemoEvents<Form>>;

template <class Form>
using TControlDescription =
    std::variant<TLabelRow<Form>, TEditRow<Form>, TButtonRow<Form>, TMemoRow<Form>>;

template <class Form>
const TControlLayout& LayoutOf(const TControlDescription<Form>& row) {
    return std::visit([](const auto& typed) -> const TControlLayout& { return typed.Layout; }, row);
}

// The form itself. Bounds are the outer place and size, frame included. The window can be resized
// and minimised but not maximised; it scrolls when its client area is smaller than its controls.
struct TFormProperties {
    const char* Caption;
    TBounds Bounds;
    const char* FontName;
    TFontStyle Font;
    const char* ActiveControl; // the control that has the focus when the form is first activated
    // The screen density and the height of "0" in the form's font on the designer's screen. Where
    // that text is higher or lower, the back end scales places, sizes and fonts by the ratio.
    int PixelsPerInch = 96;
    int TextHeight = 13;
    // Keys that click a control from anywhere in the form, by the control's name (null for
    // none): Esc the form's cancel button, F1 the control that opens the form's help, which a
    // screen reader tells with its shortcut.
    const char* CancelControl = nullptr;
    const char* HelpControl = nullptr;
};

template <class Form>
struct TFormDescription {
    TFormProperties Properties;
    std::span<const TControlDescription<Form>> Controls; // in creation order
};

} // namespace radix::toolkit
