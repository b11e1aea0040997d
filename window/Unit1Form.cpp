#include "Unit1Form.h"

#include "Unit1.h"

#include <array>

namespace {

using Row = TControlDescription<TForm1>;
using Events = TEventBindings<TForm1>;

constexpr TFontSpec FormFont{11, false};
constexpr TFontSpec Font13{13, false};
constexpr TFontSpec Font13Bold{13, true};
constexpr TFontSpec Font16{16, false};
constexpr TFontSpec Font20{20, false};
constexpr TFontSpec Font20Bold{20, true};

constexpr bool On = true;
constexpr bool Off = false;

Events Click(void (TForm1::*handler)(TObject*)) {
    return Events{.OnClick = handler};
}

Events Enter(void (TForm1::*handler)(TObject*)) {
    return Events{.OnEnter = handler};
}

Events Filtered(void (TForm1::*enter)(TObject*), void (TForm1::*keyPress)(TObject*, char&)) {
    return Events{.OnEnter = enter, .OnKeyPress = keyPress};
}

// Captions that a screen reader also tells of the fields beside them.
const char* const Label2Caption = "Основание системы счисления исходного числа";
const char* const Label3Caption = "Основание системы счисления переведенного числа";
const char* const Label4Caption = "Число знаков после запятой (точность)";
const char* const Label5Caption = "Переведённое число";
const char* const Label7Caption = "Число";
const char* const BaseRangeCaption = "Может быть от 2 до 16";

// Rows in creation order: field, name, {left, top, width, height}, caption, font, enabled,
// tab order, events, and what a screen reader tells of the control ({name, description}; the
// caption when left out). Labels size themselves to their captions; the sizes here are the
// designed ones.
// clang-format off
const std::array<Row, 36> Controls = {{
    {&TForm1::Label1, "Label1", {352, 32, 193, 16}, "Вводите числа с клавиатуры ", Font13, On, NoTabOrder, {}},
    {&TForm1::Label2, "Label2", {56, 32, 247, 13}, Label2Caption, FormFont, On, NoTabOrder, {}},
    {&TForm1::Label3, "Label3", {40, 152, 272, 13}, Label3Caption, FormFont, On, NoTabOrder, {}},
    {&TForm1::Label4, "Label4", {72, 216, 202, 13}, Label4Caption, FormFont, On, NoTabOrder, {}},
    {&TForm1::Label5, "Label5", {48, 368, 162, 20}, Label5Caption, Font16, On, NoTabOrder, {}},
    {&TForm1::Label6, "Label6", {352, 48, 190, 16}, "или с помощью панели внизу", Font13, On, NoTabOrder, {}},
    {&TForm1::Label7, "Label7", {40, 104, 32, 13}, Label7Caption, FormFont, On, NoTabOrder, {}},
    {&TForm1::Label8, "Label8", {112, 48, 115, 13}, BaseRangeCaption, FormFont, On, NoTabOrder, {}},
    {&TForm1::Label9, "Label9", {112, 168, 115, 13}, BaseRangeCaption, FormFont, On, NoTabOrder, {}},
    {&TForm1::Label10, "Label10", {584, 456, 28, 13}, "Radix", FormFont, On, NoTabOrder, Click(&TForm1::Label10Click), {"о программе", "Показывает, кто написал программу"}},
    {&TForm1::Edit1, "Edit1", {32, 120, 305, 28}, "", Font16, On, 0, Enter(&TForm1::Edit1Enter), {Label7Caption}},
    {&TForm1::Button1, "Button1", {424, 128, 41, 41}, "1", FormFont, On, 1, Click(&TForm1::Button1Click), {"цифра 1"}},
    {&TForm1::Button2, "Button2", {488, 128, 41, 41}, "2", FormFont, On, 2, Click(&TForm1::Button2Click), {"цифра 2"}},
    {&TForm1::Button3, "Button3", {544, 128, 41, 41}, "3", FormFont, On, 3, Click(&TForm1::Button3Click), {"цифра 3"}},
    {&TForm1::Button4, "Button4", {360, 176, 41, 41}, "4", FormFont, On, 4, Click(&TForm1::Button4Click), {"цифра 4"}},
    {&TForm1::Button5, "Button5", {424, 176, 41, 41}, "5", FormFont, On, 5, Click(&TForm1::Button5Click), {"цифра 5"}},
    {&TForm1::Button6, "Button6", {488, 176, 41, 41}, "6", FormFont, On, 6, Click(&TForm1::Button6Click), {"цифра 6"}},
    {&TForm1::Button7, "Button7", {544, 176, 41, 41}, "7", FormFont, On, 7, Click(&TForm1::Button7Click), {"цифра 7"}},
    {&TForm1::Button8, "Button8", {360, 224, 41, 41}, "8", FormFont, On, 8, Click(&TForm1::Button8Click), {"цифра 8"}},
    {&TForm1::Button9, "Button9", {424, 224, 41, 41}, "9", FormFont, On, 9, Click(&TForm1::Button9Click), {"цифра 9"}},
    {&TForm1::Button10, "Button10", {360, 128, 41, 41}, "0", FormFont, On, 10, Click(&TForm1::Button10Click), {"цифра 0"}},
    {&TForm1::Button11, "Button11", {360, 288, 41, 41}, "A", FormFont, Off, 11, Click(&TForm1::Button11Click), {"цифра A"}},
    {&TForm1::Button12, "Button12", {424, 288, 41, 41}, "B", FormFont, Off, 12, Click(&TForm1::Button12Click), {"цифра B"}},
    {&TForm1::Button13, "Button13", {488, 288, 41, 41}, "C", FormFont, Off, 13, Click(&TForm1::Button13Click), {"цифра C"}},
    {&TForm1::Button14, "Button14", {360, 336, 41, 41}, "D", FormFont, Off, 14, Click(&TForm1::Button14Click), {"цифра D"}},
    {&TForm1::Button15, "Button15", {424, 336, 41, 41}, "E", FormFont, Off, 15, Click(&TForm1::Button15Click), {"цифра E"}},
    {&TForm1::Button16, "Button16", {488, 336, 41, 41}, "F", FormFont, Off, 16, Click(&TForm1::Button16Click), {"цифра F"}},
    {&TForm1::Edit2, "Edit2", {112, 64, 121, 28}, "", Font16, On, 17, Filtered(&TForm1::Edit2Enter, &TForm1::Edit2KeyPress), {Label2Caption, BaseRangeCaption}},
    {&TForm1::Edit3, "Edit3", {112, 184, 121, 28}, "", Font16, On, 18, Filtered(&TForm1::Edit3Enter, &TForm1::Edit3KeyPress), {Label3Caption, BaseRangeCaption}},
    {&TForm1::Edit4, "Edit4", {112, 232, 121, 28}, "", Font16, On, 19, Filtered(&TForm1::Edit4Enter, &TForm1::Edit4KeyPress), {Label4Caption}},
    {&TForm1::Button17, "Button17", {104, 272, 137, 81}, "ПЕРЕВЕСТИ", Font13Bold, On, 20, Click(&TForm1::Button17Click), {"перевести"}},
    {&TForm1::Edit5, "Edit5", {32, 400, 425, 28}, "", Font16, Off, 21, Filtered(&TForm1::Edit5Enter, &TForm1::Edit5KeyPress), {Label5Caption, "Результат перевода, только для чтения"}},
    {&TForm1::Button18, "Button18", {360, 80, 41, 41}, "<", Font20, On, 22, Click(&TForm1::Button18Click), {"стереть последний символ"}},
    {&TForm1::Button19, "Button19", {424, 80, 41, 41}, "C", FormFont, On, 23, Click(&TForm1::Button19Click), {"очистить поле"}},
    {&TForm1::Button20, "Button20", {488, 224, 41, 41}, ",", Font20Bold, Off, 24, Click(&TForm1::Button20Click), {"запятая"}},
    {&TForm1::Button21, "Button21", {488, 392, 113, 41}, "Очистить форму", FormFont, On, 25, Click(&TForm1::Button21Click), {"очистить форму"}},
}};
// clang-format on

const TFormDescription<TForm1> Description{
    TFormProperties{
        .Caption = "Перевод из одной системы счисления в другую",
        .Bounds = {282, 137, 634, 513},
        .FontName = "MS Sans Serif",
        .Font = FormFont,
        .ActiveControl = "Edit2",
        .PixelsPerInch = 96,
        .TextHeight = 13,
    },
    Controls,
};

} // namespace

const TFormDescription<TForm1>& Form1Description() {
    return Description;
}
