#pragma once

#include "FormDescription.h"

#include <emscripten/val.h>
#include <memory>
#include <string>
#include <vector>

class PageElement;
class TControl;
class TWinControl;

// A form on the page: a frame whose title bar shows the caption over a client area of the
// designed size, in which every control is placed. It keeps the control the form entered last,
// which tells an entry from the focus coming back.
class TFormWindow {
public:
    void SetProperties(const TFormProperties& properties);
    emscripten::val& Client() { return client_; }
    const std::string& FontFamily() const { return fontFamily_; }

    // Takes ownership of a control whose element exists.
    void AddControl(std::unique_ptr<TControl> control, PageElement& element, int tabOrder);
    // Once every control and its handlers exist: a label with a click handler reads as a button.
    void FinishBuild();
    void ShowDesigned();

    TWinControl* Entered() const { return entered_; }

    // A focus-in that the page delivered: an entry unless it is the control entered last.
    void FocusArrived(TWinControl& control, PageElement& element, bool byPress);
    // A handler's SetFocus: the entry runs now, once the focus has moved.
    void MoveFocus(TWinControl& control, PageElement& element);
    // The Tab key in one of the form's controls: the next enabled control in tab order.
    void TabFrom(const TWinControl& from, bool backwards);

private:
    struct Member {
        std::unique_ptr<TControl> Control;
        PageElement* Element;
        int TabOrder;
    };

    void Enter(TWinControl& control, PageElement& element, bool byPress);

    emscripten::val client_ = emscripten::val::undefined();
    std::string fontFamily_;
    std::string activeControlName_;
    std::vector<Member> members_;
    TWinControl* entered_ = nullptr;
};
