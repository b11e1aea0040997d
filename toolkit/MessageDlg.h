#pragma once

// Modal message boxes.

#include <initializer_list>
#include <string>

namespace radix::toolkit {

enum TMsgDlgType { mtWarning, mtError, mtInformation };

enum TMsgDlgBtn { mbOK };

// A set of buttons, written {mbOK}.
class TMsgDlgButtons {
public:
    TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
        for (TMsgDlgBtn button : buttons) {
            bits_ |= 1u << static_cast<unsigned>(button);
        }
    }
    bool Contains(TMsgDlgBtn button) const {
        return (bits_ & (1u << static_cast<unsigned>(button))) != 0;
    }

private:
    unsigned bits_ = 0;
};

constexpr int mrOk = 1;

// Shows a modal box and returns when it is closed: caption "Warning", "Error" or "Information" by
// kind, the kind's icon left of the text, the text word-wrapped at half the screen width, one "OK"
// that is both the default and the cancel button (Enter, Esc and the close box close the box),
// centred on the screen, no sound. Only mbOK is offered. When the box closes, the focus returns to
// the control that had it, without a new entry. Returns mrOk.
int MessageDlg(const std::string& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx);

} // namespace radix::toolkit
