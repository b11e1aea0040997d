// The window at rest after start-up, as the unit sees it: the entries run and ActiveField; what a
// person sees is in the scenario table, with the clear-form command.

#include "tests/qt/WindowFixture.h"

using namespace radix::toolkit;

namespace {

const std::vector<std::string> IntegerFieldKeys =
    Names({"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8",
           "Button9", "Button10", "Button17", "Button18", "Button19"});

} // namespace

TEST_F(WindowTest, AtRestAfterStartUp) {
    EXPECT_EQ(FocusName(), "Edit2");
    EXPECT_TRUE(form->Edit2->Focused());
    EXPECT_EQ(ActiveField, 2);
    EXPECT_EQ(Entries(form->Edit2), 1);
    EXPECT_EQ(Entries(form->Edit1) + Entries(form->Edit3) + Entries(form->Edit4) +
                  Entries(form->Edit5),
              0);
    EXPECT_EQ(EnabledKeys(), IntegerFieldKeys);
    EXPECT_TRUE(form->Button21->Enabled());
    for (const TEdit* edit : {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5}) {
        EXPECT_EQ(edit->Text(), "") << edit->Name();
    }
    for (const TEdit* edit : {form->Edit1, form->Edit2, form->Edit3, form->Edit4}) {
        EXPECT_TRUE(edit->Enabled()) << edit->Name();
    }
    EXPECT_FALSE(form->Edit5->Enabled());
    EXPECT_EQ(form->Window().windowTitle().toStdString(),
              "Перевод из одной системы счисления в другую");
    EXPECT_TRUE(boxes.empty());
}
