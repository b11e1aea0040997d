/*
 * Lays out the window that shows the working, a memo above a close button, and hands the focus
 * back to the owner on closing. The text itself is put into WorkingMemo by TWorkingWindow.
 */
#include "window/WorkingForm.h"

#include "toolkit/FormDescription.h"

#include <array>

using namespace radix::toolkit;

namespace {

using Memo = TMemoRow<TWorkingForm>;
using Button = TButtonRow<TWorkingForm>;

constexpr TFontStyle FormFont{11, false};
constexpr TFontStyle TableFont{13, false};

// Serves as both the window's title and the memo's spoken name.
const char* const Caption = "Ход перевода";

// clang-format off
const std::array<TControlDescription<TWorkingForm>, 2> Controls = {{
    Memo{&TWorkingForm::WorkingMemo, {"WorkingMemo", {8, 8, 528, 368}, "", TableFont, true, 0, {Caption, "Как получен результат: по шагам, таблицами"}}},
    Button{&TWorkingForm::CloseButton, {"CloseButton", {448, 388, 88, 28}, "Закрыть", FormFont, true, 1, {"закрыть ход перевода"}}, {.OnClick = &TWorkingForm::CloseButtonClick}},
}};
// clang-format on

const TFormDescription<TWorkingForm> Description{
    TFormProperties{
        .Caption = Caption,
        .Bounds = {320, 160, 552, 460},
        .FontName = "MS Sans Serif",
        .Font = FormFont,
        .ActiveControl = "WorkingMemo",
        .PixelsPerInch = 96,
        .TextHeight = 13,
        .CancelControl = "CloseButton",
    },
    Controls,
};

} // namespace

// Build has to run here, because TWorkingWindow writes through WorkingMemo right after
// construction. The owner is kept by reference and must outlive this form.
TWorkingForm::TWorkingForm(TForm& owner) : owner_(owner) {
    Build(*this, Description);
}

void TWorkingForm::CloseButtonClick(TObject*) {
    Close();
    owner_.Show();
}
