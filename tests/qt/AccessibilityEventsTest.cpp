// What assistive technology is told while the window is used: the events that Qt hands its
// accessibility bridge. Qt delivers them only while a bridge is active, which needs an X display
// and an AT-SPI bus with accessibility switched on (on-a11y-bus.sh provides both); without one
// every test here fails in SetUp.

#include "tests/qt/WindowFixture.h"
#include "toolkit/qt/MessageBoxes.h"

#include <QAccessible>
#include <QClipboard>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <functional>

using namespace radix::toolkit;

namespace {

struct HeardEvent {
    QAccessible::Event Type = QAccessible::InvalidEvent;
    QPointer<QObject> Object;
    QString Inserted; // for a text insertion or update: the text put in
    // For a selection change: the selection told.
    int SelectionStart = -1;
    int SelectionEnd = -1;
    // For an object shown: its role, name and description as they were then.
    QAccessible::Role Role = QAccessible::NoRole;
    QString Name;
    QString Description;
};

// Qt's update handler is a plain function, so what it records lives here, for the one test that
// runs at a time.
std::vector<HeardEvent> heard;

void Record(QAccessibleEvent* event) {
    HeardEvent entry;
    entry.Type = event->type();
    entry.Object = event->object();
    if (event->type() == QAccessible::TextSelectionChanged) {
        const auto* selection = static_cast<QAccessibleTextSelectionEvent*>(event);
        entry.SelectionStart = selection->selectionStart();
        entry.SelectionEnd = selection->selectionEnd();
    }
    if (event->type() == QAccessible::TextInserted) {
        entry.Inserted = static_cast<QAccessibleTextInsertEvent*>(event)->textInserted();
    } else if (event->type() == QAccessible::TextUpdated) {
        entry.Inserted = static_cast<QAccessibleTextUpdateEvent*>(event)->textInserted();
    } else if (event->type() == QAccessible::ObjectShow) {
        if (QAccessibleInterface* shown = event->accessibleInterface()) {
            entry.Role = shown->role();
            entry.Name = shown->text(QAccessible::Name);
            entry.Description = shown->text(QAccessible::Description);
        }
    }
    heard.push_back(entry);
}

class AccessibilityEventsTest : public WindowTest {
protected:
    void SetUp() override {
        // The bridge learns from the bus that accessibility is on a moment after start-up.
        ASSERT_TRUE(QTest::qWaitFor(&QAccessible::isActive, 5000))
            << "no accessibility bridge: run on an X display with an AT-SPI bus";
        WindowTest::SetUp();
        heard.clear();
        previous_ = QAccessible::installUpdateHandler(&Record);
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(previous_);
        heard.clear();
        WindowTest::TearDown();
    }

    // The control that the last focus event named; "" when none was sent.
    static std::string LastFocusNamed() {
        const auto last = std::find_if(heard.rbegin(), heard.rend(), [](const HeardEvent& event) {
            return event.Type == QAccessible::Focus;
        });
        if (last == heard.rend()) {
            return "";
        }
        const auto* control = dynamic_cast<const TControl*>(last->Object.data());
        return control != nullptr ? control->Name() : "(not a control)";
    }

    // Lets every event that is already on its way arrive.
    static void Settle() {
        for (int round = 0; round < 5; ++round) {
            QTest::qWait(20);
        }
    }

private:
    QAccessible::UpdateHandler previous_ = nullptr;
};

// Closes every real box by Enter as soon as it is open, while it lives.
class BoxCloser {
public:
    BoxCloser() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (auto* box = dynamic_cast<MessageBoxDialog*>(QApplication::activeModalWidget())) {
                ++Closed;
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        poll_.start(0);
    }

    int Closed = 0;

private:
    QTimer poll_;
};

void PressTab() {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

void ClickOn(TControl* control) {
    QTest::mouseClick(dynamic_cast<QWidget*>(control), Qt::LeftButton);
}

struct BoxThenFocusCase {
    const char* Name;
    const char* SourceBase;
    const char* TargetBase;
    // What the user does once Button21 has the focus and the texts are in.
    std::function<void(TForm1&)> Act;
    const char* Focus;
};

void PrintTo(const BoxThenFocusCase& row, std::ostream* out) {
    *out << row.Name;
}

class BoxThenFocusTest : public AccessibilityEventsTest,
                         public ::testing::WithParamInterface<BoxThenFocusCase> {};

} // namespace

// Whatever box an action opened, once it is closed the last focus event names the control that
// has the focus: a screen reader announces the field the caret is in.
TEST_P(BoxThenFocusTest, LastFocusEventNamesTheFocusedControl) {
    Application.SetBoxAnswerer({});
    Click(form->Button21); // the form cleared; Tab from here wraps to the number field
    LineEditOf(form->Edit2).setText(GetParam().SourceBase);
    LineEditOf(form->Edit3).setText(GetParam().TargetBase);
    BoxCloser closer;
    GetParam().Act(*form);
    ASSERT_TRUE(QTest::qWaitFor([] { return FocusName() == GetParam().Focus; }, 2000))
        << "focus on '" << FocusName() << "'";
    Settle();
    EXPECT_EQ(closer.Closed, 1);
    EXPECT_EQ(FocusName(), GetParam().Focus);
    EXPECT_EQ(LastFocusNamed(), GetParam().Focus);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxThenFocusTest,
    ::testing::Values(BoxThenFocusCase{"TabIntoTheNumberWithoutSourceBase", "", "",
                                       [](TForm1&) { PressTab(); }, "Edit2"},
                      BoxThenFocusCase{"TabIntoTheNumberWithSourceBase17", "17", "",
                                       [](TForm1&) { PressTab(); }, "Edit2"},
                      BoxThenFocusCase{"TabIntoTheNumberWithAnOverlongSourceBase", "99999999999",
                                       "", [](TForm1&) { PressTab(); }, "Edit1"},
                      BoxThenFocusCase{"ConvertWithTargetBase1", "10", "1",
                                       [](TForm1& form) { ClickOn(form.Button17); }, "Edit3"},
                      BoxThenFocusCase{"Credits", "10", "",
                                       [](TForm1& form) { ClickOn(form.Label10); }, "Button21"}),
    [](const ::testing::TestParamInfo<BoxThenFocusCase>& row) { return row.param.Name; });

namespace {

struct ResultCase {
    const char* Name;
    const char* Number;
    const char* SourceBase;
    const char* TargetBase;
    const char* Precision;
    const char* Result; // the text of the result field afterwards
    std::vector<QString> Announced;
};

void PrintTo(const ResultCase& row, std::ostream* out) {
    *out << row.Name;
}

class ResultAnnouncedTest : public AccessibilityEventsTest,
                            public ::testing::WithParamInterface<ResultCase> {};

} // namespace

// A written result is read out where the focus is, on the convert button: a notification about the
// result field, which a screen reader presents as it appears, once per conversion and with the
// final text. The field itself reports its new text too.
TEST_P(ResultAnnouncedTest, AsANotificationOfTheResultField) {
    LineEditOf(form->Edit1).setText(GetParam().Number);
    LineEditOf(form->Edit2).setText(GetParam().SourceBase);
    LineEditOf(form->Edit3).setText(GetParam().TargetBase);
    LineEditOf(form->Edit4).setText(GetParam().Precision);
    heard.clear();
    Click(form->Button17);
    Settle();
    ASSERT_EQ(form->Edit5->Text(), GetParam().Result);
    std::vector<QString> announced;
    bool resultFieldReported = false;
    for (const HeardEvent& event : heard) {
        if (event.Type == QAccessible::ObjectShow && event.Role == QAccessible::Notification) {
            EXPECT_EQ(event.Name, "Переведённое число");
            announced.push_back(event.Description);
        }
        if (event.Object == &WidgetOf(form->Edit5) && !event.Inserted.isEmpty()) {
            EXPECT_EQ(event.Inserted, GetParam().Result);
            resultFieldReported = true;
        }
    }
    EXPECT_EQ(announced, GetParam().Announced);
    EXPECT_EQ(resultFieldReported, !GetParam().Announced.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Conversions, ResultAnnouncedTest,
    ::testing::Values(
        ResultCase{"TwelveAndAHalfInBinary", "12,5", "10", "2", "4", "1100,1", {"1100,1"}},
        ResultCase{"AllDefaults", "", "", "", "", "0", {"0"}},
        ResultCase{"WrongTargetBaseWritesNothing", "5", "10", "17", "0", "", {}}),
    [](const ::testing::TestParamInfo<ResultCase>& row) { return row.param.Name; });

TEST_F(AccessibilityEventsTest, ClearingTheFormAnnouncesNothing) {
    LineEditOf(form->Edit1).setText("10");
    Click(form->Button17);
    Settle();
    ASSERT_EQ(form->Edit5->Text(), "10");
    heard.clear();
    Click(form->Button21);
    Settle();
    ASSERT_EQ(form->Edit5->Text(), "");
    for (const HeardEvent& event : heard) {
        EXPECT_NE(event.Role, QAccessible::Notification) << event.Description.toStdString();
    }
}

namespace {

struct EntrySelectionCase {
    const char* Name;
    // What the user does once Edit2 holds "10", Edit3 "255" and Edit2 has the focus.
    std::function<void(TForm1&)> Act;
    const char* Field;             // the field entered
    std::pair<int, int> Selection; // its whole text, as a screen reader must be told it
    // Whether the field tells nothing of its text before its focus; the keypad writes its digit
    // into the field before the focus comes back.
    bool QuietBeforeFocus;
};

void PrintTo(const EntrySelectionCase& row, std::ostream* out) {
    *out << row.Name;
}

class EntrySelectionTest : public AccessibilityEventsTest,
                           public ::testing::WithParamInterface<EntrySelectionCase> {};

} // namespace

// A field entered with its text selected tells its focus first, then the selection once, the
// whole text: a screen reader reads out the focus, name and role, and finds the selection made,
// and passes over a selection it already knows. Told of a text event from the focused field first
// (a selection, a caret moved), it reads that out alone and takes the focus told after it for
// known, without a word of the field's name. Of several caret moves told by one field it reads
// the latest alone: a move told before the focus (the keypad's digit written in) must be told again
// after it. A focus told twice it reads at its second telling, after what came between.
TEST_P(EntrySelectionTest, TellsTheFocusThenTheWholeSelectionOnce) {
    LineEditOf(form->Edit2).setText("10");
    LineEditOf(form->Edit3).setText("255");
    ASSERT_EQ(FocusName(), "Edit2");
    heard.clear();
    GetParam().Act(*form);
    Settle();
    ASSERT_EQ(FocusName(), GetParam().Field);
    const QObject* field = &WidgetOf(Control(GetParam().Field));
    std::vector<std::pair<int, int>> selections;
    bool focusTold = false;
    int focusesTold = 0;
    std::vector<QAccessible::Event> toldBeforeFocus;
    bool caretMovedBeforeFocus = false;
    bool caretMovedAfterFocus = false;
    for (const HeardEvent& event : heard) {
        if (event.Object != field) {
            continue;
        }
        if (event.Type == QAccessible::Focus) {
            focusTold = true;
            ++focusesTold;
        } else if (!focusTold) {
            toldBeforeFocus.push_back(event.Type);
        }
        if (event.Type == QAccessible::TextCaretMoved) {
            (focusTold ? caretMovedAfterFocus : caretMovedBeforeFocus) = true;
        }
        if (event.Type == QAccessible::TextSelectionChanged) {
            selections.emplace_back(event.SelectionStart, event.SelectionEnd);
            EXPECT_TRUE(focusTold) << "the selection told before the focus";
        }
    }
    EXPECT_EQ(focusesTold, 1);
    EXPECT_TRUE(caretMovedAfterFocus || !caretMovedBeforeFocus)
        << "the last caret move told before the focus";
    EXPECT_EQ(selections, (std::vector<std::pair<int, int>>{GetParam().Selection}));
    if (GetParam().QuietBeforeFocus) {
        EXPECT_EQ(toldBeforeFocus, std::vector<QAccessible::Event>{});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, EntrySelectionTest,
    ::testing::Values(
        EntrySelectionCase{
            "TabIntoTheTargetBase", [](TForm1&) { PressTab(); }, "Edit3", {0, 3}, true},
        EntrySelectionCase{"ShiftTabBackIntoTheSourceBase",
                           [](TForm1&) {
                               PressTab();
                               heard.clear();
                               QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab,
                                               Qt::ShiftModifier);
                           },
                           "Edit2",
                           {0, 2},
                           true},
        // The number field entered by a press, then the key 1 by Space: the digit goes in and the
        // focus back, the field entered again with its text selected.
        EntrySelectionCase{"SpaceOnAKeypadKeyBackIntoTheNumber",
                           [](TForm1& form) {
                               ClickOn(form.Edit1);
                               PressTab(); // on to the key 0
                               heard.clear();
                               QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
                           },
                           "Edit1",
                           {0, 1},
                           false},
        // The convert key with the target base 255: the error box, then the target base entered
        // again, its text selected while the window is not yet active again.
        EntrySelectionCase{"ErrorBoxBackIntoTheTargetBase",
                           [](TForm1& form) {
                               Application.SetBoxAnswerer({});
                               const BoxCloser closer;
                               ClickOn(form.Button17);
                               ASSERT_TRUE(QTest::qWaitFor(
                                   [&form] {
                                       return QApplication::focusWidget() ==
                                              dynamic_cast<QWidget*>(form.Edit3);
                                   },
                                   2000));
                           },
                           "Edit3",
                           {0, 3},
                           true},
        // As after a box, before the window is active again: a handler's SetFocus selects the
        // text at once, so that a key typed next replaces it, and the focus is told later.
        EntrySelectionCase{"EnteredByAHandlerWhileTheWindowIsInactive",
                           [](TForm1& form) {
                               QWidget other;
                               other.setGeometry(0, 0, 100, 100);
                               other.show();
                               other.activateWindow();
                               ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
                               form.Edit3->SetFocus();
                               auto& field = dynamic_cast<QLineEdit&>(*form.Edit3);
                               EXPECT_EQ(field.selectedText(), "255");
                               other.hide();
                               field.window()->activateWindow();
                               ASSERT_TRUE(QTest::qWaitForWindowActive(field.window()));
                           },
                           "Edit3",
                           {0, 3},
                           true}),
    [](const ::testing::TestParamInfo<EntrySelectionCase>& row) { return row.param.Name; });

namespace {

class EqualResultsTest : public AccessibilityEventsTest {};

} // namespace

// Five conversions in a row, the same result each time but one: each is told, with the field's
// name, as a notification of its own.
TEST_F(EqualResultsTest, EveryResultIsToldEqualOrNot) {
    LineEditOf(form->Edit2).setText("16");
    LineEditOf(form->Edit3).setText("16");
    std::vector<QString> announced;
    // FF in base 16 is FF again, F is F; by hand.
    for (const char* number : {"FF", "FF", "F", "F", "F"}) {
        LineEditOf(form->Edit1).setText(number);
        heard.clear();
        Click(form->Button17);
        Settle();
        ASSERT_EQ(form->Edit5->Text(), number);
        for (const HeardEvent& event : heard) {
            if (event.Type == QAccessible::ObjectShow && event.Role == QAccessible::Notification) {
                EXPECT_EQ(event.Name, "Переведённое число");
                announced.push_back(event.Description);
            }
        }
    }
    EXPECT_EQ(announced, (std::vector<QString>{"FF", "FF", "F", "F", "F"}));
}

namespace {

struct LongTextEditCase {
    const char* Name;
    std::function<void(QLineEdit&)> Keys; // at the end of a long text of sevens
    std::vector<QString> Told;            // the texts put in, as told
};

void PrintTo(const LongTextEditCase& row, std::ostream* out) {
    *out << row.Name;
}

class LongTextEventsTest : public AccessibilityEventsTest,
                           public ::testing::WithParamInterface<LongTextEditCase> {};

} // namespace

// A long text is edited by the field itself; a screen reader is told what changed, as Qt's field
// tells it of a short text, not the whole text again.
TEST_P(LongTextEventsTest, IsToldOnlyWhatChanged) {
    LineEditOf(form->Edit2).setText("10"); // entering the number field keeps the focus there
    QLineEdit& number = LineEditOf(form->Edit1);
    Click(form->Edit1);
    number.setText(QString(10'000, u'7'));
    Settle();
    heard.clear();
    GetParam().Keys(number);
    Settle();
    std::vector<QString> told;
    for (const HeardEvent& event : heard) {
        const bool text =
            event.Type == QAccessible::TextInserted || event.Type == QAccessible::TextUpdated;
        if (text && event.Object == &number && !event.Inserted.isEmpty()) {
            told.push_back(event.Inserted);
        }
    }
    EXPECT_EQ(told, GetParam().Told);
}

INSTANTIATE_TEST_SUITE_P(
    Edits, LongTextEventsTest,
    ::testing::Values(
        LongTextEditCase{"Typed", [](QLineEdit& f) { QTest::keyClicks(&f, "5"); }, {"5"}},
        LongTextEditCase{"TypedOverTheSelection",
                         [](QLineEdit& f) {
                             QTest::keyClick(&f, Qt::Key_Left, Qt::ShiftModifier);
                             QTest::keyClicks(&f, "0");
                         },
                         {"0"}},
        LongTextEditCase{"Pasted",
                         [](QLineEdit& f) {
                             QApplication::clipboard()->setText(QString(300, u'5'));
                             QTest::keyClick(&f, Qt::Key_V, Qt::ControlModifier);
                         },
                         {QString(300, u'5')}},
        LongTextEditCase{"PasteUndone",
                         [](QLineEdit& f) {
                             QApplication::clipboard()->setText(QString(300, u'5'));
                             QTest::keyClick(&f, Qt::Key_V, Qt::ControlModifier);
                             QTest::keyClick(&f, Qt::Key_Z, Qt::ControlModifier);
                         },
                         {QString(300, u'5')}},
        LongTextEditCase{
            "Backspace", [](QLineEdit& f) { QTest::keyClick(&f, Qt::Key_Backspace); }, {}}),
    [](const ::testing::TestParamInfo<LongTextEditCase>& row) { return row.param.Name; });
