/*
 * Keeps a copy of the last conversion's fields and result, and turns them into text only when the
 * window opens or is already visible.
 */
#include "window/WorkingWindow.h"

#include "window/ConversionWorking.h"
#include "window/WorkingForm.h"

TWorkingWindow::TWorkingWindow(radix::toolkit::TForm& owner) : owner_(owner) {}

// Defined here, where TWorkingForm is complete, because unique_ptr needs the whole type to delete
// it.
TWorkingWindow::~TWorkingWindow() = default;

void TWorkingWindow::Open() {
    if (!form_) {
        form_ = std::make_unique<TWorkingForm>(owner_);
    }
    ShowLast();
    form_->Show();
}

void TWorkingWindow::Converted(const radix::engine::ConvertFields& fields,
                               const std::string& result) {
    last_ = Conversion{fields, result};
    if (form_ && form_->Visible()) {
        ShowLast();
    }
}

void TWorkingWindow::Forget() {
    last_.reset();
    if (form_ && form_->Visible()) {
        ShowLast();
    }
}

// Needs form_ to be set: Open creates it first, the other callers test it.
void TWorkingWindow::ShowLast() {
    form_->WorkingMemo->SetText(last_ ? WorkingText(last_->Fields, last_->Result) : NoWorkingText);
}
