#include "window/Unit1.h"

#include "engine/ConvertPipeline.h"
#include "engine/NumberChecks.h"
#include "runtime/IntegerText.h"
#include "toolkit/MessageDlg.h"
#include "window/Unit1Form.h"

#include <algorithm>
#include <iterator>
#include <string>

// The handlers speak the form library's, the engine's and the run-time library's names, as the
// unit's design does.
using namespace radix::toolkit;
using namespace radix::engine;
using radix::runtime::StrToInt;

TForm1* Form1 = nullptr;
std::int32_t ActiveField = 0;

namespace {

const char* const CreditsText = "Radix: перевод чисел из одной системы счисления в другую.\n"
                                "\n"
                                "Написали: разработчики проекта Radix.\n"
                                "\n"
                                "Проверили: тестировщики проекта Radix.\n"
                                "\n"
                                "Помогли: все, кто присылал замечания, советы и примеры.\n"
                                "\n"
                                "Вдохновили: все, кто когда-либо переводил числа вручную.";

// The field that the keypad writes into, or null while no field has been entered.
TEdit* KeypadField(const TForm1& form) {
    switch (ActiveField) {
    case 1:
        return form.Edit1;
    case 2:
        return form.Edit2;
    case 3:
        return form.Edit3;
    case 4:
        return form.Edit4;
    default:
        return nullptr;
    }
}

// A digit key: appends its caption to the keypad's field and enters that field again.
void DigitKey(const TForm1& form, const TButton& key) {
    if (TEdit* field = KeypadField(form)) {
        field->SetText(field->Text() + key.Caption());
        field->SetFocus();
    }
}

// A letter key acts on the number field only.
void LetterKey(const TForm1& form, const TButton& key) {
    if (ActiveField == 1) {
        form.Edit1->SetText(form.Edit1->Text() + key.Caption());
        form.Edit1->SetFocus();
    }
}

// Texts are UTF-8: the last character may take several bytes.
std::string WithoutLastCharacter(std::string text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0u) == 0x80u) {
        text.pop_back();
    }
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}

// The state that entering Edit2, Edit3 or Edit4 gives the keys.
void IntegerFieldKeys(const TForm1& form) {
    for (TButton* key : {form.Button1, form.Button2, form.Button3, form.Button4, form.Button5,
                         form.Button6, form.Button7, form.Button8, form.Button9, form.Button10,
                         form.Button17, form.Button18, form.Button19}) {
        key->SetEnabled(true);
    }
    for (TButton* key : {form.Button11, form.Button12, form.Button13, form.Button14, form.Button15,
                         form.Button16, form.Button20}) {
        key->SetEnabled(false);
    }
}

// Base and precision fields take typed digits and backspace only.
void DigitsAndBackspaceOnly(char& key) {
    if ((key < '0' || key > '9') && key != '\b') {
        key = 0;
    }
}

// The entry fields of the convert command, in the order their defaults go in.
struct ConvertedField {
    TEdit* TForm1::*Edit;
    std::string ConvertFields::*Text;
};

constexpr ConvertedField ConvertedFields[] = {
    {&TForm1::Edit4, &ConvertFields::Precision},
    {&TForm1::Edit1, &ConvertFields::Number},
    {&TForm1::Edit2, &ConvertFields::SourceBase},
    {&TForm1::Edit3, &ConvertFields::TargetBase},
};

// The field that gets the focus after a refused conversion; every fault but None has one.
struct FaultField {
    ConvertFault Fault;
    TEdit* TForm1::*Edit;
};

constexpr FaultField FaultFields[] = {
    {ConvertFault::TargetBase, &TForm1::Edit3},
    {ConvertFault::Precision, &TForm1::Edit4},
    {ConvertFault::Number, &TForm1::Edit1},
};

TEdit* TForm1::*FieldAtFault(ConvertFault fault) {
    return std::find_if(std::begin(FaultFields), std::end(FaultFields),
                        [fault](const FaultField& row) { return row.Fault == fault; })
        ->Edit;
}

} // namespace

TForm1::TForm1() {
    Build(*this, Form1Description());
}

void TForm1::Button1Click(TObject*) {
    DigitKey(*this, *Button1);
}
void TForm1::Button2Click(TObject*) {
    DigitKey(*this, *Button2);
}
void TForm1::Button3Click(TObject*) {
    DigitKey(*this, *Button3);
}
void TForm1::Button4Click(TObject*) {
    DigitKey(*this, *Button4);
}
void TForm1::Button5Click(TObject*) {
    DigitKey(*this, *Button5);
}
void TForm1::Button6Click(TObject*) {
    DigitKey(*this, *Button6);
}
void TForm1::Button7Click(TObject*) {
    DigitKey(*this, *Button7);
}
void TForm1::Button8Click(TObject*) {
    DigitKey(*this, *Button8);
}
void TForm1::Button9Click(TObject*) {
    DigitKey(*this, *Button9);
}
void TForm1::Button10Click(TObject*) {
    DigitKey(*this, *Button10);
}
void TForm1::Button11Click(TObject*) {
    LetterKey(*this, *Button11);
}
void TForm1::Button12Click(TObject*) {
    LetterKey(*this, *Button12);
}
void TForm1::Button13Click(TObject*) {
    LetterKey(*this, *Button13);
}
void TForm1::Button14Click(TObject*) {
    LetterKey(*this, *Button14);
}
void TForm1::Button15Click(TObject*) {
    LetterKey(*this, *Button15);
}
void TForm1::Button16Click(TObject*) {
    LetterKey(*this, *Button16);
}

void TForm1::Button18Click(TObject*) {
    if (TEdit* field = KeypadField(*this)) {
        field->SetText(WithoutLastCharacter(field->Text()));
        field->SetFocus();
    }
}

void TForm1::Button19Click(TObject*) {
    if (TEdit* field = KeypadField(*this)) {
        field->SetText("");
        field->SetFocus();
    }
}

void TForm1::Button20Click(TObject*) {
    if (TEdit* field = KeypadField(*this)) {
        field->SetText(field->Text() + ",");
    }
}

void TForm1::Edit1Enter(TObject*) {
    ActiveField = 1;
    if (Edit2->Text().empty()) {
        MessageDlg("Вы не ввели основание системы счисления исходного числа!", mtWarning, {mbOK},
                   0);
        Edit2->SetFocus();
    } else {
        // A text that is no integer ends the rule here, with no key changed.
        // NOLINTNEXTLINE(readability-identifier-naming): the designed name of the source base
        const std::int32_t SourceBase = StrToInt(Edit2->Text());
        if (SourceBase < 2 || SourceBase > 16) {
            MessageDlg(WrongSourceBaseMessage, mtError, {mbOK}, 0);
            Edit2->SetText("");
            Edit2->SetFocus();
        } else {
            const std::pair<TButton*, std::int32_t> digitKeys[] = {
                {Button2, 2},   {Button3, 3},   {Button4, 4},   {Button5, 5},   {Button6, 6},
                {Button7, 7},   {Button8, 8},   {Button9, 9},   {Button11, 10}, {Button12, 11},
                {Button13, 12}, {Button14, 13}, {Button15, 14}, {Button16, 15},
            };
            for (const auto& [key, digitValue] : digitKeys) {
                key->SetEnabled(digitValue < SourceBase);
            }
        }
    }
    for (TButton* key : {Button20, Button17, Button18, Button19, Button10, Button1}) {
        key->SetEnabled(true);
    }
}

void TForm1::Edit2Enter(TObject*) {
    ActiveField = 2;
    IntegerFieldKeys(*this);
}

void TForm1::Edit3Enter(TObject*) {
    ActiveField = 3;
    IntegerFieldKeys(*this);
}

void TForm1::Edit4Enter(TObject*) {
    ActiveField = 4;
    IntegerFieldKeys(*this);
}

void TForm1::Edit5Enter(TObject*) {
    for (TButton* key : {Button1,  Button2,  Button3,  Button4,  Button5,  Button6,  Button7,
                         Button8,  Button9,  Button10, Button11, Button12, Button13, Button14,
                         Button15, Button16, Button17, Button18, Button19, Button20}) {
        key->SetEnabled(false);
    }
}

void TForm1::Edit2KeyPress(TObject*, char& Key) {
    DigitsAndBackspaceOnly(Key);
}

void TForm1::Edit3KeyPress(TObject*, char& Key) {
    DigitsAndBackspaceOnly(Key);
}

void TForm1::Edit4KeyPress(TObject*, char& Key) {
    DigitsAndBackspaceOnly(Key);
}

void TForm1::Edit5KeyPress(TObject*, char& Key) {
    Key = 0;
}

void TForm1::Button17Click(TObject*) {
    // Until this conversion gives a result there is none to explain.
    WorkingWindow.Forget();
    ConvertFields fields;
    for (const ConvertedField& field : ConvertedFields) {
        fields.*field.Text = (this->*field.Edit)->Text();
    }
    ApplyDefaults(fields);
    // The defaults go into the fields before anything can fail, and stay there.
    for (const ConvertedField& field : ConvertedFields) {
        if ((this->*field.Edit)->Text() != fields.*field.Text) {
            (this->*field.Edit)->SetText(fields.*field.Text);
        }
    }
    const ConvertOutcome outcome = ConvertDefaultedTexts(fields);
    if (outcome.Fault == ConvertFault::None) {
        // Emptied, then filled: the result is joined onto an empty field, as designed.
        Edit5->SetText("");
        Edit5->SetText(outcome.ResultText);
        WorkingWindow.Converted(fields, outcome.ResultText);
    } else {
        MessageDlg(FaultMessage(outcome.Fault), mtError, {mbOK}, 0);
        (this->*FieldAtFault(outcome.Fault))->SetFocus();
    }
    Edit5->SetEnabled(true);
}

void TForm1::Button21Click(TObject*) {
    for (TEdit* field : {Edit1, Edit2, Edit3, Edit4, Edit5}) {
        field->SetText("");
    }
    for (TButton* key : {Button2,  Button3,  Button4,  Button5,  Button6,  Button7,  Button8,
                         Button9,  Button11, Button12, Button13, Button14, Button15, Button16,
                         Button20, Button17, Button18, Button19, Button10, Button1}) {
        key->SetEnabled(true);
    }
    Edit5->SetEnabled(false);
    WorkingWindow.Forget();
}

void TForm1::Label10Click(TObject*) {
    MessageDlg(CreditsText, mtInformation, {mbOK}, 0);
}

void TForm1::Label11Click(TObject*) {
    WorkingWindow.Open();
}
