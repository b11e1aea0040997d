#pragma once

// The form description: the data from which a form builds itself and its controls. The window code
// writes it as a table with one row per control; no back end is involved.

#include <span>
#include <variant>

class TObject;
class TLabel;
class TEdit;
class TButton;

// A character height in pixels ("MS Sans Serif" 8 pt at 96 dpi is 11 px).
struct TFontSpec {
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
// control's caption; a null description adds nothing.
struct TAccessibility {
    const char* Name = nullptr;
    const char* Description = nullptr;
};

// The form's field that refers to the control; its type gives the control's class.
template <class Form>
using TComponentField = std::variant<TLabel * Form::*, TEdit * Form::*, TButton * Form::*>;

// Handlers bound to the control's events; null leaves an event unbound.
template <class Form>
struct TEventBindings {
    void (Form::*OnClick)(TObject* Sender) = nullptr;
    void (Form::*OnEnter)(TObject* Sender) = nullptr;
    void (Form::*OnKeyPress)(TObject* Sender, char& Key) = nullptr;
};

// One control. A label's bounds give its place; its size follows its caption.
template <class Form>
struct TControlDescription {
    TComponentField<Form> Field;
    const char* Name;
    TBounds Bounds; // in client coordinates
    const char* Caption;
    TFontSpec Font;
    bool Enabled;
    int TabOrder; // NoTabOrder for controls outside the tab cycle
    TEventBindings<Form> Events;
    TAccessibility Accessible = {};
};

// The form itself. Bounds are the outer place and size, frame included. The window can be resized
// and minimised but not maximised; it scrolls when its client area is smaller than its controls.
struct TFormProperties {
    const char* Caption;
    TBounds Bounds;
    const char* FontName;
    TFontSpec Font;
    const char* ActiveControl; // the control that has the focus when the form is first activated
    // The screen density and the height of "0" in the form's font on the designer's screen. Where
    // that text is higher or lower, the back end scales places, sizes and fonts by the ratio.
    int PixelsPerInch = 96;
    int TextHeight = 13;
};

template <class Form>
struct TFormDescription {
    TFormProperties Properties;
    std::span<const TControlDescription<Form>> Controls; // in creation order
};
