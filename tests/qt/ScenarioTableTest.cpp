// The window's scenario table replayed on the Qt window through Qt's event delivery, with the real
// boxes answered as a person would answer them.

#include "tests/qt/WindowFixture.h"
#include "tests/scenarios/ScenarioFile.h"
#include "toolkit/qt/MessageBoxes.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>

using namespace radix::toolkit;

namespace {

// Gives the scenario checks their view of the Qt window. Controls are looked up by name at each
// call and no pointer to one is kept.
class QtWindowView final : public WindowView {
public:
    // The form is the fixture's, made afresh for each test.
    explicit QtWindowView(const std::unique_ptr<TForm1>& form) : form_(form) {}

    std::string Caption() const override { return form_->Window().windowTitle().toStdString(); }
    std::string FocusedControl() const override {
        // Having no focused widget and having the focus on a widget that is no TControl both give
        // a null pointer, and so an empty name.
        const auto* control = dynamic_cast<const TControl*>(QApplication::focusWidget());
        return control != nullptr ? control->Name() : std::string();
    }
    std::string Text(const std::string& field) const override { return Edit(field).Text(); }
    bool Enabled(const std::string& control) const override { return Named(control).Enabled(); }
    bool WholeTextSelected(const std::string& field) const override {
        const QLineEdit& edit = LineEdit(field);
        // An empty field counts as wholly selected, since both texts are then empty.
        return edit.selectedText() == edit.text();
    }
    bool NothingSelected(const std::string& field) const override {
        return !LineEdit(field).hasSelectedText();
    }

    TControl& Named(const std::string& name) const {
        for (QObject* child : form_->Window().findChildren<QObject*>()) {
            if (auto* control = dynamic_cast<TControl*>(child);
                control && control->Name() == name) {
                return *control;
            }
        }
        // An unknown name in the table ends up as a test failure: RunsOnTheWindow catches the
        // exception and reports its text.
        throw std::runtime_error("no control " + name);
    }
    TEdit& Edit(const std::string& name) const {
        auto* edit = dynamic_cast<TEdit*>(&Named(name));
        if (edit == nullptr) {
            throw std::runtime_error(name + " is no field");
        }
        return *edit;
    }
    QLineEdit& LineEdit(const std::string& name) const {
        // The cast is dereferenced untested, so the fields must be both TEdit and QLineEdit.
        return *dynamic_cast<QLineEdit*>(&Edit(name));
    }

private:
    // A reference to the fixture's pointer, not to the form itself: the view is built together
    // with the test object and uses whatever form the pointer holds when a method is called.
    const std::unique_ptr<TForm1>& form_;
};

// Answers every real box once it is open, the way the steps after the input ask, and keeps what
// each box showed for those steps to check.
class BoxAnswering {
public:
    // A timer of interval 0 fires whenever the event loop has worked off its events, nested loops
    // included. A modal box that runs its own loop can thus be answered before the input call that
    // opened it returns.
    BoxAnswering() {
        QObject::connect(&poll_, &QTimer::timeout, [this] { AnswerOpenBox(); });
        poll_.start(0);
    }

    struct Seen {
        std::string Caption;
        std::string Text;
    };

    // Used up from the front, one for each box; a box that finds the queue empty is answered with
    // Ok.
    std::deque<BoxAnswer> Answers;
    // Oldest first. AnswerOpenBox appends, and a Box step of the scenario takes one from the
    // front.
    std::deque<Seen> Shown;

private:
    void AnswerOpenBox() {
        auto* box = dynamic_cast<MessageBoxDialog*>(QApplication::activeModalWidget());
        // A box is marked once answered: the next one may take the memory of the last.
        if (box == nullptr || !box->isVisible() || box->property("answered").toBool()) {
            return;
        }
        // Marked before the answer is sent, so that another timeout while the box is still up
        // neither records it twice nor spends a second answer.
        box->setProperty("answered", true);
        // The texts are copied now because the answer below may close the box.
        Shown.push_back({box->windowTitle().toStdString(), box->TextLabel().text().toStdString()});
        const BoxAnswer answer = Answers.empty() ? BoxAnswer::Ok : Answers.front();
        if (!Answers.empty()) {
            Answers.pop_front();
        }
        switch (answer) {
        case BoxAnswer::Ok:
            QTest::mouseClick(&box->OkButton(), Qt::LeftButton);
            break;
        case BoxAnswer::Enter:
            QTest::keyClick(box, Qt::Key_Return);
            break;
        case BoxAnswer::Escape:
            QTest::keyClick(box, Qt::Key_Escape);
            break;
        case BoxAnswer::CloseBox:
            box->close();
            break;
        }
    }

    QTimer poll_;
};

// Replays one scenario. An input step first queues the answers for the boxes it may open; the Box
// steps after it then check what those boxes showed, after they were answered.
class ScenarioTableTest : public WindowTest, public ::testing::WithParamInterface<Scenario> {
protected:
    void Replay(std::size_t index) {
        const ScenarioStep& step = GetParam().Steps[index];
        if (IsInput(step)) {
            const std::vector<BoxAnswer> answers = AnswersAfter(GetParam(), index);
            // Replaces the whole queue, so an answer that no box used is not carried over to the
            // next input.
            answering_.Answers.assign(answers.begin(), answers.end());
            Input(step);
        } else if (step.Verb == StepVerb::Box) {
            // Waits up to two seconds while events are processed, as a box may open only after the
            // input has returned.
            ASSERT_TRUE(QTest::qWaitFor([this] { return !answering_.Shown.empty(); }, 2000))
                << "no box appeared";
            const BoxAnswering::Seen seen = answering_.Shown.front();
            answering_.Shown.pop_front();
            if (const auto unmet = BoxUnmet(step, seen.Caption, seen.Text, TestProgramTitle)) {
                ADD_FAILURE() << *unmet;
            }
        } else {
            Expect(step);
        }
    }

    void ExpectNoBoxLeft() {
        // Ends only this function when it fails; the loop in RunsOnTheWindow then stops the
        // scenario.
        ASSERT_TRUE(answering_.Shown.empty())
            << "unexpected box \"" << answering_.Shown.front().Caption << "\" reading \""
            << answering_.Shown.front().Text << "\"";
    }

private:
    void Input(const ScenarioStep& step) {
        switch (step.Verb) {
        case StepVerb::Click:
            Click(&view_.Named(step.Control));
            break;
        case StepVerb::Type:
            TypeIntoFocus(QString::fromStdString(step.Text));
            break;
        case StepVerb::Press:
            PressKey(step.Key);
            break;
        default:
            // Any other input verb sets the field's text directly, without key events and without
            // moving the focus.
            view_.LineEdit(step.Control).setText(QString::fromStdString(step.Text));
        }
    }

    // ASCII through QTest's characters, any other character as the text of an unknown key.
    static void TypeIntoFocus(const QString& text) {
        for (const QChar character : text) {
            // Looked up anew for each character, since the handling of one may move the focus.
            QWidget* target = QApplication::focusWidget();
            ASSERT_NE(target, nullptr) << "no control has the focus for the characters";
            if (character.unicode() < 0x80) {
                QTest::keyClick(target, character.toLatin1());
            } else {
                QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(character),
                                    Qt::NoModifier);
            }
        }
    }

    void PressKey(const std::string& key) {
        if (key == "Shift+Tab") {
            PressOnFocus(Qt::Key_Backtab, Qt::ShiftModifier);
            return;
        }
        // A name that is not listed is pressed as Backspace, so a new key name in the table needs
        // its own branch here.
        PressOnFocus(key == "Tab"     ? Qt::Key_Tab
                     : key == "Enter" ? Qt::Key_Return
                     : key == "Space" ? Qt::Key_Space
                     : key == "End"   ? Qt::Key_End
                                      : Qt::Key_Backspace);
    }

    // The focus comes back after a box a little later: each expectation is waited for.
    void Expect(const ScenarioStep& step) {
        ExpectNoBoxLeft();
        const bool met = QTest::qWaitFor([&] { return !Unmet(step, view_).has_value(); }, 2000);
        // Asked again because a box may have come up during the wait.
        ExpectNoBoxLeft();
        // The expectation is evaluated once more to get its message. If it is met by now, the step
        // passes even though the wait ran out.
        if (const std::optional<std::string> unmet = Unmet(step, view_); !met && unmet) {
            ADD_FAILURE() << *unmet;
        }
    }

    BoxAnswering answering_;
    QtWindowView view_{form};
};

} // namespace

TEST_P(ScenarioTableTest, RunsOnTheWindow) {
    // Comes before the first step, so that boxes open as real dialogs and are left to the polling
    // of answering_.
    Application.SetBoxAnswerer({});
    for (std::size_t index = 0; index < GetParam().Steps.size(); ++index) {
        SCOPED_TRACE("window.scenarios line " + std::to_string(GetParam().Steps[index].Line));
        try {
            Replay(index);
        } catch (const std::exception& error) {
            FAIL() << error.what();
        }
        // An unmet expectation is not fatal, so later steps still run; a missing or unexpected
        // box, or an exception, ends the scenario here.
        if (HasFatalFailure()) {
            return;
        }
    }
    // Catches a box opened by the last input for which the scenario has no Box step.
    ExpectNoBoxLeft();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "a box is still open";
}

// The table is read when the tests are registered, before any of them runs.
INSTANTIATE_TEST_SUITE_P(Window, ScenarioTableTest,
                         ::testing::ValuesIn(ReadScenarios(RADIX_SCENARIO_TABLE)),
                         [](const ::testing::TestParamInfo<Scenario>& row) {
                             // GoogleTest accepts only letters, digits and underscores here and
                             // needs unique names, so the scenario names in the table must keep to
                             // that.
                             return row.param.Name;
                         });
