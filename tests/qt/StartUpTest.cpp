// The window at rest after start-up and the clear-form command.

#include "tests/qt/WindowFixture.h"

using namespace radix::toolkit;

namespace {

const std::vector<std::string> IntegerFieldKeys =
    Names({"Button1", "Button2", "Button3", "Button4", "Button5", "Button6", "Button7", "Button8",
           "Button9", "Button10", "Button17", "Button18", "Button19"});

const std::vector<std::string> AllKeys =
    Names({"Button1",  "Button2",  "Button3",  "Button4",  "Button5",  "Button6",  "Button7",
           "Button8",  "Button9",  "Button10", "Button11", "Button12", "Button13", "Button14",
           "Button15", "Button16", "Button17", "Button18", "Button19", "Button20"});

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

TEST_F(WindowTest, ClearFormRightAfterStart) {
    Click(form->Button21);
    EXPECT_EQ(FocusName(), "Button21");
    EXPECT_EQ(EnabledKeys(), AllKeys);
    EXPECT_EQ(form->Edit5->Text(), "");
    EXPECT_FALSE(form->Edit5->Enabled());
    EXPECT_EQ(ActiveField, 2);
}

TEST_F(WindowTest, ClearFormAfterAConversionEnabledTheResult) {
    LineEditOf(form->Edit1).setText("12,5");
    LineEditOf(form->Edit3).setText("2");
    Click(form->Button17);
    ASSERT_TRUE(form->Edit5->Enabled());
    ASSERT_EQ(form->Edit5->Text(), "1100,");
    Click(form->Button21);
    for (const TEdit* edit : {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5}) {
        EXPECT_EQ(edit->Text(), "") << edit->Name();
    }
    EXPECT_FALSE(form->Edit5->Enabled());
    EXPECT_EQ(EnabledKeys(), AllKeys);
    EXPECT_EQ(FocusName(), "Button21");
}

TEST_F(WindowTest, ClearFormAfterTheResultFieldDisabledTheKeys) {
    Click(form->Button17); // enables Edit5
    Click(form->Edit5);
    ASSERT_TRUE(EnabledKeys().empty());
    Click(form->Button21);
    EXPECT_EQ(EnabledKeys(), AllKeys);
    EXPECT_FALSE(form->Edit5->Enabled());
    EXPECT_EQ(ActiveField, 2); // entering Edit5 leaves it alone
}
