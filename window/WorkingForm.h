#pragma once

// The second window of the program: the working of the last conversion, step by step, in a
// text that scrolls, and a button that closes the window (so does Esc).

#include "toolkit/Controls.h"
#include "toolkit/Form.h"

#include <string>

class TWorkingForm : public radix::toolkit::TForm {
public:
    // The owner is the form that the focus goes back to when this one closes.
    explicit TWorkingForm(radix::toolkit::TForm& owner);

    radix::toolkit::TMemo* WorkingMemo = nullptr;
    radix::toolkit::TButton* CloseButton = nullptr;

    void CloseButtonClick(radix::toolkit::TObject* Sender);

private:
    radix::toolkit::TForm& owner_;
};
