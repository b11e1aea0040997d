// What a screen reader hears of radix.exe as it works: the WinEvents that the program raises,
// received in another process through an out-of-context hook, as a screen reader receives them.

#include "tests/win32/RadixProcess.h"

#include <functional>
#include <gtest/gtest.h>
#include <oleacc.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct EventSeen {
    HWND Window;
    // The accessible object's value when the event arrived, as the screen reader reads it.
    std::wstring Value;
    DWORD Time;
    std::string Class;
};

// The events of one kind that a process raises, while the hook lives. They arrive as messages to
// this thread, so they are only received while it waits in Receive.
class WinEvents {
public:
    WinEvents(DWORD event, DWORD processId) {
        receiving_ = this;
        hook_ = SetWinEventHook(event, event, nullptr, &WinEvents::Received, processId, 0,
                                WINEVENT_OUTOFCONTEXT);
    }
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
    static void CALLBACK Received(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD,
                                  DWORD time) {
        if (receiving_ == nullptr) {
            return;
        }
        char className[64] = "";
        GetClassNameA(window, className, 64);
        // Kept in the order of arrival: while the value is asked for, the events raised after
        // this one arrive, inside the call.
        std::vector<EventSeen>& seen = receiving_->seen_;
        const std::size_t index = seen.size();
        seen.push_back(EventSeen{window, L"", time, className});
        IAccessible* accessible = nullptr;
        VARIANT item;
        VariantInit(&item);
        if (SUCCEEDED(AccessibleObjectFromEvent(window, static_cast<DWORD>(object),
                                                static_cast<DWORD>(child), &accessible, &item))) {
            BSTR value = nullptr;
            if (accessible->get_accValue(item, &value) == S_OK && value != nullptr) {
                seen[index].Value.assign(value, SysStringLen(value));
            }
            SysFreeString(value);
            accessible->Release();
        }
    }

    static inline WinEvents* receiving_ = nullptr;
    HWINEVENTHOOK hook_ = nullptr;
    std::vector<EventSeen> seen_;
};

// The time a step's handlers and what they post take at most, with a margin for a busy machine.
constexpr DWORD StepTime = 700;

// A text pasted into a field, or (with no text) a press on a key.
struct Step {
    const char* Control;
    const wchar_t* Pasted;
};

Step Paste(const char* control, const wchar_t* text) {
    return Step{control, text};
}
Step Press(const char* key) {
    return Step{key, nullptr};
}

// Does the steps, answering each box they open; the number of boxes.
int DoSteps(RadixProcess& radix, const std::vector<Step>& steps) {
    int boxes = 0;
    for (const Step& step : steps) {
        if (step.Pasted != nullptr) {
            radix.Paste(step.Control, step.Pasted);
        } else {
            radix.Click(step.Control);
        }
        WinEvents::Receive(StepTime);
        if (radix.OpenBox()) {
            ++boxes;
            radix.PressOk();
            WinEvents::ReceiveUntil([&] { return !radix.OpenBox().has_value(); });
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
