// The working window of radix.exe, driven from another process: the ways in (a click on the label
// beside the result, F1, the label's default action through Active Accessibility), the working
// of each conversion and of none, its own tab order, and Esc.

#include "tests/win32/AccessibleAnswers.h"
#include "tests/win32/RadixProcess.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <oleacc.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

// FindWorking looks the window up by this caption, so a changed title makes every test here fail
// at the search.
const std::wstring WorkingCaption = L"Ход перевода";
// The text expected both before a first conversion and after a refused one.
const std::wstring NoWorking = L"Хода перевода нет: число не переведено.";

// Handles into the other process, filled by FindWorking. This side does not own them and destroys
// none; a null member means that the search for it failed.
struct Working {
    HWND Window = nullptr;
    HWND Text = nullptr;  // the multi-line EDIT
    HWND Close = nullptr; // the button
};

// Waits for the window and keeps the handle from the successful attempt, because the condition
// itself assigns it. The children are looked up only once their parent is known. When the wait
// runs out the result holds nulls instead of failing the test, so each caller has to check the
// handles it uses.
Working FindWorking(const RadixProcess& radix) {
    Working working;
    Eventually([&] { return (working.Window = radix.ShownWindow(WorkingCaption)) != nullptr; });
    if (working.Window != nullptr) {
        working.Text = radix.ChildOfClass(working.Window, L"Edit");
        working.Close = radix.ChildOfClass(working.Window, L"Button");
    }
    return working;
}

// UTF-8 for the failure message of a wide text. One UTF-16 unit needs at most 3 bytes (a surrogate
// pair needs 4 for its two), so the buffer cannot be too small; it is then cut to the count
// written. "Ход" reserves 9 bytes and keeps 6. An empty text gives an empty string.
std::string Narrow(const std::wstring& text) {
    std::string narrow(text.size() * 3, '\0');
    narrow.resize(static_cast<std::size_t>(
        WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), narrow.data(),
                            static_cast<int>(narrow.size()), nullptr, nullptr)));
    return narrow;
}

// GetFocus answers for the calling thread's own input queue, so the focus of another process is
// read through the thread that owns the main window. Null means that no window of that thread has
// the focus or that the call failed.
HWND FocusOf(const RadixProcess& radix) {
    GUITHREADINFO info{};
    // The call fails unless the structure's size is filled in beforehand.
    info.cbSize = sizeof info;
    DWORD thread = GetWindowThreadProcessId(radix.Window(), nullptr);
    return GetGUIThreadInfo(thread, &info) ? info.hwndFocus : nullptr;
}

// The working as the window shows it, its lines split at "\r\n" and each line into its words.
std::vector<std::vector<std::wstring>> Rows(const std::wstring& text) {
    std::vector<std::vector<std::wstring>> rows;
    std::wistringstream lines(text);
    for (std::wstring line; std::getline(lines, line);) {
        for (wchar_t& character : line) {
            // getline stops at '\n' and leaves the '\r' on the line; both it and the column bars
            // become blanks so that they cannot stick to a number or count as words. "12 │ 6 │
            // 0\r" gives the row 12, 6, 0.
            if (character == L'\r' || character == L'|' || character == L'│') {
                character = L' ';
            }
        }
        std::wistringstream words(line);
        std::vector<std::wstring> row;
        for (std::wstring word; words >> word;) {
            row.push_back(word);
        }
        // A blank line gives an empty row, which the search in HoldsInOrder simply passes over.
        rows.push_back(row);
    }
    return rows;
}

// True when the expected rows appear in this order, with any other rows between them, such as
// headings. A row matches only as a whole, word for word. Each search starts behind the previous
// match, so two equal expected rows need two rows in the text.
bool HoldsInOrder(const std::wstring& text,
                  const std::vector<std::vector<std::wstring>>& expected) {
    const auto rows = Rows(text);
    auto next = rows.begin();
    for (const auto& row : expected) {
        next = std::find(next, rows.end(), row);
        if (next == rows.end()) {
            return false;
        }
        ++next;
    }
    return true;
}

// Owns one reference to a window's accessible object. Object stays null when the window gives
// none, and the getters use it unchecked, so assert on it first. Copying is deleted because both
// copies would release the same reference. An instance must be gone before TearDown ends COM,
// which holds for locals of a test body.
struct Accessible {
    IAccessible* Object = nullptr;
    explicit Accessible(HWND window) {
        AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                   reinterpret_cast<void**>(&Object));
    }
    ~Accessible() {
        if (Object != nullptr) {
            Object->Release();
        }
    }
    Accessible(const Accessible&) = delete;
    Accessible& operator=(const Accessible&) = delete;

    // Compared with S_OK and not with SUCCEEDED: S_FALSE is a success code too, but means that
    // there is no string.
    std::wstring Name() const {
        BSTR text = nullptr;
        return Object->get_accName(Self(), &text) == S_OK ? Taken(text) : L"";
    }
    std::wstring Value() const {
        BSTR text = nullptr;
        return Object->get_accValue(Self(), &text) == S_OK ? Taken(text) : L"";
    }
    std::wstring Shortcut() const {
        BSTR text = nullptr;
        return Object->get_accKeyboardShortcut(Self(), &text) == S_OK ? Taken(text) : L"";
    }
    // A role may also arrive as a string; anything but a number gives 0, which equals none of the
    // roles expected here.
    LONG Role() const {
        VARIANT role;
        VariantInit(&role);
        return SUCCEEDED(Object->get_accRole(Self(), &role)) && role.vt == VT_I4 ? role.lVal : 0;
    }
    // The state is a set of bits, so tests mask it with &. A failure gives 0, in which no bit is
    // set.
    LONG State() const {
        VARIANT state;
        VariantInit(&state);
        return SUCCEEDED(Object->get_accState(Self(), &state)) && state.vt == VT_I4 ? state.lVal
                                                                                    : 0;
    }
};

class WorkingWindowTest : public ::testing::Test {
protected:
    // COM has to be running on this thread before a test makes an Accessible. The wait for Edit2
    // ensures that the program has reached its first focus before any key is sent; if it fails,
    // the test body is skipped and TearDown still runs.
    void SetUp() override {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        radix = std::make_unique<RadixProcess>(BuiltProgram());
        ASSERT_TRUE(Eventually([&] { return radix->FocusedControl() == "Edit2"; }));
    }
    void TearDown() override {
        radix.reset();
        CoUninitialize();
    }

    // Typed into the main form, which the click on its first field activates.
    void Convert(const wchar_t* number, const wchar_t* from, const wchar_t* to,
                 const wchar_t* precision) {
        // An open working window may be in front at this point.
        SetForegroundWindow(radix->Window());
        for (auto [field, text] : {std::pair{"Edit2", from}, std::pair{"Edit1", number},
                                   std::pair{"Edit3", to}, std::pair{"Edit4", precision}}) {
            radix->Click(field);
            // A click enters a field without selecting its text, so typing adds to what is there.
            // Uncleared, the second conversion of a test would add its 17 to the 2 left in Edit3.
            radix->Click("Button19"); // the keypad's clear-field key
            radix->Type(field, text);
        }
        radix->Click("Button17");
        // A failed ASSERT leaves just this helper; the calling test goes on to its own checks.
        ASSERT_TRUE(Settled([&] { return radix->Enabled("Edit5"); }));
    }

    // Uses EXPECT because ASSERT cannot return from a function with a result; callers therefore
    // assert on the handles they need. Waiting for the focus makes sure that a following Tab
    // starts from the text.
    Working OpenByF1() {
        radix->PressKey(VK_F1);
        Working working = FindWorking(*radix);
        EXPECT_NE(working.Window, nullptr);
        EXPECT_TRUE(Eventually([&] { return FocusOf(*radix) == working.Text; }));
        return working;
    }

    std::unique_ptr<RadixProcess> radix;
};

// Name becomes part of the test's name, so it must be unique and hold only letters and digits.
struct WayIn {
    const char* Name;
    std::function<void(RadixProcess&)> Open;
};

class WorkingWayInTest : public WorkingWindowTest, public ::testing::WithParamInterface<WayIn> {};

} // namespace

// Nothing has been converted yet, so each way in must show the window with the sentence that says
// so, and no message box.
TEST_P(WorkingWayInTest, OpensTheWindowWithTheFocusInTheWorking) {
    GetParam().Open(*radix);
    const Working working = FindWorking(*radix);
    ASSERT_NE(working.Window, nullptr);
    ASSERT_NE(working.Text, nullptr);
    EXPECT_TRUE(Eventually([&] { return FocusOf(*radix) == working.Text; }));
    EXPECT_EQ(WindowTextOf(working.Text), NoWorking);
    EXPECT_FALSE(radix->OpenBox().has_value());
    // The multi-line text scrolls both ways and takes no typing.
    const LONG style = GetWindowLongW(working.Text, GWL_STYLE);
    EXPECT_TRUE(style & ES_MULTILINE);
    EXPECT_TRUE(style & ES_READONLY);
    EXPECT_TRUE(style & WS_VSCROLL);
    EXPECT_TRUE(style & WS_HSCROLL);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WorkingWayInTest,
    ::testing::Values(WayIn{"ClickOnTheLabelBesideTheResult",
                            [](RadixProcess& radix) { radix.Click("Label11"); }},
                      WayIn{"F1InTheSourceBaseField",
                            [](RadixProcess& radix) { radix.PressKey(VK_F1); }},
                      WayIn{"DefaultActionOfTheLabelAsAScreenReaderPressesIt",
                            [](RadixProcess& radix) {
                                // The assertions return from this lambda alone. If one fails, the
                                // window stays closed and the test then also stops at its own null
                                // check.
                                Accessible label(radix.Control("Label11"));
                                ASSERT_NE(label.Object, nullptr);
                                ASSERT_EQ(label.Object->accDoDefaultAction(Self()), S_OK);
                            }}),
    [](const ::testing::TestParamInfo<WayIn>& row) { return std::string(row.param.Name); });

TEST_F(WorkingWindowTest, TheLabelIsAButtonWithItsShortcutAndTheWorkingAReadOnlyText) {
    {
        // The inner block releases the label's object before F1 opens the working.
        Accessible label(radix->Control("Label11"));
        ASSERT_NE(label.Object, nullptr);
        EXPECT_EQ(label.Role(), ROLE_SYSTEM_PUSHBUTTON);
        EXPECT_EQ(label.Name(), L"ход перевода");
        EXPECT_EQ(label.Shortcut(), L"F1");
    }
    const Working working = OpenByF1();
    ASSERT_NE(working.Text, nullptr);
    Accessible text(working.Text);
    ASSERT_NE(text.Object, nullptr);
    EXPECT_EQ(text.Role(), ROLE_SYSTEM_TEXT);
    EXPECT_EQ(text.Name(), L"Ход перевода");
    EXPECT_TRUE(text.State() & STATE_SYSTEM_READONLY);
    EXPECT_TRUE(text.State() & STATE_SYSTEM_FOCUSED);
    EXPECT_EQ(text.Value(), NoWorking);
    Accessible close(working.Close);
    EXPECT_EQ(close.Role(), ROLE_SYSTEM_PUSHBUTTON);
    EXPECT_EQ(close.Name(), L"закрыть ход перевода");
}

TEST_F(WorkingWindowTest, TheOpenWindowFollowsEachConversionAndShowsNoneForARefusedOne) {
    // Opened before the first conversion and not reopened afterwards, so the later checks prove
    // that the open window is updated in place.
    const Working working = OpenByF1();
    ASSERT_NE(working.Text, nullptr);
    // 12,5 from 10 to 2: 12 = 2*6 + 0, 6 = 2*3 + 0, 3 = 2*1 + 1, 1 = 2*0 + 1, read from the last
    // row up: 1100; 0,5 * 2 = 1,0 gives the digit 1 and the fraction ends.
    Convert(L"12,5", L"10", L"2", L"4");
    EXPECT_EQ(radix->Text("Edit5"), L"1100,1");
    EXPECT_TRUE(Eventually([&] {
        // The integer rows hold the number, its quotient by 2, then the remainder and the digit,
        // which are equal in base 2. The fraction row holds the fraction, its product with 2, the
        // digit split off and the fraction left.
        return HoldsInOrder(WindowTextOf(working.Text), {{L"12", L"6", L"0", L"0"},
                                                         {L"6", L"3", L"0", L"0"},
                                                         {L"3", L"1", L"1", L"1"},
                                                         {L"1", L"0", L"1", L"1"},
                                                         {L"0,5", L"1,0", L"1", L"0"}});
    })) << "the working shown:\n"
        << Narrow(WindowTextOf(working.Text));
    // A target base of 17 is refused: a box, and no working.
    Convert(L"12,5", L"10", L"17", L"4");
    ASSERT_TRUE(Eventually([&] { return radix->OpenBox().has_value(); }));
    radix->PressOk();
    EXPECT_TRUE(Eventually([&] { return WindowTextOf(working.Text) == NoWorking; }));
    // A refusal replaces the text but leaves the window open.
    EXPECT_TRUE(IsWindowVisible(working.Window));
}

TEST_F(WorkingWindowTest, TabStaysInTheWindowAndEscClosesIt) {
    Working working = OpenByF1();
    ASSERT_NE(working.Close, nullptr);
    radix->PressKey(VK_TAB);
    EXPECT_TRUE(Eventually([&] { return FocusOf(*radix) == working.Close; }));
    // The text and the button are the only two stops, so the second Tab wraps round to the text.
    radix->PressKey(VK_TAB);
    EXPECT_TRUE(Eventually([&] { return FocusOf(*radix) == working.Text; }));
    radix->PressKey(VK_ESCAPE);
    // IsWindowVisible is also false for a destroyed window, so this holds whether closing hides
    // the window or destroys it.
    EXPECT_TRUE(Eventually([&] { return !IsWindowVisible(working.Window); }));
    // Back in the main form, where the focus was, and Esc there closes nothing.
    EXPECT_TRUE(Settled([&] { return radix->FocusedControl() == "Edit2"; }));
    radix->PressKey(VK_ESCAPE);
    EXPECT_TRUE(Settled([&] { return IsWindowVisible(radix->Window()) != FALSE; }));
    EXPECT_FALSE(radix->OpenBox().has_value());
    // Opened again, from the button this time Esc closes it too.
    working = OpenByF1();
    radix->PressKey(VK_TAB);
    ASSERT_TRUE(Eventually([&] { return FocusOf(*radix) == working.Close; }));
    radix->PressKey(VK_ESCAPE);
    EXPECT_TRUE(Eventually([&] { return !IsWindowVisible(working.Window); }));
    EXPECT_EQ(radix->Close(), std::optional<DWORD>(0));
}
