// The window's scenario table replayed on the main window built on the fake platform: the input
// reported as a platform reports it (focus arrivals, clicks, typed characters through the key
// filters, Tab by the form's tab cycle), so that the shared rules are seen without a back end.

#include "tests/scenarios/ScenarioFile.h"
#include "tests/toolkit/FakePlatform.h"
#include "toolkit/Application.h"
#include "toolkit/shared/Dispatch.h"
#include "toolkit/shared/TabCycle.h"
#include "window/Unit1.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

using namespace radix::toolkit;

namespace {

// The 8-bit code of the window's code page that a typed character arrives as: ASCII as it is,
// the Cyrillic letters of Windows-1251, '?' for what the code page lacks.
char CodeOf(const std::string& character) {
    const auto first = static_cast<unsigned char>(character[0]);
    if (first < 0x80) {
        return static_cast<char>(first);
    }
    // In UTF-8 the lead bytes D0 and D1 cover U+0400 to U+047F, which holds every Cyrillic letter
    // mapped below.
    if (character.size() == 2 && (first == 0xD0 || first == 0xD1)) {
        // Five bits of the lead byte and six of the second make the code point: D0 AF gives (0x10
        // << 6) | 0x2F = 0x42F, which the next step turns into 0x42F - 0x410 + 0xC0 = 0xDF.
        const unsigned point =
            ((first & 0x1Fu) << 6) | (static_cast<unsigned char>(character[1]) & 0x3Fu);
        if (point >= 0x410 && point <= 0x44F) {
            return static_cast<char>(point - 0x410 + 0xC0);
        }
        // These two letters lie outside the unbroken run from U+0410 to U+044F, so the offset used
        // for the run does not fit them.
        if (point == 0x401 || point == 0x451) {
            return static_cast<char>(point == 0x401 ? 0xA8 : 0xB8);
        }
    }
    return '?';
}

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string> Characters(const std::string& text) {
    std::vector<std::string> characters;
    for (const char byte : text) {
        // A byte of the form 10xxxxxx continues the character before it. The check for an empty
        // list lets a stray continuation byte at the start open its own entry, since back() needs
        // an element.
        if ((static_cast<unsigned char>(byte) & 0xC0u) != 0x80u || characters.empty()) {
            characters.emplace_back(1, byte);
        } else {
            characters.back() += byte;
        }
    }
    return characters;
}

// Takes off a whole character, not a byte: a Cyrillic letter is two bytes, and cutting one would
// leave broken UTF-8. An empty text stays empty.
std::string WithoutLastCharacter(const std::string& text) {
    std::vector<std::string> characters = Characters(text);
    if (!characters.empty()) {
        characters.pop_back();
    }
    std::string shorter;
    for (const std::string& character : characters) {
        shorter += character;
    }
    return shorter;
}

class FakeWindow final : public WindowView {
public:
    // The platform, the active field and the box answerer outlive a window, so they are reset
    // before the form is built, or one scenario would leak into the next. Resetting the platform
    // after that would wipe LastForm, through which the controls are found.
    FakeWindow() {
        Platform() = FakePlatform{};
        ActiveField = 0;
        Application.SetBoxAnswerer({});
        form_ = std::make_unique<TForm1>();
        form_->Show();
    }

    std::string Caption() const override { return Platform().LastForm->Caption(); }
    std::string FocusedControl() const override {
        const TWinControl* focused = form_->ActiveControl();
        return focused != nullptr ? focused->Name() : std::string();
    }
    std::string Text(const std::string& field) const override { return Edit(field).Text(); }
    bool Enabled(const std::string& control) const override { return Named(control).Enabled(); }
    // An empty field counts as wholly selected here and as unselected in NothingSelected, because
    // with no text the two cannot be told apart.
    bool WholeTextSelected(const std::string& field) const override {
        return Edit(field).WholeSelected() || Edit(field).Text().empty();
    }
    bool NothingSelected(const std::string& field) const override {
        return !Edit(field).WholeSelected() || Edit(field).Text().empty();
    }

    // A mouse click: the focus arrives by the mouse, then a button or a label does its work.
    void Click(const std::string& name) {
        TControl& control = Named(name);
        // A scenario that clicks a disabled control is reported as an error: the exception is
        // caught in RunsTheScenario and fails the test.
        if (!control.Enabled()) {
            throw std::runtime_error(name + " is disabled and takes no click");
        }
        if (auto* edit = dynamic_cast<FakeEdit*>(&control)) {
            // The old selection is dropped before the arrival, so that it cannot be mistaken for
            // one made by the arrival itself.
            edit->Deselect();
            edit->Arrive(true);
        } else if (auto* button = dynamic_cast<FakeButton*>(&control)) {
            button->Arrive(true);
            // The handler runs after the arrival, in the order of a real click, so it sees the
            // focus already moved to the button.
            DispatchEvent(button->OnClick, *button);
        } else if (auto* label = dynamic_cast<FakeLabel*>(&control)) {
            // A label gets no arrival: the focus stays where it was while its handler runs.
            DispatchEvent(label->OnClick, *label);
        }
    }

    // Each character through the focused field's key filter; the caret stands at the end.
    void Type(const std::string& text) {
        for (const std::string& character : Characters(text)) {
            TypeCharacter(character);
        }
    }

    // Tab is handled first, whatever has the focus; the other keys depend on the type of the
    // focused control. A key that no branch matches, such as Enter in a field, does nothing.
    void Press(const std::string& key) {
        TWinControl* focused = form_->ActiveControl();
        if (key == "Tab" || key == "Shift+Tab") {
            const std::vector<TWinControl*>& cycle = Platform().LastForm->TabCycleGiven();
            // The result is null when no control in the cycle is enabled; both casts below then
            // give null as well and the focus stays put.
            TWinControl* next = NextInTabCycle(cycle, focused, key == "Shift+Tab",
                                               [](const TWinControl& c) { return c.Enabled(); });
            if (auto* edit = dynamic_cast<FakeEdit*>(next)) {
                edit->Arrive(false);
            } else if (auto* button = dynamic_cast<FakeButton*>(next)) {
                button->Arrive(false);
            }
        } else if (auto* button = dynamic_cast<FakeButton*>(focused);
                   button != nullptr && (key == "Enter" || key == "Space")) {
            DispatchEvent(button->OnClick, *button);
        } else if (key == "Backspace") {
            // Sent as a typed character so that the field's key filter sees it and may swallow it,
            // as with any other key.
            TypeCharacter("\b");
        } else if (auto* edit = dynamic_cast<FakeEdit*>(focused); edit != nullptr && key == "End") {
            edit->Deselect();
        }
    }

    // Writes the whole text at once, past the key filter and without moving the focus, so it can
    // bring in characters that Type could not.
    void Paste(const std::string& field, const std::string& text) { Edit(field).SetText(text); }

    // The boxes shown since the last look, oldest first.
    std::optional<TBoxShown> NextBox() {
        if (seenBoxes_ == Platform().ModalBoxes.size()) {
            return std::nullopt;
        }
        // The counter moves on with each box handed out, so a box is reported once and the next
        // call starts at the following one.
        return Platform().ModalBoxes[seenBoxes_++];
    }

private:
    void TypeCharacter(const std::string& character) {
        auto* edit = dynamic_cast<FakeEdit*>(form_->ActiveControl());
        if (edit == nullptr) {
            return; // a button types nothing
        }
        // The filter may change the code or swallow it by returning zero; a field without a filter
        // takes the code as it is.
        const char code = edit->OnKeyPress
                              ? DispatchKeyPress(edit->OnKeyPress, *edit, CodeOf(character))
                              : CodeOf(character);
        if (code == '\0' || code == '\r' || code == '\x1b') {
            return;
        }
        // Typing replaces a wholly selected text: with "12" selected, "5" gives "5", without the
        // selection "125". Backspace over a selection leaves the field empty.
        const std::string kept = edit->WholeSelected() ? std::string() : edit->Text();
        edit->SetText(code == '\b' ? WithoutLastCharacter(kept) : kept + character);
    }

    // Never returns a missing control: an unknown name throws, so callers can use the reference
    // without a check.
    TControl& Named(const std::string& name) const {
        TControl* control = Platform().LastForm->Named(name);
        if (control == nullptr) {
            throw std::runtime_error("no control " + name);
        }
        return *control;
    }
    FakeEdit& Edit(const std::string& name) const {
        auto* edit = dynamic_cast<FakeEdit*>(&Named(name));
        if (edit == nullptr) {
            throw std::runtime_error(name + " is no field");
        }
        return *edit;
    }

    std::unique_ptr<TForm1> form_;
    std::size_t seenBoxes_ = 0;
};

// The ASSERT and FAIL macros in here leave only this function, so the caller has to ask
// HasFatalFailure before going on to the next step.
void Replay(FakeWindow& window, const ScenarioStep& step) {
    switch (step.Verb) {
    case StepVerb::Click:
        window.Click(step.Control);
        return;
    case StepVerb::Type:
        window.Type(step.Text);
        return;
    case StepVerb::Press:
        window.Press(step.Key);
        return;
    case StepVerb::Paste:
        window.Paste(step.Control, step.Text);
        return;
    case StepVerb::Box: {
        const std::optional<TBoxShown> box = window.NextBox();
        ASSERT_TRUE(box.has_value()) << "no box appeared";
        if (const auto unmet = BoxUnmet(step, box->Caption, box->Text, "radix")) {
            ADD_FAILURE() << *unmet;
        }
        return;
    }
    // The remaining verbs compare the window with the step. A box nobody has taken is checked
    // first, because a step that expects a box must come before any other expectation.
    default:
        if (const std::optional<TBoxShown> box = window.NextBox()) {
            FAIL() << "unexpected box \"" << box->Caption << "\" reading \"" << box->Text << "\"";
        }
        if (const std::optional<std::string> unmet = Unmet(step, window)) {
            // Not fatal, so the steps after an unmet expectation are still replayed and reported.
            ADD_FAILURE() << *unmet;
        }
    }
}

class FakePlatformWindow : public ::testing::TestWithParam<Scenario> {};

TEST_P(FakePlatformWindow, RunsTheScenario) {
    FakeWindow window;
    for (const ScenarioStep& step : GetParam().Steps) {
        SCOPED_TRACE("window.scenarios line " + std::to_string(step.Line));
        try {
            Replay(window, step);
        } catch (const std::exception& error) {
            FAIL() << error.what();
        }
        // After a fatal failure the window is no longer in the state that later steps assume, and
        // their failures would only mislead.
        if (HasFatalFailure()) {
            return;
        }
    }
    // A box opened by the last actions has no later step to catch it, so it is looked for here.
    // Its text is read only if the check fails, when there is a box.
    const std::optional<TBoxShown> left = window.NextBox();
    EXPECT_FALSE(left.has_value()) << "unexpected box \"" << left->Text << "\"";
}

INSTANTIATE_TEST_SUITE_P(Table, FakePlatformWindow,
                         ::testing::ValuesIn(ReadScenarios(RADIX_SCENARIO_TABLE)),
                         [](const ::testing::TestParamInfo<Scenario>& row) {
                             return row.param.Name;
                         });

} // namespace
