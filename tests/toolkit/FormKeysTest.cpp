// A form with a read-only text, a cancel button and a help label, against the fake platform: the
// keys the description names reach the platform as the controls of those names, the text takes
// its place in the tab cycle, and a form closes and opens again.

#include "tests/toolkit/FakePlatform.h"
#include "toolkit/Form.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using namespace radix::toolkit;

namespace {

class KeysForm : public TForm {
public:
    // Build has to run in the constructor's body: by then the members below have been set to null,
    // and the pointers Build stores through the rows are not overwritten.
    explicit KeysForm(const TFormDescription<KeysForm>& description) { Build(*this, description); }

    TLabel* Help = nullptr;
    TMemo* Text = nullptr;
    TButton* Cancel = nullptr;
    TEdit* Field = nullptr;

    void HelpClick(TObject*) { Log.emplace_back("help"); }
    void CancelClick(TObject*) { Log.emplace_back("cancel"); }

    std::vector<std::string> Log;
};

constexpr TFontStyle Font{11, false};

// Cancel is created before Text but has the higher tab order, 2 against 1, so a cycle built in
// creation order would fail the test below. Field is an edit left out of the cycle by NoTabOrder.
const std::array<TControlDescription<KeysForm>, 4> Rows = {{
    TLabelRow<KeysForm>{&KeysForm::Help,
                        {"Help", {0, 0, 10, 10}, "?", Font, true, NoTabOrder},
                        {.OnClick = &KeysForm::HelpClick}},
    TButtonRow<KeysForm>{&KeysForm::Cancel,
                         {"Cancel", {0, 0, 10, 10}, "X", Font, true, 2},
                         {.OnClick = &KeysForm::CancelClick}},
    TMemoRow<KeysForm>{&KeysForm::Text, {"Text", {0, 0, 10, 10}, "", Font, true, 1}},
    TEditRow<KeysForm>{&KeysForm::Field, {"Field", {0, 0, 10, 10}, "", Font, true, NoTabOrder}},
}};

TFormDescription<KeysForm> DescriptionWith(const char* cancel, const char* help) {
    return {{.Caption = "Keys",
             .Bounds = {0, 0, 100, 100},
             .FontName = "MS Sans Serif",
             .Font = Font,
             .ActiveControl = "Text",
             .CancelControl = cancel,
             .HelpControl = help},
            Rows};
}

// Cancel and Help are the names written into the description; EscapeControl and F1Control are the
// controls expected to be bound, which differ where a name matches no row.
struct KeysCase {
    const char* Name;
    const char* Cancel;
    const char* Help;
    const char* EscapeControl; // the control's name, or null for none
    const char* F1Control;
};

class FormKeysTest : public ::testing::TestWithParam<KeysCase> {
protected:
    void SetUp() override { Platform() = FakePlatform{}; }
};

// Turns an unbound key into text, so that a null control and a wrong control both fail as a
// readable comparison instead of a null dereference.
std::string NameOf(const TControl* control) {
    return control != nullptr ? control->Name() : "(none)";
}

} // namespace

TEST_P(FormKeysTest, TheNamedControlsReachThePlatform) {
    const KeysCase& row = GetParam();
    KeysForm form(DescriptionWith(row.Cancel, row.Help));
    const TFormKeys& keys = Platform().LastForm->KeysGiven();
    EXPECT_EQ(NameOf(keys.Escape), row.EscapeControl ? row.EscapeControl : "(none)");
    EXPECT_EQ(NameOf(keys.F1), row.F1Control ? row.F1Control : "(none)");
    // What the platform calls for a bound key is the control's own click handler.
    for (TControl* control : {keys.Escape, keys.F1}) {
        if (control != nullptr) {
            control->OnClick(control);
        }
    }
    std::vector<std::string> expected;
    if (row.EscapeControl != nullptr) {
        // The std::string on one side makes this compare characters; two const char pointers would
        // compare addresses.
        expected.emplace_back(row.EscapeControl == std::string("Cancel") ? "cancel" : "help");
    }
    if (row.F1Control != nullptr) {
        expected.emplace_back(row.F1Control == std::string("Cancel") ? "cancel" : "help");
    }
    // Escape is clicked before F1, so Both expects cancel then help, and a row with neither key
    // expects an empty log.
    EXPECT_EQ(form.Log, expected);
}

// Nobody names no control: Escape stays null, while Help in the same description is still bound to
// F1.
INSTANTIATE_TEST_SUITE_P(
    Rows, FormKeysTest,
    ::testing::Values(KeysCase{"Both", "Cancel", "Help", "Cancel", "Help"},
                      KeysCase{"None", nullptr, nullptr, nullptr, nullptr},
                      KeysCase{"OnlyEscape", "Cancel", nullptr, "Cancel", nullptr},
                      KeysCase{"AnUnknownNameBindsNothing", "Nobody", "Help", nullptr, "Help"}),
    [](const ::testing::TestParamInfo<KeysCase>& keys) { return std::string(keys.param.Name); });

TEST(FormWithATextTest, TheTextIsInTheTabCycleAndTheFormClosesAndOpensAgain) {
    Platform() = FakePlatform{};
    KeysForm form(DescriptionWith(nullptr, nullptr));
    const std::vector<TWinControl*> cycle = Platform().LastForm->TabCycleGiven();
    ASSERT_EQ(cycle.size(), 2u);
    EXPECT_EQ(cycle[0], form.Text);
    EXPECT_EQ(cycle[1], form.Cancel);
    EXPECT_FALSE(form.Visible());
    form.Show();
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(form.Text->Focused());
    // Close hides the form and keeps its controls, so the pointers in form stay usable and the
    // second Show adds a second Keys to ShownForms.
    form.Close();
    EXPECT_FALSE(form.Visible());
    form.Show();
    EXPECT_TRUE(form.Visible());
    EXPECT_EQ(Platform().ShownForms, (std::vector<std::string>{"Keys", "Keys"}));
    form.Text->SetText("a\nb");
    EXPECT_EQ(form.Text->Text(), "a\nb");
}
