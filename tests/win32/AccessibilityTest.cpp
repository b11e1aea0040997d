// What a screen reader reads of radix.exe through Microsoft Active Accessibility, asked from
// another process as one asks: AccessibleObjectFromWindow on each control's window.

#include "tests/win32/AccessibleAnswers.h"
#include "tests/win32/RadixProcess.h"

#include <gtest/gtest.h>
#include <memory>
#include <oleacc.h>
#include <ostream>
#include <string>

namespace {

// The answers of one accessible object. A property the object did not give stays empty or zero;
// Answered says only that the object itself was obtained.
struct Told {
    std::wstring Name;
    LONG Role;
    LONG State;
    std::wstring Value;
    bool Answered;
};

// Gets the object for the window's client area, then asks it for each property in turn. A property
// that fails is skipped and does not spoil the rest, so callers check Answered first and then
// compare the fields.
Told Ask(HWND window) {
    Told told{L"", 0, 0, L"", false};
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&object)))) {
        return told;
    }
    told.Answered = true;
    BSTR text = nullptr;
    // Compared with S_OK and not tested by SUCCEEDED, because S_FALSE is a success code that means
    // there is no name.
    if (object->get_accName(Self(), &text) == S_OK) {
        told.Name = Taken(text);
    }
    VARIANT role;
    VariantInit(&role);
    // A role may also come as a string, so the number is read only when the variant says it holds
    // one.
    if (SUCCEEDED(object->get_accRole(Self(), &role)) && role.vt == VT_I4) {
        told.Role = role.lVal;
    }
    VARIANT state;
    VariantInit(&state);
    if (SUCCEEDED(object->get_accState(Self(), &state)) && state.vt == VT_I4) {
        told.State = state.lVal;
    }
    // Taken has freed the name's string, and the variable still points at it until it is cleared
    // here.
    text = nullptr;
    if (object->get_accValue(Self(), &text) == S_OK) {
        told.Value = Taken(text);
    }
    // Gives back the reference that AccessibleObjectFromWindow handed over; the object must not be
    // used after this.
    object->Release();
    return told;
}

struct Expected {
    const char* Control;
    const wchar_t* Name;
    LONG Role;
    bool ReadOnly;
};

void PrintTo(const Expected& row, std::ostream* out) {
    *out << row.Control;
}

// The keys by what they do, the fields by their labels, the signature label as the button that
// shows who wrote the program.
const Expected Controls[] = {
    {"Button10", L"цифра 0", ROLE_SYSTEM_PUSHBUTTON, false},
    {"Button1", L"цифра 1", ROLE_SYSTEM_PUSHBUTTON, false},
    {"Button5", L"цифра 5", ROLE_SYSTEM_PUSHBUTTON, false},
    {"Button9", L"цифра 9", ROLE_SYSTEM_PUSHBUTTON, false},
    {"Button11", L"цифра A", ROLE_SYSTEM_PUSHBUTTON, false},
    {"Button13", L"цифра C", ROLE_SYSTEM_PUSHBUTTON, false},
    {"Button16", L"цифра F", ROLE_SYSTEM_PUSHBUTTON, false},
    {"Button17", L"перевести", ROLE_SYSTEM_PUSHBUTTON, false},
    {"Button18", L"стереть последний символ", ROLE_SYSTEM_PUSHBUTTON, false},
    {"Button19", L"очистить поле", ROLE_SYSTEM_PUSHBUTTON, false},
    {"Button20", L"запятая", ROLE_SYSTEM_PUSHBUTTON, false},
    {"Button21", L"очистить форму", ROLE_SYSTEM_PUSHBUTTON, false},
    {"Edit1", L"Число", ROLE_SYSTEM_TEXT, false},
    {"Edit2", L"Основание системы счисления исходного числа", ROLE_SYSTEM_TEXT, false},
    {"Edit3", L"Основание системы счисления переведенного числа", ROLE_SYSTEM_TEXT, false},
    {"Edit4", L"Число знаков после запятой (точность)", ROLE_SYSTEM_TEXT, false},
    {"Edit5", L"Переведённое число", ROLE_SYSTEM_TEXT, true},
    {"Label10", L"о программе", ROLE_SYSTEM_PUSHBUTTON, false},
    {"Label2", L"Основание системы счисления исходного числа", ROLE_SYSTEM_STATICTEXT, false},
    {"Label8", L"Может быть от 2 до 16", ROLE_SYSTEM_STATICTEXT, false},
};

// These tests only read from the program and change nothing in it, so a single process serves all
// the rows.
class ScreenReader : public ::testing::TestWithParam<Expected> {
public:
    static void SetUpTestSuite() {
        // COM has to be initialised on this thread before it asks for accessible objects; the
        // matching CoUninitialize is in TearDownTestSuite.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        radix_ = std::make_unique<RadixProcess>(BuiltProgram());
    }
    static void TearDownTestSuite() {
        // The pointer is null if starting the program threw, and then there is nothing to close.
        // Otherwise the program must end with exit code 0.
        if (radix_) {
            EXPECT_EQ(radix_->Close(), std::optional<DWORD>(0));
        }
        // Reset by hand because a static member would otherwise live on past CoUninitialize, until
        // the end of the test program.
        radix_.reset();
        CoUninitialize();
    }

protected:
    static std::unique_ptr<RadixProcess> radix_;
};

std::unique_ptr<RadixProcess> ScreenReader::radix_;

TEST_P(ScreenReader, ReadsTheControlsNameAndRole) {
    const Expected& row = GetParam();
    const Told told = Ask(radix_->Control(row.Control));
    // Without an object the fields hold only their defaults, and comparing them would bury the
    // real cause under further failures.
    ASSERT_TRUE(told.Answered) << "no accessible object";
    EXPECT_EQ(told.Name, row.Name);
    EXPECT_EQ(told.Role, row.Role);
    // The state is a set of flags, so only the read-only bit is singled out; whether the control
    // is focused or greyed does not matter here.
    EXPECT_EQ((told.State & STATE_SYSTEM_READONLY) != 0, row.ReadOnly);
}

INSTANTIATE_TEST_SUITE_P(Controls, ScreenReader, ::testing::ValuesIn(Controls),
                         [](const ::testing::TestParamInfo<Expected>& row) {
                             return std::string(row.param.Control);
                         });

struct BoxCase {
    const char* Name;
    const char* Opener;
    bool ByDefaultAction; // the screen reader's press instead of a click
    std::wstring Caption;
    std::wstring Text; // empty: the credits, whose wording is free
};

// The control's default action, as a screen reader's command to press it runs it.
bool DoDefaultAction(HWND window) {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&object)))) {
        return false;
    }
    // The result is kept so that the object can be released before returning, whether or not the
    // action succeeded.
    const bool done = object->accDoDefaultAction(Self()) == S_OK;
    object->Release();
    return done;
}

void PrintTo(const BoxCase& row, std::ostream* out) {
    *out << row.Name;
}

// Unlike ScreenReader, each row starts its own program, because it opens a box and must begin with
// none on the screen.
class ScreenReaderOnABox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(ScreenReaderOnABox, ReadsItAsAnAlertWithItsText) {
    // The inner block ends the life of the RadixProcess before CoUninitialize is called at the
    // bottom.
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    {
        RadixProcess radix(BuiltProgram());
        const BoxCase& row = GetParam();
        if (row.ByDefaultAction) {
            ASSERT_TRUE(DoDefaultAction(radix.Control(row.Opener)));
        } else {
            radix.Click(row.Opener);
        }
        std::optional<BoxSeen> box;
        // The box is opened by another process, some time after the click or the action returns,
        // so it is polled for. The lambda stores what it finds, and box may be dereferenced once
        // this passes.
        ASSERT_TRUE(Eventually([&] { return (box = radix.OpenBox()).has_value(); }));
        const Told told = Ask(box->Window);
        EXPECT_TRUE(told.Answered);
        EXPECT_EQ(told.Role, ROLE_SYSTEM_ALERT);
        EXPECT_EQ(told.Name, row.Caption);
        // For the credits the spoken text is compared with the text read from the box itself. Two
        // empty texts would also be equal, which the check after this rules out.
        EXPECT_EQ(told.Value, row.Text.empty() ? box->Text : row.Text);
        EXPECT_FALSE(told.Value.empty());
        radix.PressOk();
        // The box must be gone before Close, so that the main window is asked to close with no
        // modal box in front of it.
        EXPECT_TRUE(Eventually([&] { return !radix.OpenBox().has_value(); }));
        EXPECT_EQ(radix.Close(), std::optional<DWORD>(0));
    }
    CoUninitialize();
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ScreenReaderOnABox,
    ::testing::Values(BoxCase{"WarningOfTheEmptySourceBase", "Edit1", false, L"Warning",
                              L"Вы не ввели основание системы счисления исходного числа!"},
                      BoxCase{"Credits", "Label10", false, L"Information", L""},
                      BoxCase{"CreditsByTheDefaultActionOfLabel10", "Label10", true, L"Information",
                              L""}),
    [](const ::testing::TestParamInfo<BoxCase>& row) { return std::string(row.param.Name); });

} // namespace

namespace {

// One key as it should appear in base 10. NumberAfterPress is the whole text of Edit1 after a
// single press, empty for a greyed key because the field starts empty.
struct KeyCase {
    const char* Name;
    const char* Key;
    bool Greyed;
    std::wstring NumberAfterPress;
};

void PrintTo(const KeyCase& row, std::ostream* out) {
    *out << row.Name;
}

// The number field entered with source base 10: the digits 0-9 and the comma are there to
// press, A-F are greyed.
const KeyCase KeysInBase10[] = {
    {"GreyedLetterA", "Button11", true, L""},
    {"GreyedLetterF", "Button16", true, L""},
    {"DigitFive", "Button5", false, L"5"},
    {"Comma", "Button20", false, L","},
};

class ScreenReaderOnAKey : public ::testing::TestWithParam<KeyCase> {};

// A screen reader tells a key's state and offers its default action as the command to press it:
// a greyed key is unavailable, offers nothing to press and types nothing when pressed so.
TEST_P(ScreenReaderOnAKey, OffersToPressOnlyAKeyThatIsNotGreyed) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    {
        const KeyCase& row = GetParam();
        // A new program for each row, since a press that works leaves its character in the number
        // field.
        RadixProcess radix(BuiltProgram());
        // The base goes in before the number field is clicked: entering Edit1 with an empty base
        // opens a warning box.
        radix.Paste("Edit2", L"10");
        radix.Click("Edit1");
        // Another process updates the keys, so the test waits until 5 is enabled and A is greyed;
        // asking earlier could read the state from before the base took effect.
        ASSERT_TRUE(Settled([&] {
            return radix.FocusedControl() == "Edit1" && radix.Enabled("Button5") &&
                   !radix.Enabled("Button11");
        }));
        // Ask is not used because the same object has to give its state, name its action and then
        // be pressed.
        IAccessible* object = nullptr;
        ASSERT_TRUE(SUCCEEDED(
            AccessibleObjectFromWindow(radix.Control(row.Key), static_cast<DWORD>(OBJID_CLIENT),
                                       IID_IAccessible, reinterpret_cast<void**>(&object))));
        VARIANT state;
        VariantInit(&state);
        ASSERT_TRUE(SUCCEEDED(object->get_accState(Self(), &state)));
        ASSERT_EQ(state.vt, VT_I4);
        EXPECT_EQ((state.lVal & STATE_SYSTEM_UNAVAILABLE) != 0, row.Greyed);
        if (row.Greyed) {
            EXPECT_EQ(state.lVal & STATE_SYSTEM_FOCUSABLE, 0) << "a greyed key takes no focus";
        }
        BSTR action = nullptr;
        const HRESULT asked = object->get_accDefaultAction(Self(), &action);
        // The string is taken before the result is checked, so that it is freed in either case; a
        // null one gives an empty text.
        std::wstring offered = Taken(action);
        if (asked != S_OK) {
            offered.clear(); // no action
        }
        EXPECT_EQ(offered, row.Greyed ? L"" : L"Нажать");
        // Pressed last, after the state and the action were read, because the press may change the
        // window.
        const HRESULT pressed = object->accDoDefaultAction(Self());
        object->Release();
        // The call itself has to report the refusal: a screen reader must not be told that a
        // greyed key was pressed.
        EXPECT_EQ(pressed == S_OK, !row.Greyed);
        EXPECT_TRUE(Settled([&] { return radix.Text("Edit1") == row.NumberAfterPress; }));
        // Compares once more after the wait, so that a failure prints the text actually found in
        // the field.
        EXPECT_EQ(radix.Text("Edit1"), row.NumberAfterPress);
        // A press on a greyed key must be ignored silently, and a working key must not bring up a
        // warning either.
        EXPECT_FALSE(radix.OpenBox().has_value());
        EXPECT_EQ(radix.Close(), std::optional<DWORD>(0));
    }
    CoUninitialize();
}

INSTANTIATE_TEST_SUITE_P(Keys, ScreenReaderOnAKey, ::testing::ValuesIn(KeysInBase10),
                         [](const ::testing::TestParamInfo<KeyCase>& row) {
                             return std::string(row.param.Name);
                         });

} // namespace
