#pragma once

// Unit Unit1: the main window of the program.

#include "toolkit/Controls.h"
#include "toolkit/Form.h"
#include "window/WorkingWindow.h"

#include <cstdint>

// The unit's declarations name the form library's classes as its design does, unqualified.
using radix::toolkit::TButton;
using radix::toolkit::TEdit;
using radix::toolkit::TForm;
using radix::toolkit::TLabel;
using radix::toolkit::TObject;

class TForm1 : public TForm {
public:
    TForm1();

    TLabel* Label1 = nullptr;
    TLabel* Label2 = nullptr;
    TLabel* Label3 = nullptr;
    TLabel* Label4 = nullptr;
    TLabel* Label5 = nullptr;
    TEdit* Edit1 = nullptr;
    TButton* Button1 = nullptr;
    TButton* Button2 = nullptr;
    TButton* Button3 = nullptr;
    TButton* Button4 = nullptr;
    TButton* Button5 = nullptr;
    TButton* Button6 = nullptr;
    TButton* Button7 = nullptr;
    TButton* Button8 = nullptr;
    TButton* Button9 = nullptr;
    TButton* Button10 = nullptr;
    TButton* Button11 = nullptr;
    TButton* Button12 = nullptr;
    TButton* Button13 = nullptr;
    TButton* Button14 = nullptr;
    TButton* Button15 = nullptr;
    TButton* Button16 = nullptr;
    TEdit* Edit2 = nullptr;
    TEdit* Edit3 = nullptr;
    TEdit* Edit4 = nullptr;
    TButton* Button17 = nullptr;
    TEdit* Edit5 = nullptr;
    TButton* Button18 = nullptr;
    TButton* Button19 = nullptr;
    TLabel* Label6 = nullptr;
    TLabel* Label7 = nullptr;
    TLabel* Label8 = nullptr;
    TButton* Button20 = nullptr;
    TLabel* Label9 = nullptr;
    TButton* Button21 = nullptr;
    TLabel* Label10 = nullptr;
    // Beside the result field: opens the working of the last conversion (so does F1).
    TLabel* Label11 = nullptr;

    // The keypad keys.
    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
    void Button4Click(TObject* Sender);
    void Button5Click(TObject* Sender);
    void Button6Click(TObject* Sender);
    void Button7Click(TObject* Sender);
    void Button8Click(TObject* Sender);
    void Button9Click(TObject* Sender);
    void Button10Click(TObject* Sender);
    void Button11Click(TObject* Sender);
    void Button12Click(TObject* Sender);
    void Button13Click(TObject* Sender);
    void Button14Click(TObject* Sender);
    void Button15Click(TObject* Sender);
    void Button16Click(TObject* Sender);
    void Button18Click(TObject* Sender);
    void Button19Click(TObject* Sender);
    void Button20Click(TObject* Sender);
    // The entry rules of the fields.
    void Edit1Enter(TObject* Sender);
    void Edit2Enter(TObject* Sender);
    void Edit3Enter(TObject* Sender);
    void Edit4Enter(TObject* Sender);
    void Edit5Enter(TObject* Sender);
    // The key filters.
    void Edit2KeyPress(TObject* Sender, char& Key);
    void Edit3KeyPress(TObject* Sender, char& Key);
    void Edit4KeyPress(TObject* Sender, char& Key);
    void Edit5KeyPress(TObject* Sender, char& Key);
    // The convert command, the clear-form command and the credits box.
    void Button17Click(TObject* Sender);
    void Button21Click(TObject* Sender);
    void Label10Click(TObject* Sender);
    void Label11Click(TObject* Sender);

    // The working of the last conversion and its window.
    TWorkingWindow WorkingWindow{*this};
};

extern TForm1* Form1;

// The field that the keypad writes into: 1 to 4 for Edit1 to Edit4, 0 before any field was
// entered. Only the entry rules of Edit1 to Edit4 write it.
extern std::int32_t ActiveField;
