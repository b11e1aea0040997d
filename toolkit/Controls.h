#pragma once

// The controls of a form, as the window code sees them. Every platform back end implements these
// classes; nothing here depends on one. Texts are UTF-8.

#include <functional>
#include <string>

namespace radix::toolkit {

class TObject {
public:
    virtual ~TObject() = default;
};

// Handlers receive the control that raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// The typed character as an 8-bit code: ASCII as itself, control keys as the codes they type
// (Backspace 8, Enter 13, Escape 27, Ctrl+A to Ctrl+Z 1 to 26), other letters in the Windows-1251
// code page ('?' when it has none). Setting Key to 0 discards the keystroke before the field sees
// it; setting it to another code types that character instead.
using TKeyPressEvent = std::function<void(TObject* Sender, char& Key)>;

class TControl : public TObject {
public:
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    // The name the form description gives the control ("Edit1").
    virtual const std::string& Name() const = 0;

    // A disabled control is drawn greyed and takes neither clicks nor the focus; the program can
    // still change its text.
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;

    // Runs on a mouse click (press and release on the control), and for a button also on Space or
    // Enter while it has the focus.
    TNotifyEvent OnClick;

protected:
    TControl() = default;
};

// A control that can take the focus.
class TWinControl : public TControl {
public:
    // Moves the focus to this control. When the focus arrives from another control, OnEnter runs
    // before SetFocus returns (an exception in it is shown in the exception box and SetFocus
    // returns normally). On the control the form entered last it changes nothing.
    virtual void SetFocus() = 0;

    // True when this is the control the form entered last, the one that has the focus whenever
    // the form is active.
    virtual bool Focused() const = 0;

    // Runs whenever the focus arrives from another control: mouse click, Tab, SetFocus, the form's
    // first activation. The focus coming back (a box closing, the form activated again, a popup
    // menu closing) is no entry.
    TNotifyEvent OnEnter;
};

// A one-line caption sized to its text; takes no focus.
class TLabel : public TControl {
public:
    virtual std::string Caption() const = 0;
};

// A single-line entry field without a length limit. Entering it in any way but a mouse click
// selects its whole text.
class TEdit : public TWinControl {
public:
    virtual std::string Text() const = 0;
    virtual void SetText(const std::string& text) = 0;

    // Sees typed characters only; Delete, the arrows, Home and End type nothing and pass.
    TKeyPressEvent OnKeyPress;
};

// A read-only text of several lines, scrolled both ways when it is larger than the control, in a
// fixed-pitch font so that the columns of a table line up. It takes the focus, so that the keyboard
// scrolls it and a screen reader reads it line by line; it takes no typed character.
class TMemo : public TWinControl {
public:
    virtual std::string Text() const = 0;
    // Lines end with '\n'; the text scrolls back to its start.
    virtual void SetText(const std::string& text) = 0;
};

// A push button; a click gives it the focus.
class TButton : public TWinControl {
public:
    virtual std::string Caption() const = 0;
};

} // namespace radix::toolkit
