// Scenarios of what the Windows program owes its platform (its frame, scrolling, the wheel, the
// tips, minimising), driven from outside through its native controls; what every back end shares
// is replayed from the scenario table (ScenarioTableTest.cpp).

#include "tests/win32/RadixProcess.h"
#include "tests/win32/ScenarioRun.h"

#include <array>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace {

// Input.
struct Click {
    std::string Control;
};
struct Type {
    std::string Control;
    std::wstring Characters;
};
struct MoveMouse {
    std::string Control;
};
struct Paste {
    std::string Control;
    std::wstring Text;
};
struct Key {
    WORD VirtualKey;
};
struct Minimise {};
struct Restore {};
struct Resize {
    int Width;
    int Height;
};
// The mouse wheel over a control, by notches (positive away from the user).
struct Wheel {
    std::string Control;
    int Notches;
    bool Shift;
};

// What must follow; each is waited for.
struct Texts {
    std::vector<std::pair<std::string, std::wstring>> Fields;
};
struct Focus {
    std::string Control;
};
struct Keys {
    std::vector<std::string> Enabled;
    std::vector<std::string> Disabled;
};
// The caret alone: nothing selected.
struct NothingSelected {
    std::string Control;
};
// A box with this caption and text (any text when none is given); it is then answered with OK.
struct Box {
    std::wstring Caption;
    std::optional<std::wstring> Text;
};
struct ScrollBars {
    bool Horizontal;
    bool Vertical;
};
// Where the form stands in the client area along each axis: its first controls at their
// designed place (left 32, top 32), or its last ones at the far edge of the client area. The
// driver knows each control by its window from then on, wherever it is scrolled to.
enum class Edge { Start, End };
struct FormScrolled {
    Edge Horizontal;
    Edge Vertical;
};
// The whole control inside the client area.
struct InView {
    std::string Control;
};
// No tooltip: a refused character shows no balloon.
struct NoTip {};
struct DesignedWindow {};
// Labels size themselves to their captions: in the designed font they have the designed size.
struct DesignedLabels {};

using Step = std::variant<Click, MoveMouse, Type, Paste, Key, Minimise, Restore, Resize, Wheel,
                          Texts, Focus, Keys, NothingSelected, Box, NoTip, ScrollBars, FormScrolled,
                          InView, DesignedWindow, DesignedLabels>;

struct Scenario {
    const char* Name;
    std::vector<Step> Steps;
};

void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.Name;
}

const std::vector<Scenario> Scenarios{
    {"DesignedWindowAndLabels", {DesignedWindow{}, DesignedLabels{}}},
    // The press that the box interrupted is spent: moving the pointer then selects nothing.
    {"PressThatABoxInterruptedIsSpent",
     {Click{"Button21"}, Keys{{"Button20"}, {}}, Click{"Button20"}, Paste{"Edit1", L"12345678"},
      Click{"Edit1"}, Box{L"radix", L"',' is not a valid integer value."}, Focus{"Edit1"},
      MoveMouse{"Edit1"}, NothingSelected{"Edit1"}}},
    {"RefusedCharactersShowNoTip", {Type{"Edit2", L"1a,5ж-"}, Texts{{{"Edit2", L"15"}}}, NoTip{}}},
    // With the source base emptied after the entry into Edit1, a second entry would warn.
    {"MinimisedAndRestoredTheFocusComesBackWithoutEntry",
     {Type{"Edit2", L"8"}, Click{"Edit1"}, Focus{"Edit1"}, Paste{"Edit2", L""}, Minimise{},
      Restore{}, Focus{"Edit1"}, Keys{{"Button2", "Button7"}, {"Button8", "Button9"}}}},
    {"ScrollBarsWhenTheWindowIsSmallerThanItsControls",
     {ScrollBars{false, false}, Resize{400, 300}, ScrollBars{true, true}, Resize{700, 560},
      ScrollBars{false, false}, Focus{"Edit2"}}},
    {"MouseWheelScrollsAndShiftWheelScrollsSideways",
     {FormScrolled{Edge::Start, Edge::Start}, Resize{400, 300}, ScrollBars{true, true},
      Wheel{"Edit2", -20, false}, FormScrolled{Edge::Start, Edge::End}, Wheel{"Edit5", 20, false},
      FormScrolled{Edge::Start, Edge::Start}, Wheel{"Edit2", -20, true},
      FormScrolled{Edge::End, Edge::Start}, Wheel{"Button1", 20, true},
      FormScrolled{Edge::Start, Edge::Start}, Focus{"Edit2"}}},
    {"TabScrollsTheFocusedControlIntoView",
     {FormScrolled{Edge::Start, Edge::Start},
      Type{"Edit2", L"10"},
      Resize{400, 300},
      Key{VK_TAB},
      Focus{"Edit3"},
      Key{VK_TAB},
      Focus{"Edit4"},
      Key{VK_TAB},
      Focus{"Button17"},
      InView{"Button17"},
      Key{VK_TAB},
      Focus{"Button18"},
      InView{"Button18"},
      Key{VK_TAB},
      Focus{"Button19"},
      InView{"Button19"},
      Key{VK_TAB},
      Focus{"Button21"},
      InView{"Button21"},
      Key{VK_TAB},
      Focus{"Edit1"},
      InView{"Edit1"}}},
};

class Driver {
public:
    explicit Driver(RadixProcess& radix) : radix_(radix) {}

    void operator()(const Click& step) { radix_.Click(step.Control); }
    void operator()(const MoveMouse& step) { radix_.MoveMouseTo(step.Control); }
    void operator()(const Type& step) { radix_.Type(step.Control, step.Characters); }
    void operator()(const Paste& step) { radix_.Paste(step.Control, step.Text); }
    void operator()(const Key& step) { radix_.PressKey(step.VirtualKey); }
    void operator()(const Minimise&) {
        radix_.SystemCommand(SC_MINIMIZE);
        EXPECT_TRUE(Eventually([&] { return IsIconic(radix_.Window()) != FALSE; }));
    }
    void operator()(const Restore&) {
        radix_.SystemCommand(SC_RESTORE);
        EXPECT_TRUE(Eventually([&] { return IsIconic(radix_.Window()) == FALSE; }));
    }
    void operator()(const Resize& step) { radix_.Resize(step.Width, step.Height); }
    void operator()(const Wheel& step) { radix_.TurnWheel(step.Control, step.Notches, step.Shift); }
    void operator()(const FormScrolled& step) {
        const auto edges = [&] {
            RECT client;
            GetClientRect(radix_.Window(), &client);
            const RECT form = radix_.FormPlace();
            const bool horizontal =
                step.Horizontal == Edge::Start ? form.left == 32 : form.right == client.right;
            const bool vertical =
                step.Vertical == Edge::Start ? form.top == 32 : form.bottom == client.bottom;
            return std::pair{horizontal, vertical};
        };
        Await([&] { return edges() == std::pair{true, true}; });
        const RECT form = radix_.FormPlace();
        EXPECT_TRUE(edges().first) << "the form reaches x " << form.left << " to " << form.right;
        EXPECT_TRUE(edges().second) << "the form reaches y " << form.top << " to " << form.bottom;
    }
    void operator()(const InView& step) {
        const auto inView = [&] {
            RECT client;
            GetClientRect(radix_.Window(), &client);
            RECT place;
            GetWindowRect(radix_.Control(step.Control), &place);
            MapWindowPoints(HWND_DESKTOP, radix_.Window(), reinterpret_cast<POINT*>(&place), 2);
            return place.left >= 0 && place.top >= 0 && place.right <= client.right &&
                   place.bottom <= client.bottom;
        };
        Await(inView);
        EXPECT_TRUE(inView()) << step.Control << " is not wholly in view";
    }
    void operator()(const ScrollBars& step) {
        const auto shown = [&](LONG bar) {
            return (GetWindowLongW(radix_.Window(), GWL_STYLE) & bar) != 0;
        };
        Await([&] {
            return shown(WS_HSCROLL) == step.Horizontal && shown(WS_VSCROLL) == step.Vertical;
        });
        EXPECT_EQ(shown(WS_HSCROLL), step.Horizontal) << "horizontal scroll bar";
        EXPECT_EQ(shown(WS_VSCROLL), step.Vertical) << "vertical scroll bar";
    }

    void operator()(const Texts& step) {
        Await([&] {
            for (const auto& [field, text] : step.Fields) {
                if (radix_.Text(field) != text) {
                    return false;
                }
            }
            return true;
        });
        for (const auto& [field, text] : step.Fields) {
            EXPECT_EQ(radix_.Text(field), text) << field;
        }
    }
    void operator()(const Focus& step) {
        Await([&] { return radix_.FocusedControl() == step.Control; });
        EXPECT_EQ(radix_.FocusedControl(), step.Control);
    }
    void operator()(const Keys& step) {
        Await([&] {
            for (const std::string& key : step.Enabled) {
                if (!radix_.Enabled(key)) {
                    return false;
                }
            }
            for (const std::string& key : step.Disabled) {
                if (radix_.Enabled(key)) {
                    return false;
                }
            }
            return true;
        });
        for (const std::string& key : step.Enabled) {
            EXPECT_TRUE(radix_.Enabled(key)) << key << " should be enabled";
        }
        for (const std::string& key : step.Disabled) {
            EXPECT_FALSE(radix_.Enabled(key)) << key << " should be disabled";
        }
    }
    void operator()(const NothingSelected& step) {
        const auto empty = [&] {
            const DWORD_PTR selection = SendSelection(radix_.Control(step.Control));
            return LOWORD(selection) == HIWORD(selection);
        };
        Await(empty);
        EXPECT_TRUE(empty()) << step.Control;
    }
    void operator()(const Box& step) {
        std::optional<BoxSeen> box;
        Eventually([&] { return (box = radix_.OpenBox()).has_value(); });
        ASSERT_TRUE(box.has_value()) << "no box appeared";
        EXPECT_EQ(box->Caption, step.Caption);
        if (step.Text) {
            EXPECT_EQ(box->Text, *step.Text);
        }
        radix_.PressOk();
        // Another box may follow at once: it is this one that must go.
        EXPECT_TRUE(Eventually([&] { return IsWindowVisible(box->Window) == FALSE; }))
            << "the box did not close";
    }
    void operator()(const NoTip&) {
        Await([&] { return !radix_.TipShown(); });
        EXPECT_FALSE(radix_.TipShown()) << "a tooltip is shown";
    }
    void operator()(const DesignedWindow&) {
        RECT outer;
        GetWindowRect(radix_.Window(), &outer);
        EXPECT_EQ(outer.left, 282);
        EXPECT_EQ(outer.top, 137);
        EXPECT_EQ(outer.right - outer.left, 634);
        EXPECT_EQ(outer.bottom - outer.top, 513);
        const LONG style = GetWindowLongW(radix_.Window(), GWL_STYLE);
        EXPECT_NE(style & WS_THICKFRAME, 0) << "the frame can be dragged";
        EXPECT_NE(style & WS_MINIMIZEBOX, 0);
        EXPECT_EQ(style & WS_MAXIMIZEBOX, 0) << "no maximise button";
    }

    void operator()(const DesignedLabels&) {
        struct Size {
            const char* Label;
            int Width;
            int Height;
        };
        constexpr std::array<Size, 9> sizes{{{"Label1", 193, 16},
                                             {"Label2", 247, 13},
                                             {"Label3", 272, 13},
                                             {"Label4", 202, 13},
                                             {"Label5", 162, 20},
                                             {"Label6", 190, 16},
                                             {"Label7", 32, 13},
                                             {"Label8", 115, 13},
                                             {"Label9", 115, 13}}};
        for (const Size& size : sizes) {
            RECT place;
            GetWindowRect(radix_.Control(size.Label), &place);
            EXPECT_EQ(place.right - place.left, size.Width) << size.Label;
            EXPECT_EQ(place.bottom - place.top, size.Height) << size.Label;
        }
    }

private:
    // A condition that must come true and stay true; an unexpected box is reported at once.
    void Await(const std::function<bool()>& condition) {
        Settled([&] { return condition() || radix_.OpenBox().has_value(); });
        if (const std::optional<BoxSeen> box = radix_.OpenBox()) {
            FAIL() << "unexpected box: " << ::testing::PrintToString(box->Caption) << " "
                   << ::testing::PrintToString(box->Text);
        }
    }
    static DWORD_PTR SendSelection(HWND edit) {
        DWORD_PTR selection = 0;
        SendMessageTimeoutW(edit, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 2000, &selection);
        return selection;
    }

    RadixProcess& radix_;
};

class WindowsProgram : public ::testing::TestWithParam<Scenario> {};

TEST_P(WindowsProgram, RunsTheScenarioAndClosesWithExitCodeZero) {
    RadixProcess radix(BuiltProgram());
    Driver driver(radix);
    const std::vector<Step>& steps = GetParam().Steps;
    RunScenarioOnProgram(
        radix, steps.size(), [&](std::size_t index) { std::visit(driver, steps[index]); },
        [](std::size_t index) { return "step " + std::to_string(index + 1); });
}

INSTANTIATE_TEST_SUITE_P(Scenarios, WindowsProgram, ::testing::ValuesIn(Scenarios),
                         [](const ::testing::TestParamInfo<Scenario>& row) {
                             return std::string(row.param.Name);
                         });

} // namespace
