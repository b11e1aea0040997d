#pragma once

// The window's scenario table (window.scenarios, whose head describes the steps) read into
// scenarios, for the drivers that replay it through each back end's real input; the page's driver
// reads the same file with scenario-file.js. The checks of a step against the window are here once.

#include <cstddef>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

enum class StepVerb {
    // Input.
    Click,
    Type,
    Press,
    Paste,
    // What must follow.
    Text,
    Length,
    Caption,
    Focus,
    Keys,
    Enabled,
    Disabled,
    Selected,
    Box,
};

// How a box is answered: its OK button, Enter, Escape or its close box.
enum class BoxAnswer { Ok, Enter, Escape, CloseBox };

struct ScenarioStep {
    int Line = 0;
    StepVerb Verb = StepVerb::Click;
    std::string Control;            // click, paste, text, length, focus, selected
    std::string Text;               // type, paste, text, caption, box
    bool Starting = false;          // text, box: the text only begins so
    std::size_t Count = 0;          // length
    std::string Key;                // press: Tab, Shift+Tab, Enter, Space, Backspace, End
    std::vector<std::string> Names; // keys, enabled, disabled
    bool WholeText = false;         // selected: all (true) or none
    std::string Caption;            // box; empty for the exception box, captioned by the title
    BoxAnswer Answer = BoxAnswer::Ok;
};

struct Scenario {
    std::string Name;
    std::vector<ScenarioStep> Steps;
};

void PrintTo(const Scenario& scenario, std::ostream* out);

// The scenarios of a table file in their order; a line that cannot be read throws
// std::runtime_error naming it.
std::vector<Scenario> ReadScenarios(const std::string& path);

bool IsInput(const ScenarioStep& step);

// The answers of the boxes that the input step at `index` opens: the box steps right after it.
std::vector<BoxAnswer> AnswersAfter(const Scenario& scenario, std::size_t index);

// The window as a driver reads it from its back end; texts are UTF-8.
class WindowView {
public:
    virtual std::string Caption() const = 0;
    virtual std::string FocusedControl() const = 0;
    virtual std::string Text(const std::string& field) const = 0;
    virtual bool Enabled(const std::string& control) const = 0;
    virtual bool WholeTextSelected(const std::string& field) const = 0;
    virtual bool NothingSelected(const std::string& field) const = 0;

protected:
    WindowView() = default;
    ~WindowView() = default;
    WindowView(const WindowView&) = default;
    WindowView& operator=(const WindowView&) = default;
};

// What differs from an expectation step, or nothing when the window meets it.
std::optional<std::string> Unmet(const ScenarioStep& step, const WindowView& window);

// What differs between a box step and the box shown, or nothing; the exception box's caption is
// the program's title.
std::optional<std::string> BoxUnmet(const ScenarioStep& step, const std::string& caption,
                                    const std::string& text, const std::string& programTitle);
