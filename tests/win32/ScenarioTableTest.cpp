// The window's scenario table replayed on the Windows program, driven from outside through its
// native controls: one started program for each scenario, closed with exit code 0 at its end.

#include "tests/scenarios/ScenarioFile.h"
#include "tests/win32/RadixProcess.h"
#include "tests/win32/ScenarioRun.h"

#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::string Utf8FromWide(const std::wstring& wide) {
    if (wide.empty()) {
        return {};
    }
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()),
                                         nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), text.data(), size,
                        nullptr, nullptr);
    return text;
}

std::wstring WideFromUtf8(const std::string& text) {
    if (text.empty()) {
        return {};
    }
    const int size =
        MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), wide.data(), size);
    return wide;
}

DWORD_PTR Selection(HWND edit) {
    DWORD_PTR selection = 0;
    SendMessageTimeoutW(edit, EM_GETSEL, 0, 0, SMTO_ABORTIFHUNG, 2000, &selection);
    return selection;
}

class ProgramView final : public WindowView {
public:
    explicit ProgramView(const RadixProcess& radix) : radix_(radix) {}

    std::string Caption() const override { return Utf8FromWide(WindowTextOf(radix_.Window())); }
    std::string FocusedControl() const override { return radix_.FocusedControl(); }
    std::string Text(const std::string& field) const override {
        return Utf8FromWide(radix_.Text(field));
    }
    bool Enabled(const std::string& control) const override { return radix_.Enabled(control); }
    bool WholeTextSelected(const std::string& field) const override {
        const DWORD_PTR selection = Selection(radix_.Control(field));
        return LOWORD(selection) == 0 && HIWORD(selection) == radix_.Text(field).size();
    }
    bool NothingSelected(const std::string& field) const override {
        const DWORD_PTR selection = Selection(radix_.Control(field));
        return LOWORD(selection) == HIWORD(selection);
    }

private:
    const RadixProcess& radix_;
};

class TableDriver {
public:
    explicit TableDriver(RadixProcess& radix) : radix_(radix), view_(radix) {}

    void Replay(const ScenarioStep& step) {
        switch (step.Verb) {
        case StepVerb::Click:
            Click(step.Control);
            break;
        case StepVerb::Type:
            radix_.Type(Focused(), WideFromUtf8(step.Text));
            break;
        case StepVerb::Press:
            Press(step.Key);
            break;
        case StepVerb::Paste:
            radix_.Paste(step.Control, WideFromUtf8(step.Text));
            break;
        case StepVerb::Box:
            AnswerBox(step);
            break;
        default:
            Expect(step);
        }
    }

private:
    // The control that has the focus once the program has worked off the input before: the
    // input is queued, so the focus is read when it has stayed where it is for a while.
    std::string Focused() const {
        std::string focused = radix_.FocusedControl();
        Settled([&] {
            const std::string now = radix_.FocusedControl();
            const bool same = now == focused;
            focused = now;
            return same && !now.empty() && now[0] != '(';
        });
        if (focused.empty() || focused[0] == '(') {
            throw std::runtime_error("no control of the form has the focus for the input");
        }
        return focused;
    }

    // A person clicks a key once it is enabled: the input before may still be under way.
    void Click(const std::string& control) {
        Eventually([&] { return radix_.Enabled(control); });
        radix_.Click(control);
    }

    void Press(const std::string& key) {
        Focused();
        if (key == "Shift+Tab") {
            radix_.PressShiftedKey(VK_TAB);
            return;
        }
        const WORD virtualKey = key == "Tab"     ? VK_TAB
                                : key == "Enter" ? VK_RETURN
                                : key == "Space" ? VK_SPACE
                                : key == "End"   ? VK_END
                                                 : VK_BACK;
        radix_.PressKey(virtualKey);
    }

    // A condition that must come true and stay true; a box that nobody expects fails at once.
    void Expect(const ScenarioStep& step) {
        Settled([&] { return !Unmet(step, view_).has_value() || radix_.OpenBox().has_value(); });
        if (const std::optional<BoxSeen> box = radix_.OpenBox()) {
            FAIL() << "unexpected box: " << ::testing::PrintToString(box->Caption) << " "
                   << ::testing::PrintToString(box->Text);
        }
        if (const std::optional<std::string> unmet = Unmet(step, view_)) {
            FAIL() << *unmet;
        }
    }

    void AnswerBox(const ScenarioStep& step) {
        std::optional<BoxSeen> box;
        Eventually([&] { return (box = radix_.OpenBox()).has_value(); });
        ASSERT_TRUE(box.has_value()) << "no box appeared";
        if (const std::optional<std::string> unmet =
                BoxUnmet(step, Utf8FromWide(box->Caption), Utf8FromWide(box->Text), "radix")) {
            ADD_FAILURE() << *unmet;
        }
        switch (step.Answer) {
        case BoxAnswer::Ok:
            radix_.PressOk();
            break;
        case BoxAnswer::Enter:
        case BoxAnswer::Escape:
            // The key goes to the box's OK button once it has the focus.
            Eventually([&] { return radix_.FocusedControl().rfind("(another window", 0) == 0; });
            radix_.PressKey(step.Answer == BoxAnswer::Enter ? VK_RETURN : VK_ESCAPE);
            break;
        case BoxAnswer::CloseBox:
            PostMessageW(box->Window, WM_CLOSE, 0, 0);
            break;
        }
        // Another box may follow at once: it is this one that must go.
        EXPECT_TRUE(Eventually([&] { return IsWindowVisible(box->Window) == FALSE; }))
            << "the box did not close";
    }

    RadixProcess& radix_;
    ProgramView view_;
};

class ScenarioTable : public ::testing::TestWithParam<Scenario> {};

TEST_P(ScenarioTable, RunsOnTheProgramThatThenClosesWithExitCodeZero) {
    RadixProcess radix(BuiltProgram());
    TableDriver driver(radix);
    const std::vector<ScenarioStep>& steps = GetParam().Steps;
    RunScenarioOnProgram(
        radix, steps.size(), [&](std::size_t index) { driver.Replay(steps[index]); },
        [&](std::size_t index) {
            return "window.scenarios line " + std::to_string(steps[index].Line);
        });
}

INSTANTIATE_TEST_SUITE_P(Window, ScenarioTable,
                         ::testing::ValuesIn(ReadScenarios(RADIX_SCENARIO_TABLE)),
                         [](const ::testing::TestParamInfo<Scenario>& row) {
                             return row.param.Name;
                         });

} // namespace
