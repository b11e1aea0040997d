// The shared form against the fake platform: building from a description, the entry rule of
// every way the focus can arrive, and the application's bookkeeping.

#include "toolkit/Form.h"

#include "tests/toolkit/FakePlatform.h"
#include "toolkit/Application.h"

#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

using namespace radix::toolkit;

namespace {

// A form of two fields, a button and a label, each with the handlers its class can raise.
class TestForm : public TForm {
public:
    TestForm();

    TLabel* Label1 = nullptr;
    TEdit* Edit1 = nullptr;
    TEdit* Edit2 = nullptr;
    TButton* Button1 = nullptr;

    void Edit1Enter(TObject* Sender) { Entered(Sender, Edit1EnterDoes); }
    void Edit2Enter(TObject* Sender) { Entered(Sender, Edit2EnterDoes); }
    void Button1Enter(TObject* Sender) { Entered(Sender, nullptr); }
    void Button1Click(TObject* Sender) { Log.push_back("click " + Name(Sender)); }
    void Label1Click(TObject* Sender) { Log.push_back("click " + Name(Sender)); }
    void Edit2KeyPress(TObject*, char& Key) { Key = Key == 'a' ? 'A' : Key; }

    std::vector<std::string> Log;
    std::function<void()> Edit1EnterDoes;
    std::function<void()> Edit2EnterDoes;

private:
    // The cast to a reference throws std::bad_cast if a handler is raised with a sender that is
    // not a control, so a wrong Sender can't pass unnoticed.
    static std::string Name(TObject* sender) { return dynamic_cast<TControl&>(*sender).Name(); }
    // Logs on both sides of the action, so whatever the action sets off shows up between the two
    // lines: an entry nested in Edit2's gives enter Edit2, enter Button1, entered Button1, entered
    // Edit2. An action that throws leaves no second line.
    void Entered(TObject* sender, const std::function<void()>& then) {
        Log.push_back("enter " + Name(sender));
        if (then) {
            then();
        }
        Log.push_back("entered " + Name(sender));
    }
};

constexpr TFontStyle Font{11, false};

const std::array<TControlDescription<TestForm>, 4> Rows = {{
    TLabelRow<TestForm>{&TestForm::Label1,
                        {"Label1", {0, 0, 10, 10}, "L", Font, true, NoTabOrder},
                        {.OnClick = &TestForm::Label1Click}},
    // Tab orders out of creation order: Button1 before Edit1, Edit2 last.
    TEditRow<TestForm>{&TestForm::Edit1,
                       {"Edit1", {0, 0, 10, 10}, "", Font, true, 1},
                       {.OnEnter = &TestForm::Edit1Enter}},
    TEditRow<TestForm>{&TestForm::Edit2,
                       {"Edit2", {0, 0, 10, 10}, "", Font, true, 2},
                       {.OnEnter = &TestForm::Edit2Enter, .OnKeyPress = &TestForm::Edit2KeyPress}},
    TButtonRow<TestForm>{&TestForm::Button1,
                         {"Button1", {0, 0, 10, 10}, "B", Font, true, 0},
                         {.OnClick = &TestForm::Button1Click, .OnEnter = &TestForm::Button1Enter}},
}};

// The active control is Edit2, the last in the tab cycle, so showing the form can be told apart
// from focusing the first control. Rows has to be defined above: objects of one file are
// initialised in the order of their definitions.
const TFormDescription<TestForm> Description{
    {.Caption = "Test",
     .Bounds = {0, 0, 100, 100},
     .FontName = "F",
     .Font = Font,
     .ActiveControl = "Edit2"},
    Rows,
};

// Defined down here because it needs Description, which in turn names members of TestForm.
TestForm::TestForm() {
    Build(*this, Description);
}

FakeEdit& Fake(TEdit* edit) {
    return dynamic_cast<FakeEdit&>(*edit);
}

// Starts the platform afresh before the form is built on it.
struct FreshPlatform {
    FreshPlatform() {
        Platform() = FakePlatform{};
        // The global Application outlives a test, so an answerer left over would swallow boxes
        // meant for the record.
        Application.SetBoxAnswerer({});
    }
};

class FormTest : public ::testing::Test {
protected:
    // Must stay declared before form, since members are constructed in this order: resetting the
    // platform after the form was built would wipe the LastForm pointer it had just recorded.
    FreshPlatform fresh;
    TestForm form;
};

TEST_F(FormTest, EveryFieldRefersToItsControlWithItsHandlersBound) {
    ASSERT_NE(form.Label1, nullptr);
    EXPECT_EQ(form.Label1->Name(), "Label1");
    EXPECT_EQ(form.Edit1->Name(), "Edit1");
    EXPECT_EQ(form.Edit2->Name(), "Edit2");
    EXPECT_EQ(form.Button1->Name(), "Button1");
    form.Button1->OnClick(form.Button1);
    form.Label1->OnClick(form.Label1);
    char key = 'a';
    form.Edit2->OnKeyPress(form.Edit2, key);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"click Button1", "click Label1"}));
    EXPECT_EQ(key, 'A');
    EXPECT_FALSE(form.Edit1->OnKeyPress) << "a row without a key filter binds none";
    EXPECT_FALSE(form.Edit1->OnClick);
}

TEST_F(FormTest, TheTabCycleGoesByTabOrderWithoutTheLabel) {
    EXPECT_EQ(Platform().LastForm->TabCycleGiven(),
              (std::vector<TWinControl*>{form.Button1, form.Edit1, form.Edit2}));
}

TEST_F(FormTest, ShowingEntersTheActiveControlOnce) {
    form.Show();
    EXPECT_EQ(Platform().ShownForms, std::vector<std::string>{"Test"});
    EXPECT_EQ(form.ActiveControl(), form.Edit2);
    EXPECT_TRUE(form.Edit2->Focused());
    EXPECT_EQ(form.Log, (std::vector<std::string>{"enter Edit2", "entered Edit2"}));
    EXPECT_EQ(Fake(form.Edit2).Selections(), 1) << "entered by activation, the text is selected";
}

TEST_F(FormTest, NothingIsEnteredBeforeTheFirstArrival) {
    EXPECT_EQ(form.ActiveControl(), nullptr);
    EXPECT_FALSE(form.Edit1->Focused());
    EXPECT_TRUE(form.Log.empty());
}

// One way of moving the focus after Edit1 was entered by SetFocus, and what follows.
struct ArrivalCase {
    const char* Name;
    std::function<void(TestForm&)> Move;
    std::vector<std::string> Log; // after the first entry into Edit1
    const char* Entered;
    // Counted since the form was built, as the log is cleared before Move but this counter is not;
    // Edit2 has not been entered by then, so the count is Move's own.
    int Edit2Selections;
};

void PrintTo(const ArrivalCase& row, std::ostream* out) {
    *out << row.Name;
}

class ArrivalTest : public FormTest, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(ArrivalTest, IsAnEntryOnlyFromAnotherControl) {
    form.Edit1->SetFocus();
    ASSERT_EQ(form.Log, (std::vector<std::string>{"enter Edit1", "entered Edit1"}));
    form.Log.clear();
    GetParam().Move(form);
    EXPECT_EQ(form.Log, GetParam().Log);
    EXPECT_EQ(form.ActiveControl()->Name(), GetParam().Entered);
    EXPECT_EQ(Fake(form.Edit2).Selections(), GetParam().Edit2Selections);
}

// Edit1 is the entered control when a Move starts, so focus arriving there again logs nothing,
// while reaching Edit2 logs an entry. SetFocus and a Tab arrival select the text once;
// Arrive(true) and Press expect 0 selections.
INSTANTIATE_TEST_SUITE_P(
    Moves, ArrivalTest,
    ::testing::Values(
        ArrivalCase{"SetFocusOnTheEnteredControl",
                    [](TestForm& f) { f.Edit1->SetFocus(); },
                    {},
                    "Edit1",
                    0},
        ArrivalCase{
            "FocusComingBack", [](TestForm& f) { Fake(f.Edit1).Arrive(false); }, {}, "Edit1", 0},
        ArrivalCase{"SetFocusOnAnother",
                    [](TestForm& f) { f.Edit2->SetFocus(); },
                    {"enter Edit2", "entered Edit2"},
                    "Edit2",
                    1},
        ArrivalCase{"TabArrival",
                    [](TestForm& f) { Fake(f.Edit2).Arrive(false); },
                    {"enter Edit2", "entered Edit2"},
                    "Edit2",
                    1},
        ArrivalCase{"MouseArrivalSelectsNothing",
                    [](TestForm& f) { Fake(f.Edit2).Arrive(true); },
                    {"enter Edit2", "entered Edit2"},
                    "Edit2",
                    0},
        ArrivalCase{"PressSelectsNothing",
                    [](TestForm& f) { Fake(f.Edit2).Press(); },
                    {"enter Edit2", "entered Edit2"},
                    "Edit2",
                    0},
        ArrivalCase{"ArrivalAfterTheEntryOfASetFocus",
                    [](TestForm& f) {
                        f.Edit2->SetFocus();
                        // A platform may report the arrival after SetFocus has already made the
                        // entry; Edit2 is entered by then, so the report adds no second entry and
                        // no second selection.
                        Fake(f.Edit2).Arrive(false);
                    },
                    {"enter Edit2", "entered Edit2"},
                    "Edit2",
                    1},
        ArrivalCase{"EntryInsideAnEntry",
                    [](TestForm& f) {
                        // The handler moves on before it returns. The inner entry finishes first,
                        // and the outer one must not claim the focus back when it ends: the active
                        // control stays Button1. Edit2's single selection still counts.
                        f.Edit2EnterDoes = [&f] { f.Button1->SetFocus(); };
                        f.Edit2->SetFocus();
                    },
                    {"enter Edit2", "enter Button1", "entered Button1", "entered Edit2"},
                    "Button1",
                    1},
        ArrivalCase{"BackToTheFieldTheEntryLeft",
                    [](TestForm& f) {
                        // Going back to Edit1 from inside Edit2's entry is a new entry, because
                        // Edit2 already counts as the entered control when its handler runs; were
                        // it marked afterwards, this SetFocus would look like focus coming back
                        // and log nothing.
                        f.Edit2EnterDoes = [&f] { f.Edit1->SetFocus(); };
                        f.Edit2->SetFocus();
                    },
                    {"enter Edit2", "enter Edit1", "entered Edit1", "entered Edit2"},
                    "Edit1",
                    1}),
    [](const ::testing::TestParamInfo<ArrivalCase>& row) { return row.param.Name; });

TEST_F(FormTest, ANativeFocusMoveGoesWithEverySetFocus) {
    form.Edit1->SetFocus();
    form.Edit1->SetFocus(); // gives the focus back, no entry
    form.Edit2->SetFocus();
    EXPECT_EQ(Platform().Focus,
              (std::vector<const TWinControl*>{form.Edit1, form.Edit1, form.Edit2}));
}

TEST_F(FormTest, AnExceptionInAnEntryIsShownAndTheFocusMoveReturns) {
    std::vector<TBoxShown> boxes;
    Application.SetBoxAnswerer([&](const TBoxShown& box) { boxes.push_back(box); });
    // Throws after the enter line is logged and before the entered line, which is why the log
    // below lacks the latter. The exception must end inside SetFocus, or the next statement would
    // not be reached.
    form.Edit1EnterDoes = [] { throw std::runtime_error("'1,' is not a valid integer value"); };
    form.Edit1->SetFocus();
    form.Log.emplace_back("SetFocus returned");
    // Removed before the checks, because a failing ASSERT returns at once and the answerer refers
    // to the local boxes.
    Application.SetBoxAnswerer({});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Kind, TBoxKind::Exception);
    EXPECT_EQ(boxes[0].Caption, "radix");
    EXPECT_EQ(boxes[0].Text, "'1,' is not a valid integer value.");
    EXPECT_EQ(form.Log, (std::vector<std::string>{"enter Edit1", "SetFocus returned"}));
    EXPECT_EQ(form.ActiveControl(), form.Edit1) << "the entry counts though its rule failed";
}

// Works on a bare control and TEntries without a form. After End neither SetFocus, nor an arrival,
// nor a press may raise OnEnter, and SetFocus does not even move the native focus. entries is
// declared first so that it outlives the control built on it.
TEST(FormLifetime, NoFocusChangeIsAnEntryOnceTheFormGoesAway) {
    Platform() = FakePlatform{};
    TEntries entries;
    FakeEdit edit(entries, TControlLayout{"Edit9", {}, "", Font, true, 0});
    int entered = 0;
    edit.OnEnter = [&](TObject*) { ++entered; };
    entries.End();
    edit.SetFocus();
    edit.Arrive(false);
    edit.Press();
    EXPECT_EQ(entered, 0);
    EXPECT_EQ(entries.Entered(), nullptr);
    EXPECT_TRUE(Platform().Focus.empty());
}

// The application: the first form created is the main form, shown by Run; Run destroys the
// forms.
class CountedForm : public TestForm {
public:
    ~CountedForm() override { ++Destroyed; }
    // Shared by all instances, so each test that reads it sets it to zero before creating forms.
    static inline int Destroyed = 0;
};

TEST(ApplicationBookkeeping, RunShowsTheFirstFormAndDestroysEveryForm) {
    Platform() = FakePlatform{};
    CountedForm::Destroyed = 0;
    TApplication application;
    CountedForm* first = nullptr;
    CountedForm* second = nullptr;
    application.CreateForm(first);
    application.CreateForm(second);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    // Run returns with both forms destroyed, so first and second dangle from here on and just the
    // counter may be read.
    application.Run();
    EXPECT_EQ(Platform().ShownForms, std::vector<std::string>{"Test"}) << "the main form only";
    EXPECT_EQ(CountedForm::Destroyed, 2);
}

TEST(ApplicationBookkeeping, WhereThePlatformsLoopGoesOnAfterRunTheFormsStay) {
    Platform() = FakePlatform{};
    Platform().LoopEnds = false;
    CountedForm::Destroyed = 0;
    {
        // The inner block ends the application's life while the counter can still be checked: Run
        // returns with the form alive, and the destructor at the closing brace raises the count to
        // 1.
        TApplication application;
        CountedForm* form = nullptr;
        application.CreateForm(form);
        application.Run();
        EXPECT_EQ(CountedForm::Destroyed, 0) << "the page still shows the form";
        ASSERT_EQ(Platform().ShownForms.size(), 1u);
    }
    EXPECT_EQ(CountedForm::Destroyed, 1) << "the application owns the form to its end";
}

} // namespace
