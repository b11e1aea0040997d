#pragma once

#include "toolkit/FormDescription.h"
#include "toolkit/platform/NativeForm.h"
#include "toolkit/shared/ToolkitOnly.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>
#include <windows.h>

namespace radix::toolkit {

class TControl;
class TEntries;
class TWinControl;

// What the form needs to place a control again at another screen density: its designed place
// and size, its font, and whether it sizes itself to its caption.
struct ControlPlacement {
    TBounds Bounds;
    TFontStyle Font;
    bool FitsCaption;
    bool FixedPitch = false;
};

// A font by its designed height, weight and whether it is of fixed pitch.
using TFontKey = std::tuple<int, bool, bool>;

// The top-level window of a form and its controls as native child windows of it.
class TFormWindow : public TNativeForm {
public:
    explicit TFormWindow(TEntries& entries);
    ~TFormWindow() override;
    TFormWindow(const TFormWindow&) = delete;
    TFormWindow& operator=(const TFormWindow&) = delete;

    HWND Handle() const { return handle_; }
    TEntries& Entries() const { return entries_; }

    // Creates the window, still hidden, at its designed outer place and size, scaled for the
    // density of the monitor there.
    void SetProperties(const TFormProperties& properties) override;
    TLabel& CreateLabel(const TControlLayout& layout) override;
    TEdit& CreateEdit(const TControlLayout& layout) override;
    TButton& CreateButton(const TControlLayout& layout) override;
    TMemo& CreateMemo(const TControlLayout& layout) override;
    // Keeps the tab cycle and sets the scrolled extent once every control exists.
    void FinishBuild(std::span<TWinControl* const> tabCycle) override;
    void BindKeys(const TFormKeys& keys) override;
    void ShowDesigned(TWinControl* activeControl) override;
    // A form that does not end the application only hides when closed.
    void Hide() override { ShowWindow(handle_, SW_HIDE); }
    bool Shown() const override { return IsWindowVisible(handle_) != FALSE; }
    // The form's font family (or the system's fixed-pitch one) at a control's designed height
    // (scaled) and weight; the form keeps it.
    HFONT Font(const TFontStyle& style, bool fixedPitch = false);
    // A designed length in this screen's pixels: scaled by the ratio of the form font's text
    // height here to its height on the designer's screen.
    int Scaled(int designed) const { return MulDiv(designed, textHeight_, designedTextHeight_); }
    // Closing this window ends the message loop.
    void EndsApplication() { endsApplication_ = true; }

    // Counts the boxes that have disabled this window so far: a mouse press whose entry opened
    // one is spent, since the box took the button's release.
    unsigned ModalRuns() const { return modalRuns_; }

    // Runs a task once the handlers of the message being handled are done: a message posted to
    // the window runs the tasks queued until it arrives.
    void RunLater(std::function<void()> task);

    // The Tab key pressed in one of the form's controls: the next enabled control in tab order.
    void TabFrom(HWND from, bool backwards);

    // A key pressed in the form: false when it clicks no control, and goes to the control.
    bool PressKey(WPARAM virtualKey);

    // Scrolls as little as shows the whole control, or its top left part when it is larger than
    // the client area.
    void ScrollIntoView(HWND control);

    // The form window that holds a child window, or null.
    static TFormWindow* Holding(HWND window);
    // A visible form window of this thread, or null.
    static HWND VisibleOnThisThread();

private:
    struct Member {
        TControl* Control;
        HWND Handle;
        TWinControl* Focusable;
        ControlPlacement Layout;
    };

    // The window's own message that runs the tasks queued for later.
    static constexpr UINT RunQueuedMessage = WM_APP;

    // One step of a scroll bar's arrow, at the designer's density.
    static constexpr int LineStep = 8;

    template <class Control>
    Control& Add(const TControlLayout& layout);

    static BOOL CALLBACK KeepIfVisibleForm(HWND window, LPARAM found);
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam);
    void EnterActiveControl();
    void RunQueued();
    // The focus back to the control entered last, which is no entry.
    void GiveFocusBack();
    const Member* Find(HWND handle) const;
    // The scale for a screen density: the form font's text height there against the designed one.
    void MeasureScale(UINT density);
    // The window moved to a monitor of another density: fonts, places and sizes follow, and the
    // window takes the outer rectangle that the system suggests.
    void ChangeDensity(UINT density, const RECT& suggested);
    void PlaceControl(const Member& member);
    void UpdateExtent();
    void UpdateScrollBars();
    void Scroll(int bar, WORD request);
    // A scroll bar's position, kept inside its range, and the form scrolled to it.
    void ScrollBarTo(int bar, int position);
    // The wheel turned by a delta in WHEEL_DELTA units, positive towards the end of the bar.
    void Wheel(int bar, int delta);
    void ScrollTo(int x, int y);

    TEntries& entries_;
    HWND handle_ = nullptr;
    std::vector<std::unique_ptr<TControl>> controls_;
    std::vector<Member> members_;
    std::vector<TWinControl*> tabCycle_;
    TWinControl* activeControl_ = nullptr;
    std::vector<std::function<void()>> queued_;
    TFormKeys keys_;
    std::map<TFontKey, HFONT> fonts_;
    std::wstring fontName_;
    TFontStyle formFont_{};
    int designedDensity_ = USER_DEFAULT_SCREEN_DPI;
    int designedTextHeight_ = 1;
    int textHeight_ = 1;
    SIZE extent_{};
    POINT scrolled_{};
    // The part of the wheel's turn on each bar that has not scrolled a pixel yet.
    int wheelRest_[2] = {0, 0};
    // How often a modal box has disabled this window.
    unsigned modalRuns_ = 0;
    bool endsApplication_ = false;
};

// Registers the window class of the forms, with the application's icon MAINICON.
void RegisterFormClass();

} // namespace radix::toolkit
