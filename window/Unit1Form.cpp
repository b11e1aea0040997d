/*
 * Describes the main window as constant data: a table of 37 control rows and a set of form
 * properties, which TForm1's constructor hands to Build. Each row pairs a member pointer of TForm1
 * with a layout and, where the control reacts, the handlers to attach, so the table itself is tied
 * to no form object. ActiveControl and HelpControl refer to controls by the name strings in the
 * rows, and the compiler does not check that they match. The captions of the digit and letter keys
 * are input as well as decoration, since their handlers append Caption() to a field.
 */
#include "window/Unit1Form.h"

#include "window/Unit1.h"

#include <array>

using namespace radix::toolkit;

namespace {

using Label = TLabelRow<TForm1>;
using Edit = TEditRow<TForm1>;
using Button = TButtonRow<TForm1>;

// The first value is the size, the second tells whether the font is bold. FormFont is the form's
// own font and is also named in the rows of most keys and labels, so a change here reaches both.
constexpr TFontStyle FormFont{11, false};
constexpr TFontStyle Font13{13, false};
constexpr TFontStyle Font13Bold{13, true};
// For the five edit fields and the caption of the result.
constexpr TFontStyle Font16{16, false};
// The two largest fonts go to keys that show a single small sign: "<" on Button18 and "," on
// Button20.
constexpr TFontStyle Font20{20, false};
constexpr TFontStyle Font20Bold{20, true};

// State at start. Off goes to Button11 to Button16, Button20 and Edit5. For the keys this equals
// what IntegerFieldKeys sets when Edit2 is entered, and Edit2 is the ActiveControl, so a change to
// one of the two needs the same change in the other. Edit5 stays off until Button17Click enables
// it, and Button21Click turns it off again.
constexpr bool On = true;
constexpr bool Off = false;

// Captions that a screen reader also tells of the fields beside them.
const char* const Label2Caption = "Основание системы счисления исходного числа";
// Shared by Label3 and the spoken name of Edit3, so the text on screen and the text read out
// cannot drift apart.
const char* const Label3Caption = "Основание системы счисления переведенного числа";
const char* const Label4Caption = "Число знаков после запятой (точность)";
const char* const Label5Caption = "Переведённое число";
// Names Edit1, which comes first in the tab order but is not the ActiveControl: while Edit2 is
// empty, Edit1Enter warns and sends the focus to Edit2, so the window starts there.
const char* const Label7Caption = "Число";
// Shown by Label8 and Label9 and told as the description of Edit2 and Edit3. It enforces nothing:
// Edit1Enter holds its own limits for the source base, and its key table ends at the digit value
// 15. Base 16 enables Button16 because 15 < 16, while base 2 disables Button2 because 2 < 2 is
// false.
const char* const BaseRangeCaption = "Может быть от 2 до 16";

// Rows in creation order, one kind of row for each class of control: field, then the layout
// {name, {left, top, width, height}, caption, font, enabled, tab order, and what a screen reader
// tells of the control ({name, description}; the caption when left out)}, then the handlers.
// Labels size themselves to their captions; the sizes here are the designed ones.
// clang-format off
const std::array<TControlDescription<TForm1>, 37> Controls = {{
    Label{&TForm1::Label1, {"Label1", {352, 32, 193, 16}, "Вводите числа с клавиатуры ", Font13, On, NoTabOrder}},
    Label{&TForm1::Label2, {"Label2", {56, 32, 247, 13}, Label2Caption, FormFont, On, NoTabOrder}},
    Label{&TForm1::Label3, {"Label3", {40, 152, 272, 13}, Label3Caption, FormFont, On, NoTabOrder}},
    Label{&TForm1::Label4, {"Label4", {72, 216, 202, 13}, Label4Caption, FormFont, On, NoTabOrder}},
    Label{&TForm1::Label5, {"Label5", {48, 368, 162, 20}, Label5Caption, Font16, On, NoTabOrder}},
    Label{&TForm1::Label6, {"Label6", {352, 48, 190, 16}, "или с помощью панели внизу", Font13, On, NoTabOrder}},
    Label{&TForm1::Label7, {"Label7", {40, 104, 32, 13}, Label7Caption, FormFont, On, NoTabOrder}},
    Label{&TForm1::Label8, {"Label8", {112, 48, 115, 13}, BaseRangeCaption, FormFont, On, NoTabOrder}},
    Label{&TForm1::Label9, {"Label9", {112, 168, 115, 13}, BaseRangeCaption, FormFont, On, NoTabOrder}},
    Label{&TForm1::Label10, {"Label10", {584, 456, 28, 13}, "Radix", FormFont, On, NoTabOrder, {"о программе", "Показывает, кто написал программу"}}, {.OnClick = &TForm1::Label10Click}},
    Edit{&TForm1::Edit1, {"Edit1", {32, 120, 305, 28}, "", Font16, On, 0, {Label7Caption}}, {.OnEnter = &TForm1::Edit1Enter}},
    Button{&TForm1::Button1, {"Button1", {424, 128, 41, 41}, "1", FormFont, On, 1, {"цифра 1"}}, {.OnClick = &TForm1::Button1Click}},
    Button{&TForm1::Button2, {"Button2", {488, 128, 41, 41}, "2", FormFont, On, 2, {"цифра 2"}}, {.OnClick = &TForm1::Button2Click}},
    Button{&TForm1::Button3, {"Button3", {544, 128, 41, 41}, "3", FormFont, On, 3, {"цифра 3"}}, {.OnClick = &TForm1::Button3Click}},
    Button{&TForm1::Button4, {"Button4", {360, 176, 41, 41}, "4", FormFont, On, 4, {"цифра 4"}}, {.OnClick = &TForm1::Button4Click}},
    Button{&TForm1::Button5, {"Button5", {424, 176, 41, 41}, "5", FormFont, On, 5, {"цифра 5"}}, {.OnClick = &TForm1::Button5Click}},
    Button{&TForm1::Button6, {"Button6", {488, 176, 41, 41}, "6", FormFont, On, 6, {"цифра 6"}}, {.OnClick = &TForm1::Button6Click}},
    Button{&TForm1::Button7, {"Button7", {544, 176, 41, 41}, "7", FormFont, On, 7, {"цифра 7"}}, {.OnClick = &TForm1::Button7Click}},
    Button{&TForm1::Button8, {"Button8", {360, 224, 41, 41}, "8", FormFont, On, 8, {"цифра 8"}}, {.OnClick = &TForm1::Button8Click}},
    Button{&TForm1::Button9, {"Button9", {424, 224, 41, 41}, "9", FormFont, On, 9, {"цифра 9"}}, {.OnClick = &TForm1::Button9Click}},
    Button{&TForm1::Button10, {"Button10", {360, 128, 41, 41}, "0", FormFont, On, 10, {"цифра 0"}}, {.OnClick = &TForm1::Button10Click}},
    Button{&TForm1::Button11, {"Button11", {360, 288, 41, 41}, "A", FormFont, Off, 11, {"цифра A"}}, {.OnClick = &TForm1::Button11Click}},
    Button{&TForm1::Button12, {"Button12", {424, 288, 41, 41}, "B", FormFont, Off, 12, {"цифра B"}}, {.OnClick = &TForm1::Button12Click}},
    Button{&TForm1::Button13, {"Button13", {488, 288, 41, 41}, "C", FormFont, Off, 13, {"цифра C"}}, {.OnClick = &TForm1::Button13Click}},
    Button{&TForm1::Button14, {"Button14", {360, 336, 41, 41}, "D", FormFont, Off, 14, {"цифра D"}}, {.OnClick = &TForm1::Button14Click}},
    Button{&TForm1::Button15, {"Button15", {424, 336, 41, 41}, "E", FormFont, Off, 15, {"цифра E"}}, {.OnClick = &TForm1::Button15Click}},
    Button{&TForm1::Button16, {"Button16", {488, 336, 41, 41}, "F", FormFont, Off, 16, {"цифра F"}}, {.OnClick = &TForm1::Button16Click}},
    Edit{&TForm1::Edit2, {"Edit2", {112, 64, 121, 28}, "", Font16, On, 17, {Label2Caption, BaseRangeCaption}}, {.OnEnter = &TForm1::Edit2Enter, .OnKeyPress = &TForm1::Edit2KeyPress}},
    Edit{&TForm1::Edit3, {"Edit3", {112, 184, 121, 28}, "", Font16, On, 18, {Label3Caption, BaseRangeCaption}}, {.OnEnter = &TForm1::Edit3Enter, .OnKeyPress = &TForm1::Edit3KeyPress}},
    Edit{&TForm1::Edit4, {"Edit4", {112, 232, 121, 28}, "", Font16, On, 19, {Label4Caption}}, {.OnEnter = &TForm1::Edit4Enter, .OnKeyPress = &TForm1::Edit4KeyPress}},
    Button{&TForm1::Button17, {"Button17", {104, 272, 137, 81}, "ПЕРЕВЕСТИ", Font13Bold, On, 20, {"перевести"}}, {.OnClick = &TForm1::Button17Click}},
    Edit{&TForm1::Edit5, {"Edit5", {32, 400, 425, 28}, "", Font16, Off, 21, {Label5Caption, "Результат перевода, только для чтения", true, true}}, {.OnEnter = &TForm1::Edit5Enter, .OnKeyPress = &TForm1::Edit5KeyPress}},
    Button{&TForm1::Button18, {"Button18", {360, 80, 41, 41}, "<", Font20, On, 22, {"стереть последний символ"}}, {.OnClick = &TForm1::Button18Click}},
    Button{&TForm1::Button19, {"Button19", {424, 80, 41, 41}, "C", FormFont, On, 23, {"очистить поле"}}, {.OnClick = &TForm1::Button19Click}},
    Button{&TForm1::Button20, {"Button20", {488, 224, 41, 41}, ",", Font20Bold, Off, 24, {"запятая"}}, {.OnClick = &TForm1::Button20Click}},
    Button{&TForm1::Button21, {"Button21", {488, 392, 113, 41}, "Очистить форму", FormFont, On, 25, {"очистить форму"}}, {.OnClick = &TForm1::Button21Click}},
    Label{&TForm1::Label11, {"Label11", {360, 382, 90, 13}, "Ход перевода (F1)", FormFont, On, NoTabOrder, {"ход перевода", "Показывает, как получен результат, по шагам"}}, {.OnClick = &TForm1::Label11Click}},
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
        .HelpControl = "Label11",
    },
    Controls,
};

} // namespace

// The reference is to a constant that lives as long as the program, so the caller has nothing to
// free. Handlers are kept as member pointers and get their object only when a form is built. A new
// row needs the count in the type of Controls raised too, or the array does not compile.
const TFormDescription<TForm1>& Form1Description() {
    return Description;
}
