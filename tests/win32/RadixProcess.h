#pragma once

// Drives a running radix.exe from another process, the way a person would, through the window
// messages of its native controls: finds the window and its controls, types, clicks, reads the
// fields and the state of the keys, reads and answers the boxes.

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <windows.h>

struct BoxSeen {
    HWND Window;
    std::wstring Caption;
    std::wstring Text;
};

// A control as the form description gives it, at the designer's density; fonts are "MS Sans
// Serif".
struct DesignedControl {
    const char* Name;
    const wchar_t* Class;
    int Left;
    int Top;
    int Width;
    int Height;
    int FontHeight;
    bool Bold;
};

// Every control of the form.
std::span<const DesignedControl> DesignedControls();

class RadixProcess {
public:
    // Starts the program and waits until its window is shown.
    explicit RadixProcess(const std::wstring& program);
    ~RadixProcess();
    RadixProcess(const RadixProcess&) = delete;
    RadixProcess& operator=(const RadixProcess&) = delete;

    HWND Window() const { return window_; }
    DWORD ProcessId() const { return process_.dwProcessId; }
    // A control by its name in the form description ("Edit2", "Button17", "Label10"), found by
    // its class and its designed place in the window, scaled by the text height of the form's
    // font (13 on the designer's screen) where the screen has another density.
    HWND Control(const std::string& name) const;
    // Controls once found are known by their window from then on, wherever the form is
    // scrolled; a new text height forgets them.
    void SetTextHeight(int textHeight) {
        textHeight_ = textHeight;
        found_.clear();
    }
    // The rectangle that the form's controls cover, in the window's client coordinates.
    RECT FormPlace() const;
    int Scaled(int designed) const { return MulDiv(designed, textHeight_, 13); }
    // The name of the control that has the focus, or "" when none of the window has it.
    std::string FocusedControl() const;

    // Input, queued in order as the program would receive it.
    void Click(const std::string& name) const;
    // The mouse wheel turned with the pointer over a control, by whole notches (positive away
    // from the user), with Shift held or not.
    void TurnWheel(const std::string& name, int notches, bool shift) const;
    // The pointer moved to the left end of a control with no button held.
    void MoveMouseTo(const std::string& name) const;
    void Type(const std::string& name, const std::wstring& characters) const;
    // A key pressed and released on the control that has the focus.
    void PressKey(WORD virtualKey) const;
    // A key pressed and released with Shift held, through the system's input queue, so that the
    // program reads Shift as held down.
    void PressShiftedKey(WORD virtualKey) const;
    // The system menu's commands of the window (SC_MINIMIZE, SC_RESTORE).
    void SystemCommand(WPARAM command) const;
    void Resize(int width, int height) const;
    // Replaces a field's text without typing, as the paste command of its menu does.
    void Paste(const std::string& name, const std::wstring& text) const;

    std::wstring Text(const std::string& name) const;
    bool Enabled(const std::string& name) const;

    // Whether the program shows a tooltip, such as the balloon of a field that refused a
    // character.
    bool TipShown() const;

    // Another visible window of the program with this caption, or null.
    HWND ShownWindow(const std::wstring& caption) const;
    // The first child window of a class, or null.
    HWND ChildOfClass(HWND window, const wchar_t* className) const;

    // The box that the program shows, if any.
    std::optional<BoxSeen> OpenBox() const;
    void PressOk() const;

    // Closes the window as its close box does; the process's exit code, or nothing when it did
    // not end in time.
    std::optional<DWORD> Close();

private:
    HWND FindBox() const;

    PROCESS_INFORMATION process_{};
    HWND window_ = nullptr;
    int textHeight_ = 13;
    mutable std::map<std::string, HWND> found_;
};

// "MS Sans Serif" at a character height and weight, measured on this process's screen.
class FormFont {
public:
    FormFont(int height, bool bold);
    ~FormFont();
    FormFont(const FormFont&) = delete;
    FormFont& operator=(const FormFont&) = delete;

    TEXTMETRICW Metrics() const;
    // The size of one line of text: its characters' advance widths added up, by the height of
    // the font's line.
    SIZE TextSize(const std::wstring& text) const;

private:
    HFONT font_;
};

// The height of a text line in the form's font, "MS Sans Serif" of 11 px at 96 dpi, scaled to a
// density, as this process's screen draws it (13 at 96 dpi).
int FormTextHeightAt(int density);
// The same at the density of this process's screen.
int FormTextHeightHere();

// radix.exe of this build.
std::wstring BuiltProgram();

// Polls a condition until it holds or the time is up.
bool Eventually(const std::function<bool()>& condition, DWORD milliseconds = 5000);

// Polls a condition until it has held for a while without a break, or the time is up: a state
// read from outside may still change while the program works off what a step sent it (after a
// restore the focus passes through the main window on its way back to the field).
bool Settled(const std::function<bool()>& condition, DWORD milliseconds = 5000);

// The text of a window of another process.
std::wstring WindowTextOf(HWND window);
