// The working window: the ways in (a click on the label beside the result, F1 anywhere in the
// form, the label's press action in the accessibility tree), the working it shows of each
// conversion and of none, its own tab order, scrolling, and Esc.

#include "tests/qt/WindowFixture.h"
#include "window/ConversionWorking.h"
#include "window/WorkingForm.h"

#include <QAccessible>
#include <QDir>
#include <QImage>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <algorithm>
#include <functional>
#include <set>
#include <sstream>
#include <vector>

namespace {

class WorkingWindowTest : public WindowTest {
public:
    // For the rows of the tables of cases.
    using WindowTest::Click;
    using WindowTest::form;
    using WindowTest::PressOnFocus;
    using WindowTest::Type;

    TWorkingForm* Working() const { return form->WorkingWindow.Form(); }
    bool WorkingShown() const { return Working() != nullptr && Working()->Visible(); }
    std::string WorkingText() const { return Working()->WorkingMemo->Text(); }
    QAccessibleInterface* AccessibleOfLabel11() const {
        return QAccessible::queryAccessibleInterface(&WidgetOf(form->Label11));
    }

    // A conversion typed into the main form, which a click activates first, as on a desktop.
    void Convert(const char* number, const char* from, const char* to, const char* precision) {
        form->Window().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form->Window()));
        for (auto [field, text] : {std::pair{form->Edit2, from}, std::pair{form->Edit1, number},
                                   std::pair{form->Edit3, to}, std::pair{form->Edit4, precision}}) {
            Click(field);
            Click(form->Button19); // the keypad's clear-field key
            Type(field, QString::fromUtf8(text));
        }
        Click(form->Button17);
    }

    // Opens the window by F1 in the main form and waits until it has the focus.
    void OpenByF1() {
        PressOnFocus(Qt::Key_F1);
        ASSERT_TRUE(WorkingShown());
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Working()->Window()));
    }
};

// The lines of a text, each as its words: cells split at blanks and at table rules.
std::vector<std::vector<std::string>> Rows(const std::string& text) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> cells;
        for (const QString& cell : QString::fromStdString(line).split(
                 QRegularExpression(QStringLiteral("[\\s|│┃]+")), Qt::SkipEmptyParts)) {
            cells.push_back(cell.toStdString());
        }
        rows.push_back(cells);
    }
    return rows;
}

// Whether the rows hold every expected row, in this order, each whole.
::testing::AssertionResult HoldsInOrder(const std::string& text,
                                        const std::vector<std::vector<std::string>>& expected) {
    const std::vector<std::vector<std::string>> rows = Rows(text);
    auto next = rows.begin();
    for (const std::vector<std::string>& row : expected) {
        next = std::find(next, rows.end(), row);
        if (next == rows.end()) {
            std::string missing;
            for (const std::string& cell : row) {
                missing += cell + " ";
            }
            return ::testing::AssertionFailure() << "no row \"" << missing << "\" in order in\n"
                                                 << text;
        }
        ++next;
    }
    return ::testing::AssertionSuccess();
}

struct WayIn {
    const char* Name;
    std::function<void(WorkingWindowTest&)> Prepare; // where the focus is before
    std::function<void(WorkingWindowTest&)> Open;
};

QAccessibleInterface* AccessibleOf(QWidget& widget) {
    return QAccessible::queryAccessibleInterface(&widget);
}

bool InTree(QAccessibleInterface* root, QAccessibleInterface* wanted) {
    if (root == wanted) {
        return true;
    }
    for (int index = 0; index < root->childCount(); ++index) {
        if (QAccessibleInterface* child = root->child(index); child && InTree(child, wanted)) {
            return true;
        }
    }
    return false;
}

} // namespace

class WorkingWayInTest : public WorkingWindowTest, public ::testing::WithParamInterface<WayIn> {};

TEST_P(WorkingWayInTest, OpensTheWindowWithTheFocusInTheWorking) {
    GetParam().Prepare(*this);
    const std::string focusBefore = FocusName();
    const int entriesBefore = Entries(form->Edit1) + Entries(form->Edit2);
    GetParam().Open(*this);
    ASSERT_TRUE(WorkingShown());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Working()->Window()));
    EXPECT_EQ(FocusName(), "WorkingMemo");
    EXPECT_EQ(Working()->Window().windowTitle(), "Ход перевода");
    EXPECT_EQ(WorkingText(), NoWorkingText);
    // Opening it ran no entry rule of the main form, showed no box and kept the main form's focus.
    EXPECT_EQ(Entries(form->Edit1) + Entries(form->Edit2), entriesBefore);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form->ActiveControl()->Name(), focusBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WorkingWayInTest,
    ::testing::Values(
        WayIn{"ClickOnTheLabelBesideTheResult", [](WorkingWindowTest&) {},
              [](WorkingWindowTest& test) { test.Click(test.form->Label11); }},
        WayIn{"F1InTheNumberField",
              [](WorkingWindowTest& test) {
                  test.Type(test.form->Edit2, "10"); // the number field's entry checks it
                  test.Click(test.form->Edit1);
              },
              [](WorkingWindowTest& test) { test.PressOnFocus(Qt::Key_F1); }},
        WayIn{"F1OnTheConvertButton",
              [](WorkingWindowTest& test) { test.form->Button17->SetFocus(); },
              [](WorkingWindowTest& test) { test.PressOnFocus(Qt::Key_F1); }},
        WayIn{"PressActionOfTheLabelAsAScreenReaderPressesIt", [](WorkingWindowTest&) {},
              [](WorkingWindowTest& test) {
                  QAccessibleInterface* label = test.AccessibleOfLabel11();
                  label->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
                  QApplication::processEvents();
              }}),
    [](const ::testing::TestParamInfo<WayIn>& row) { return std::string(row.param.Name); });

TEST_F(WorkingWindowTest, TheLabelIsAButtonWithItsShortcutAndTheWorkingAReadOnlyText) {
    QAccessibleInterface* label = AccessibleOf(WidgetOf(form->Label11));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->role(), QAccessible::Button);
    EXPECT_EQ(label->text(QAccessible::Name), "ход перевода");
    EXPECT_EQ(label->text(QAccessible::Accelerator), "F1");
    EXPECT_EQ(
        label->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
        QStringList{"F1"});
    EXPECT_TRUE(InTree(AccessibleOf(form->Window()), label));

    OpenByF1();
    QWidget& memo = WidgetOf(Working()->WorkingMemo);
    QAccessibleInterface* text = AccessibleOf(memo);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->role(), QAccessible::EditableText);
    EXPECT_EQ(text->text(QAccessible::Name), "Ход перевода");
    EXPECT_TRUE(text->state().readOnly);
    EXPECT_TRUE(text->state().multiLine);
    EXPECT_TRUE(text->state().focused);
    EXPECT_TRUE(InTree(AccessibleOf(Working()->Window()), text));
    ASSERT_NE(text->textInterface(), nullptr);
    EXPECT_EQ(text->textInterface()->text(0, text->textInterface()->characterCount()),
              QString::fromUtf8(NoWorkingText));
    QAccessibleInterface* close = AccessibleOf(WidgetOf(Working()->CloseButton));
    EXPECT_EQ(close->role(), QAccessible::Button);
    EXPECT_EQ(close->text(QAccessible::Name), "закрыть ход перевода");
}

TEST_F(WorkingWindowTest, TheOpenWindowFollowsEachConversion) {
    OpenByF1();
    // 12,5 from 10 to 2: 12 = 2*6 + 0, 6 = 2*3 + 0, 3 = 2*1 + 1, 1 = 2*0 + 1, read from the last
    // row up: 1100; 0,5 * 2 = 1,0 gives the digit 1 and the fraction ends.
    Convert("12,5", "10", "2", "4");
    EXPECT_EQ(form->Edit5->Text(), "1100,1");
    EXPECT_TRUE(HoldsInOrder(
        WorkingText(),
        {{"12", "6", "0", "0"}, {"6", "3", "0", "0"}, {"3", "1", "1", "1"}, {"1", "0", "1", "1"}}));
    EXPECT_NE(WorkingText().find("1100,1"), std::string::npos);
    // 7 from 10 to 2: 7 = 2*3 + 1, 3 = 2*1 + 1, 1 = 2*0 + 1.
    Convert("7", "10", "2", "0");
    EXPECT_EQ(form->Edit5->Text(), "111");
    EXPECT_TRUE(HoldsInOrder(WorkingText(),
                             {{"7", "3", "1", "1"}, {"3", "1", "1", "1"}, {"1", "0", "1", "1"}}));
    EXPECT_FALSE(HoldsInOrder(WorkingText(), {{"12", "6", "0", "0"}}));
}

TEST_F(WorkingWindowTest, ARefusedConversionOrAClearedFormShowsNoWorking) {
    OpenByF1();
    struct Case {
        const char* Name;
        std::function<void(WorkingWindowTest&)> Act;
        std::size_t Boxes;
    };
    const Case cases[] = {
        {"a target base of 17",
         [](WorkingWindowTest& test) { test.Convert("12,5", "10", "17", "4"); }, 1},
        {"a digit outside the source base",
         [](WorkingWindowTest& test) { test.Convert("12,5", "2", "10", "4"); }, 1},
        {"the form cleared", [](WorkingWindowTest& test) { test.Click(test.form->Button21); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        boxes.clear();
        Convert("12,5", "10", "2", "4");
        ASSERT_NE(WorkingText(), NoWorkingText);
        c.Act(*this);
        EXPECT_EQ(boxes.size(), c.Boxes);
        EXPECT_EQ(WorkingText(), NoWorkingText);
        EXPECT_TRUE(WorkingShown());
    }
}

TEST_F(WorkingWindowTest, TabStaysInTheWindowAndEscClosesItFromEitherControl) {
    OpenByF1();
    PressOnFocus(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "CloseButton");
    PressOnFocus(Qt::Key_Tab);
    EXPECT_EQ(FocusName(), "WorkingMemo");
    PressOnFocus(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(FocusName(), "CloseButton");
    for (const char* from : {"CloseButton", "WorkingMemo"}) {
        SCOPED_TRACE(from);
        if (!WorkingShown()) {
            OpenByF1();
        }
        (from == std::string("CloseButton")
             ? static_cast<radix::toolkit::TWinControl*>(Working()->CloseButton)
             : Working()->WorkingMemo)
            ->SetFocus();
        ASSERT_EQ(FocusName(), from);
        const int entriesBefore = Entries(form->Edit2);
        PressOnFocus(Qt::Key_Escape);
        EXPECT_FALSE(WorkingShown());
        // The main form is active again, its focus back where it was, which is no entry.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&form->Window()));
        EXPECT_EQ(FocusName(), "Edit2");
        EXPECT_EQ(Entries(form->Edit2), entriesBefore);
    }
    // Esc in the main form closes nothing and clicks nothing.
    PressOnFocus(Qt::Key_Escape);
    EXPECT_TRUE(form->Window().isVisible());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WorkingWindowTest, ALongWorkingScrollsByTheKeyboard) {
    OpenByF1();
    // 0,123456789 has the denominator 2^9 * 5^9: into base 2 its period is far longer than the
    // 60 rows asked for.
    Convert("0,123456789", "10", "2", "60");
    auto& memo = dynamic_cast<QPlainTextEdit&>(WidgetOf(Working()->WorkingMemo));
    QScrollBar* bar = memo.verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0) << "the working fits without scrolling";
    Working()->Window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Working()->Window()));
    Working()->WorkingMemo->SetFocus();
    ASSERT_EQ(FocusName(), "WorkingMemo");
    EXPECT_EQ(bar->value(), 0);
    PressOnFocus(Qt::Key_End, Qt::ControlModifier);
    // Scrolled down to the end, where the caret is in view.
    EXPECT_GE(bar->value(), bar->maximum() - 1);
    EXPECT_GT(bar->value(), 0);
    EXPECT_TRUE(memo.viewport()->rect().contains(memo.cursorRect()));
    PressOnFocus(Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(WorkingWindowTest, ScreenshotOfTheWorkingOfOneConversion) {
    OpenByF1();
    Convert("12,5", "10", "2", "4");
    QWidget& window = Working()->Window();
    window.raise();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QApplication::processEvents();
    const QImage shot = window.grab().toImage();
    ASSERT_FALSE(shot.isNull());
    // Drawn: the window holds more than one colour, the dark text on the light field among them.
    std::set<QRgb> colours;
    for (int y = 0; y < shot.height(); y += 3) {
        for (int x = 0; x < shot.width(); x += 3) {
            colours.insert(shot.pixel(x, y));
        }
    }
    EXPECT_GT(colours.size(), 2u);
    const QByteArray path = qgetenv("RADIX_WORKING_SCREENSHOT");
    const QString file =
        path.isEmpty() ? QDir::temp().filePath("radix-working.png") : QString::fromLocal8Bit(path);
    EXPECT_TRUE(shot.save(file, "PNG")) << file.toStdString();
}
