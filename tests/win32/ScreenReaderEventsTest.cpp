// What a screen reader hears of radix.exe as it works: the WinEvents that the program raises,
// received in another process through an out-of-context hook, as a screen reader receives them.

#include "tests/win32/AccessibleAnswers.h"
#include "tests/win32/RadixProcess.h"

#include <functional>
#include <gtest/gtest.h>
#include <map>
#include <oleacc.h>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

struct EventSeen {
    DWORD Event;
    HWND Window;
    // The accessible object's value, name, role and state when the event arrived, as the screen
    // reader reads them.
    std::wstring Value;
    DWORD Time;
    std::string Class;
    std::wstring Name = L"";
    LONG Role = 0;
    LONG State = 0;
    // A field's selection then, as EM_GETSEL tells it: first and one past the last character.
    std::pair<DWORD, DWORD> Selection = {0, 0};
};

// The events of a range of kinds that a process raises, while the hook lives. They arrive as
// messages to this thread, so they are only received while it waits in Receive.
class WinEvents {
public:
    WinEvents(DWORD first, DWORD last, DWORD processId) {
        receiving_ = this;
        hook_ = SetWinEventHook(first, last, nullptr, &WinEvents::Received, processId, 0,
                                WINEVENT_OUTOFCONTEXT);
    }
    WinEvents(DWORD event, DWORD processId) : WinEvents(event, event, processId) {}
    ~WinEvents() {
        if (hook_ != nullptr) {
            UnhookWinEvent(hook_);
        }
        receiving_ = nullptr;
    }
    WinEvents(const WinEvents&) = delete;
    WinEvents& operator=(const WinEvents&) = delete;

    bool Hooked() const { return hook_ != nullptr; }
    const std::vector<EventSeen>& Seen() const { return seen_; }

    // Receives events for a while.
    static void Receive(DWORD milliseconds) {
        const ULONGLONG deadline = GetTickCount64() + milliseconds;
        for (ULONGLONG now = GetTickCount64(); now < deadline; now = GetTickCount64()) {
            MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(deadline - now), QS_ALLINPUT,
                                        MWMO_INPUTAVAILABLE);
            MSG message;
            while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
                DispatchMessageW(&message);
            }
        }
    }
    // Receives events until the condition holds or the time is up.
    static bool ReceiveUntil(const std::function<bool()>& condition, DWORD milliseconds = 5000) {
        const ULONGLONG deadline = GetTickCount64() + milliseconds;
        while (!condition()) {
            if (GetTickCount64() > deadline) {
                return false;
            }
            Receive(10);
        }
        return true;
    }

private:
    static void CALLBACK Received(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG child,
                                  DWORD, DWORD time) {
        if (receiving_ == nullptr) {
            return;
        }
        char className[64] = "";
        GetClassNameA(window, className, 64);
        // Kept in the order of arrival: while the value is asked for, the events raised after
        // this one arrive, inside the call.
        std::vector<EventSeen>& seen = receiving_->seen_;
        const std::size_t index = seen.size();
        seen.push_back(EventSeen{event, window, L"", time, className});
        IAccessible* accessible = nullptr;
        VARIANT item;
        VariantInit(&item);
        if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                                static_cast<DWORD>(child), &accessible, &item))) {
            Read(*accessible, item, seen[index]);
            accessible->Release();
        }
        if (std::string_view(className) == "Edit") {
            DWORD_PTR selection = 0;
            if (SendMessageTimeoutW(window, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 1000, &selection)) {
                seen[index].Selection = {LOWORD(selection), HIWORD(selection)};
            }
        }
    }
    static void Read(IAccessible& accessible, VARIANT item, EventSeen& seen) {
        BSTR text = nullptr;
        if (accessible.get_accValue(item, &text) == S_OK) {
            seen.Value = Taken(text);
        }
        text = nullptr;
        if (accessible.get_accName(item, &text) == S_OK) {
            seen.Name = Taken(text);
        }
        VARIANT answer;
        VariantInit(&answer);
        if (SUCCEEDED(accessible.get_accRole(item, &answer)) && answer.vt == VT_I4) {
            seen.Role = answer.lVal;
        }
        VariantInit(&answer);
        if (SUCCEEDED(accessible.get_accState(item, &answer)) && answer.vt == VT_I4) {
            seen.State = answer.lVal;
        }
    }

    static inline WinEvents* receiving_ = nullptr;
    HWINEVENTHOOK hook_ = nullptr;
    std::vector<EventSeen> seen_;
};

// The time a step's handlers and what they post take at most, with a margin for a busy machine.
constexpr DWORD StepTime = 700;

// A step of input, as a person gives it.
struct Step {
    enum class TKind { Paste, Press, Key, TabTo, AnswerBox };
    TKind Kind;
    const char* Control = nullptr;
    const wchar_t* Pasted = nullptr;
    WORD VirtualKey = 0;
};

// A text pasted into a field.
Step Paste(const char* control, const wchar_t* text) {
    return Step{Step::TKind::Paste, control, text};
}
// A click on a control.
Step Press(const char* control) {
    return Step{Step::TKind::Press, control};
}
// A key pressed on the control that has the focus.
Step Key(WORD virtualKey) {
    return Step{Step::TKind::Key, nullptr, nullptr, virtualKey};
}
// Tab pressed until the control has the focus.
Step TabTo(const char* control) {
    return Step{Step::TKind::TabTo, control};
}
// OK pressed on the box that the steps before opened.
Step AnswerBox() {
    return Step{Step::TKind::AnswerBox};
}

void AnswerTheBox(const RadixProcess& radix) {
    ASSERT_TRUE(WinEvents::ReceiveUntil([&] { return radix.OpenBox().has_value(); }))
        << "no box to answer";
    radix.PressOk();
    ASSERT_TRUE(WinEvents::ReceiveUntil([&] { return !radix.OpenBox().has_value(); }));
}

void DoStep(const RadixProcess& radix, const Step& step) {
    switch (step.Kind) {
    case Step::TKind::Paste:
        radix.Paste(step.Control, step.Pasted);
        break;
    case Step::TKind::Press:
        radix.Click(step.Control);
        break;
    case Step::TKind::Key:
        radix.PressKey(step.VirtualKey);
        break;
    case Step::TKind::TabTo:
        for (int tabs = 0; tabs < 40 && radix.FocusedControl() != step.Control; ++tabs) {
            const std::string before = radix.FocusedControl();
            radix.PressKey(VK_TAB);
            WinEvents::ReceiveUntil([&] { return radix.FocusedControl() != before; });
        }
        ASSERT_EQ(radix.FocusedControl(), step.Control);
        break;
    case Step::TKind::AnswerBox:
        AnswerTheBox(radix);
        break;
    }
    WinEvents::Receive(StepTime);
}

// Does the steps, answering each box they open; the number of boxes.
int DoSteps(RadixProcess& radix, const std::vector<Step>& steps) {
    int boxes = 0;
    for (const Step& step : steps) {
        DoStep(radix, step);
        if (radix.OpenBox()) {
            ++boxes;
            AnswerTheBox(radix);
            WinEvents::Receive(StepTime);
        }
    }
    return boxes;
}

std::vector<Step> Conversion12Point5ToBase2() {
    return {Paste("Edit1", L"12,5"), Paste("Edit2", L"10"), Paste("Edit3", L"2"),
            Paste("Edit4", L"4"), Press("Button17")};
}

std::vector<Step> Then(std::vector<Step> first, const std::vector<Step>& next) {
    first.insert(first.end(), next.begin(), next.end());
    return first;
}

struct AnnouncementCase {
    const char* Name;
    std::vector<Step> Steps;
    int Boxes;
    std::wstring FinalResult;
    // The result field's text at each announcement, in order.
    std::vector<std::wstring> Announced;
};

void PrintTo(const AnnouncementCase& row, std::ostream* out) {
    *out << row.Name;
}

// 12,5 in base 10 is 8 + 4 + 1/2: 1100,1 in base 2.
const AnnouncementCase Announcements[] = {
    {"OneConversionEmptiesAndFillsTheResultOnce",
     Conversion12Point5ToBase2(),
     0,
     L"1100,1",
     {L"1100,1"}},
    {"EachConversionIsAnnounced",
     Then(Conversion12Point5ToBase2(), {Press("Button17")}),
     0,
     L"1100,1",
     {L"1100,1", L"1100,1"}},
    {"FiveEqualConversionsAreEachAnnounced",
     Then(Conversion12Point5ToBase2(),
          {Press("Button17"), Press("Button17"), Press("Button17"), Press("Button17")}),
     0,
     L"1100,1",
     {L"1100,1", L"1100,1", L"1100,1", L"1100,1", L"1100,1"}},
    {"WarningAfterAResultAnnouncesNothingMore",
     Then(Conversion12Point5ToBase2(), {Paste("Edit2", L""), Press("Edit1")}),
     1,
     L"1100,1",
     {L"1100,1"}},
    {"RefusedConversionAnnouncesNothing",
     Then(Conversion12Point5ToBase2(), {Paste("Edit3", L"17"), Press("Button17")}),
     1,
     L"1100,1",
     {L"1100,1"}},
    {"ClearFormAnnouncesNothing",
     Then(Conversion12Point5ToBase2(), {Press("Button21")}),
     0,
     L"",
     {L"1100,1"}},
};

class ScreenReaderHearsTheResult : public ::testing::TestWithParam<AnnouncementCase> {};

TEST_P(ScreenReaderHearsTheResult, AsTheLiveRegionOfTheResultField) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    {
        const AnnouncementCase& row = GetParam();
        RadixProcess radix(BuiltProgram());
        WinEvents liveRegion(EVENT_OBJECT_LIVEREGIONCHANGED, radix.ProcessId());
        ASSERT_TRUE(liveRegion.Hooked());
        EXPECT_EQ(DoSteps(radix, row.Steps), row.Boxes);
        EXPECT_EQ(radix.Text("Edit5"), row.FinalResult);
        std::vector<std::wstring> announced;
        for (const EventSeen& event : liveRegion.Seen()) {
            EXPECT_EQ(event.Window, radix.Control("Edit5"));
            announced.push_back(event.Value);
        }
        EXPECT_EQ(announced, row.Announced);
        EXPECT_EQ(radix.Close(), std::optional<DWORD>(0));
    }
    CoUninitialize();
}

INSTANTIATE_TEST_SUITE_P(Conversions, ScreenReaderHearsTheResult,
                         ::testing::ValuesIn(Announcements),
                         [](const ::testing::TestParamInfo<AnnouncementCase>& row) {
                             return std::string(row.param.Name);
                         });

// The windows that the events named, by the form's names for them, for a failure's message.
std::string Named(const RadixProcess& radix, const std::vector<EventSeen>& events) {
    std::string names;
    for (const EventSeen& event : events) {
        std::string name = event.Window == radix.Window()
                               ? "(the main window)"
                               : "(a window of class " + event.Class + ")";
        for (const DesignedControl& control : DesignedControls()) {
            if (radix.Control(control.Name) == event.Window) {
                name = control.Name;
            }
        }
        names += (names.empty() ? "" : ", ") + name + " at " + std::to_string(event.Time);
    }
    return names;
}

struct FocusedFieldCase {
    const char* Name;
    std::vector<Step> Before;
    // The steps whose events are heard.
    std::vector<Step> Heard;
    const char* Field;
    std::wstring FieldName;
    // The field's selection when its focus is told; none where the mouse puts the caret.
    std::optional<std::pair<DWORD, DWORD>> Selection;
};

void PrintTo(const FocusedFieldCase& row, std::ostream* out) {
    *out << row.Name;
}

const std::wstring SourceBaseName = L"Основание системы счисления исходного числа";
const std::wstring TargetBaseName = L"Основание системы счисления переведенного числа";

// After the conversion the focus is on the convert key; Tab from it goes to the result, from the
// clear key to the number. Tab selects a field's whole text: "1100,1" is 6 characters, "12,5" 4,
// "17" 2.
const FocusedFieldCase FocusedFields[] = {
    {"WarningBoxClosed",
     {Press("Edit1")},
     {AnswerBox()},
     "Edit2",
     SourceBaseName,
     std::pair<DWORD, DWORD>{0, 0}},
    {"ErrorBoxClosedAfterAResult",
     Then(Conversion12Point5ToBase2(), {Paste("Edit3", L"17"), Press("Button17")}),
     {AnswerBox()},
     "Edit3",
     TargetBaseName,
     std::pair<DWORD, DWORD>{0, 2}},
    {"TabIntoTheResult",
     Conversion12Point5ToBase2(),
     {Key(VK_TAB)},
     "Edit5",
     L"Переведённое число",
     std::pair<DWORD, DWORD>{0, 6}},
    {"TabIntoTheNumber",
     Then(Conversion12Point5ToBase2(), {TabTo("Button21")}),
     {Key(VK_TAB)},
     "Edit1",
     L"Число",
     std::pair<DWORD, DWORD>{0, 4}},
    {"ClickIntoAField",
     Conversion12Point5ToBase2(),
     {Press("Edit2")},
     "Edit2",
     SourceBaseName,
     std::nullopt},
    {"SpaceOnAKeypadKey",
     Then(Conversion12Point5ToBase2(), {TabTo("Button1")}),
     {Key(VK_SPACE)},
     "Edit1",
     L"Число",
     std::nullopt},
};

class ScreenReaderHearsTheFocusedField : public ::testing::TestWithParam<FocusedFieldCase> {};

// A screen reader tells a focus event only of an object that has the focus when it reads it:
// after the steps exactly one focus event of the form's controls is told, the last, on the field
// with its name and role, and no result is told again.
TEST_P(ScreenReaderHearsTheFocusedField, OnceWithItsNameAndRole) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    {
        const FocusedFieldCase& row = GetParam();
        RadixProcess radix(BuiltProgram());
        WinEvents events(EVENT_OBJECT_FOCUS, EVENT_OBJECT_LIVEREGIONCHANGED, radix.ProcessId());
        ASSERT_TRUE(events.Hooked());
        for (const Step& step : row.Before) {
            DoStep(radix, step);
        }
        const std::size_t before = events.Seen().size();
        for (const Step& step : row.Heard) {
            DoStep(radix, step);
        }
        EXPECT_TRUE(Settled([&] { return radix.FocusedControl() == row.Field; }));
        WinEvents::Receive(StepTime);
        std::vector<EventSeen> focus;
        std::vector<EventSeen> told;
        for (std::size_t index = before; index < events.Seen().size(); ++index) {
            const EventSeen& event = events.Seen()[index];
            EXPECT_NE(event.Event, static_cast<DWORD>(EVENT_OBJECT_LIVEREGIONCHANGED))
                << "a result told again: " << std::string(event.Value.begin(), event.Value.end());
            if (event.Event == EVENT_OBJECT_FOCUS && IsChild(radix.Window(), event.Window)) {
                focus.push_back(event);
                if ((event.State & STATE_SYSTEM_FOCUSED) != 0) {
                    told.push_back(event);
                }
            }
        }
        ASSERT_FALSE(focus.empty()) << "no focus event";
        EXPECT_EQ(focus.back().Window, radix.Control(row.Field))
            << "focus events: " << Named(radix, focus);
        ASSERT_EQ(told.size(), 1U) << "focus events told: " << Named(radix, told);
        EXPECT_EQ(told.front().Window, radix.Control(row.Field));
        EXPECT_EQ(told.front().Name, row.FieldName);
        EXPECT_EQ(told.front().Role, ROLE_SYSTEM_TEXT);
        if (row.Selection) {
            EXPECT_EQ(told.front().Selection, *row.Selection);
        }
        EXPECT_EQ(radix.Close(), std::optional<DWORD>(0));
    }
    CoUninitialize();
}

INSTANTIATE_TEST_SUITE_P(Steps, ScreenReaderHearsTheFocusedField,
                         ::testing::ValuesIn(FocusedFields),
                         [](const ::testing::TestParamInfo<FocusedFieldCase>& row) {
                             return std::string(row.param.Name);
                         });

struct BoxCase {
    const char* Name;
    std::vector<Step> Opening;
    std::wstring Caption;
};

void PrintTo(const BoxCase& row, std::ostream* out) {
    *out << row.Name;
}

const BoxCase Boxes[] = {
    {"WarningOfTheEmptySourceBase", {Press("Edit1")}, L"Warning"},
    {"ErrorOfTheTargetBase",
     Then(Conversion12Point5ToBase2(), {Paste("Edit3", L"17"), Press("Button17")}), L"Error"},
    {"Credits", {Press("Label10")}, L"Information"},
};

class ScreenReaderHearsABox : public ::testing::TestWithParam<BoxCase> {};

// A box is told once: its OK button takes the focus once, and no other focus, dialog or alert
// event goes out while it opens, so its text is read once, with it.
TEST_P(ScreenReaderHearsABox, OnceAsItOpens) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    {
        const BoxCase& row = GetParam();
        RadixProcess radix(BuiltProgram());
        WinEvents events(EVENT_SYSTEM_ALERT, EVENT_OBJECT_LIVEREGIONCHANGED, radix.ProcessId());
        ASSERT_TRUE(events.Hooked());
        const std::vector<Step> before(row.Opening.begin(), row.Opening.end() - 1);
        for (const Step& step : before) {
            DoStep(radix, step);
        }
        const std::size_t opening = events.Seen().size();
        DoStep(radix, row.Opening.back());
        std::optional<BoxSeen> box;
        ASSERT_TRUE(WinEvents::ReceiveUntil([&] { return (box = radix.OpenBox()).has_value(); }));
        EXPECT_EQ(box->Caption, row.Caption);
        WinEvents::Receive(StepTime);
        std::vector<EventSeen> told;
        std::map<DWORD, int> boxEvents;
        for (std::size_t index = opening; index < events.Seen().size(); ++index) {
            const EventSeen& event = events.Seen()[index];
            if (event.Event == EVENT_OBJECT_FOCUS && (event.State & STATE_SYSTEM_FOCUSED) != 0) {
                told.push_back(event);
            }
            if (event.Event == EVENT_SYSTEM_ALERT || event.Event == EVENT_SYSTEM_DIALOGSTART ||
                event.Event == EVENT_SYSTEM_FOREGROUND) {
                EXPECT_EQ(event.Window, box->Window);
                ++boxEvents[event.Event];
            }
        }
        // Wine raises none of these; Windows one of each kind at most.
        for (const auto& [kind, count] : boxEvents) {
            EXPECT_EQ(count, 1) << "event " << kind << " told more than once";
        }
        ASSERT_EQ(told.size(), 1U) << "focus events told: " << Named(radix, told);
        EXPECT_EQ(told.front().Window, GetDlgItem(box->Window, IDOK));
        EXPECT_EQ(told.front().Name, L"OK");
        EXPECT_EQ(told.front().Role, ROLE_SYSTEM_PUSHBUTTON);
        AnswerTheBox(radix);
        EXPECT_EQ(radix.Close(), std::optional<DWORD>(0));
    }
    CoUninitialize();
}

INSTANTIATE_TEST_SUITE_P(Boxes, ScreenReaderHearsABox, ::testing::ValuesIn(Boxes),
                         [](const ::testing::TestParamInfo<BoxCase>& row) {
                             return std::string(row.param.Name);
                         });

struct FocusCase {
    const char* Name;
    bool ByTab; // Tab from the source base round the cycle into the number; else a click on it
};

void PrintTo(const FocusCase& row, std::ostream* out) {
    *out << row.Name;
}

class ScreenReaderHearsTheFocus : public ::testing::TestWithParam<FocusCase> {};

// On an empty form, entering the number field warns that the source base is missing and puts
// the focus there.
TEST_P(ScreenReaderHearsTheFocus, LastOnTheSourceBaseAfterTheWarning) {
    CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    {
        RadixProcess radix(BuiltProgram());
        WinEvents focus(EVENT_OBJECT_FOCUS, radix.ProcessId());
        ASSERT_TRUE(focus.Hooked());
        if (GetParam().ByTab) {
            for (int tabs = 0; tabs < 10 && !radix.OpenBox(); ++tabs) {
                const std::string before = radix.FocusedControl();
                radix.PressKey(VK_TAB);
                WinEvents::ReceiveUntil([&] {
                    return radix.OpenBox().has_value() || radix.FocusedControl() != before;
                });
            }
        } else {
            radix.Click("Edit1");
        }
        std::optional<BoxSeen> box;
        ASSERT_TRUE(WinEvents::ReceiveUntil([&] { return (box = radix.OpenBox()).has_value(); }));
        EXPECT_EQ(box->Text, L"Вы не ввели основание системы счисления исходного числа!");
        const std::size_t beforeClosing = focus.Seen().size();
        radix.PressOk();
        ASSERT_TRUE(WinEvents::ReceiveUntil([&] { return !radix.OpenBox().has_value(); }));
        WinEvents::Receive(StepTime);
        EXPECT_EQ(radix.FocusedControl(), "Edit2");
        ASSERT_GT(focus.Seen().size(), beforeClosing) << "no focus event after the box";
        EXPECT_EQ(focus.Seen().back().Window, radix.Control("Edit2"))
            << "focus events: " << Named(radix, focus.Seen());
        EXPECT_EQ(radix.Close(), std::optional<DWORD>(0));
    }
    CoUninitialize();
}

INSTANTIATE_TEST_SUITE_P(Entries, ScreenReaderHearsTheFocus,
                         ::testing::Values(FocusCase{"ClickIntoTheNumber", false},
                                           FocusCase{"TabIntoTheNumber", true}),
                         [](const ::testing::TestParamInfo<FocusCase>& row) {
                             return std::string(row.param.Name);
                         });

} // namespace
