// The real boxes: the credits box, MessageDlg's look and the exception box.

#include "tests/qt/WindowFixture.h"
#include "toolkit/MessageDlg.h"
#include "toolkit/qt/MessageBoxes.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <functional>

using namespace radix::toolkit;

namespace {

// A copy of what the box showed, taken while it was open, since the checks run only after the box
// has closed. If no box was recorded, the strings and the icon stay empty, the width 0 and the
// flag false, so the checks on them fail.
struct SeenBox {
    QString Caption;
    QString Text;
    QImage Icon;
    QRect Geometry;
    int TextWidth = 0;
    bool OkIsDefault = false;
};

// Answers the next real box once it is open: records it, then closes it the given way.
void AnswerNextBox(SeenBox& seen, const std::function<void(MessageBoxDialog&)>& close) {
    // Must be called before the action that opens the box: that action returns only when the box
    // is closed, and the timer fires inside the box's own event loop. The record is captured by
    // reference and has to outlive the wait; the closing function is copied, because the caller's
    // temporary may be gone when the timer fires.
    QTimer::singleShot(0, [&seen, close] {
        auto* box = dynamic_cast<MessageBoxDialog*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            // No box is up yet, so another attempt is queued for the next turn of the event loop.
            // Each attempt is a single shot, so once a box has been answered the polling ends and
            // a second box would stay open.
            AnswerNextBox(seen, close);
            return;
        }
        // Everything is read before the box is closed, as the last step, because the pointer need
        // not be valid afterwards.
        seen.Caption = box->windowTitle();
        seen.Text = box->TextLabel().text();
        // Converted to QImage, which compares by pixels; QPixmap has no such comparison.
        seen.Icon = box->findChild<QLabel*>(QStringLiteral("Icon"))->pixmap().toImage();
        // The frame is included, so that the place is judged by the box as the user sees it, title
        // bar and borders too.
        seen.Geometry = box->frameGeometry();
        seen.TextWidth = box->TextLabel().width();
        seen.OkIsDefault = box->OkButton().isDefault();
        close(*box);
    });
}

// The expected icon, drawn by the running style at the style's own message box size. A box that
// takes another size or another icon gives a different image, so the comparison covers both.
QImage StandardIcon(QStyle::StandardPixmap which) {
    const QStyle* style = QApplication::style();
    const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize);
    return style->standardIcon(which).pixmap(size, size).toImage();
}

struct ClosingWay {
    // Becomes the last part of the test's name, so it has to be unique among the rows and made of
    // letters and digits only.
    const char* Name;
    std::function<void(MessageBoxDialog&)> Close;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const ClosingWay& row, std::ostream* out) {
    *out << row.Name;
}

class CreditsBoxTest : public WindowTest, public ::testing::WithParamInterface<ClosingWay> {};

} // namespace

TEST_P(CreditsBoxTest, ReturnsTheCaretToTheFieldWithoutANewEntry) {
    // The click makes the one entry that the count is compared with at the end; from there the box
    // takes the focus away and has to give it back.
    Click(form->Edit3);
    ASSERT_EQ(Entries(form->Edit3), 1);
    // With an empty answerer the boxes open as real dialogs, which the timer can find as the
    // active modal widget, instead of being answered by the fixture.
    Application.SetBoxAnswerer({});
    SeenBox seen;
    AnswerNextBox(seen, GetParam().Close);
    Click(form->Label10);
    EXPECT_EQ(seen.Caption, "Information");
    EXPECT_TRUE(seen.Text.contains("Radix"));
    EXPECT_EQ(seen.Icon, StandardIcon(QStyle::SP_MessageBoxInformation));
    EXPECT_TRUE(seen.OkIsDefault);
    // The window system activates the window again in its own time after the box closes, so the
    // focus is awaited for up to 2 seconds and not read at once.
    EXPECT_TRUE(QTest::qWaitFor([] { return FocusName() == "Edit3"; }, 2000));
    EXPECT_TRUE(form->Edit3->Focused());
    // Still 1: the caret coming back from a box is not counted as an entry, so the field's entry
    // rule does not run a second time.
    EXPECT_EQ(Entries(form->Edit3), 1);
    EXPECT_EQ(ActiveField, 3);
}

// The keys go to the dialog itself and not to its button, so Enter has to reach the default button
// by way of the dialog. The last row closes the window as its title bar would, with no button or
// key involved.
INSTANTIATE_TEST_SUITE_P(
    Closing, CreditsBoxTest,
    ::testing::Values(
        ClosingWay{
            "OkButton",
            [](MessageBoxDialog& box) { QTest::mouseClick(&box.OkButton(), Qt::LeftButton); }},
        ClosingWay{"Enter", [](MessageBoxDialog& box) { QTest::keyClick(&box, Qt::Key_Return); }},
        ClosingWay{"Escape", [](MessageBoxDialog& box) { QTest::keyClick(&box, Qt::Key_Escape); }},
        ClosingWay{"CloseBox", [](MessageBoxDialog& box) { box.close(); }}),
    [](const ::testing::TestParamInfo<ClosingWay>& row) { return row.param.Name; });

// One kind of message with the caption and the standard icon expected for it; the text and the
// button are the same for all the rows.
struct KindCase {
    const char* Name;
    TMsgDlgType Kind;
    const char* Caption;
    QStyle::StandardPixmap Icon;
};

void PrintTo(const KindCase& row, std::ostream* out) {
    *out << row.Name;
}

class MessageDlgLookTest : public WindowTest, public ::testing::WithParamInterface<KindCase> {};

TEST_P(MessageDlgLookTest, CaptionIconWrapAndPlace) {
    Application.SetBoxAnswerer({});
    const std::string longText(400, 'w');
    std::string wrapped;
    // Sixty times six characters make 360, with a space after each word where a line can break.
    // That is meant to be wider than half the screen, so the label's width shows the limit and not
    // the text's own length.
    for (int word = 0; word < 60; ++word) {
        wrapped += "слово ";
    }
    SeenBox seen;
    AnswerNextBox(seen, [](MessageBoxDialog& box) { box.accept(); });
    // Returns only after the queued answer has accepted the box, so the record is complete on the
    // next line. Accepting counts as the OK button, hence mrOk.
    EXPECT_EQ(MessageDlg(wrapped, GetParam().Kind, {mbOK}, 0), mrOk);
    EXPECT_EQ(seen.Caption, GetParam().Caption);
    EXPECT_EQ(seen.Icon, StandardIcon(GetParam().Icon));
    EXPECT_EQ(seen.Text.toStdString(), wrapped);
    const QRect screen = QApplication::primaryScreen()->availableGeometry();
    // The limit is half the available width in whole pixels: on a screen 1281 wide, 640.
    EXPECT_EQ(seen.TextWidth, screen.width() / 2);
    // QRect::center() rounds to whole pixels, so a centred box may be off by a pixel or so; hence
    // the tolerance of 2 both across and down.
    EXPECT_LE(std::abs(seen.Geometry.center().x() - screen.center().x()), 2);
    EXPECT_LE(std::abs(seen.Geometry.center().y() - screen.center().y()), 2);
    EXPECT_TRUE(seen.OkIsDefault);
    EXPECT_TRUE(QTest::qWaitFor([] { return FocusName() == "Edit2"; }, 2000));
    // Edit2 has the focus from the start, which is its one entry; the box adds none.
    EXPECT_EQ(Entries(form->Edit2), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, MessageDlgLookTest,
    ::testing::Values(KindCase{"Warning", mtWarning, "Warning", QStyle::SP_MessageBoxWarning},
                      KindCase{"Error", mtError, "Error", QStyle::SP_MessageBoxCritical},
                      KindCase{"Information", mtInformation, "Information",
                               QStyle::SP_MessageBoxInformation}),
    [](const ::testing::TestParamInfo<KindCase>& row) { return row.param.Name; });

TEST_F(WindowTest, ShortTextIsNotWrapped) {
    Application.SetBoxAnswerer({});
    SeenBox seen;
    AnswerNextBox(seen, [](MessageBoxDialog& box) { box.accept(); });
    MessageDlg("Вы ввели некорректную точность!", mtError, {mbOK}, 0);
    // A text that fits takes exactly its width on one line in the application's font; a label
    // always half a screen wide would fail here.
    EXPECT_EQ(
        seen.TextWidth,
        QFontMetrics(QApplication::font()).horizontalAdvance("Вы ввели некорректную точность!"));
}

TEST_F(WindowTest, RealExceptionBoxHasTheTitleAndTheStopIcon) {
    Application.SetBoxAnswerer({});
    // Base 0 with the number 1 makes the conversion divide by zero. The texts are set directly on
    // the line edits, so the focus does not move before the click.
    LineEditOf(form->Edit2).setText("0");
    LineEditOf(form->Edit1).setText("1");
    SeenBox seen;
    AnswerNextBox(seen, [](MessageBoxDialog& box) { QTest::keyClick(&box, Qt::Key_Return); });
    Click(form->Button17);
    // An exception's box carries the program's title, where a message of kind mtError has the
    // caption "Error"; the two share the stop icon.
    EXPECT_EQ(seen.Caption.toStdString(), TestProgramTitle);
    EXPECT_EQ(seen.Text, "Floating point division by zero.");
    EXPECT_EQ(seen.Icon, StandardIcon(QStyle::SP_MessageBoxCritical));
    // The loop goes on: the next command works.
    LineEditOf(form->Edit2).setText("10");
    Click(form->Button17);
    // The target base was left empty and defaults to 10, so 1 from base 10 comes back as 1.
    EXPECT_EQ(form->Edit5->Text(), "1");
}

namespace {

// Closes every real box by Enter as soon as it is open, keeping the texts, while it lives.
class EveryBoxCloser {
public:
    EveryBoxCloser() {
        // An interval of 0 fires on every turn of whichever event loop is running, a box's own
        // loop included, so boxes opened one after another are each met. The lambda holds this
        // object's address; the timer is a member, so the calls end with the object.
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            if (auto* box = dynamic_cast<MessageBoxDialog*>(QApplication::activeModalWidget())) {
                // The text is kept before Enter is sent, because the key closes the box.
                Texts.push_back(box->TextLabel().text().toStdString());
                QTest::keyClick(box, Qt::Key_Return);
            }
        });
        poll_.start(0);
    }

    std::vector<std::string> Texts;

private:
    QTimer poll_;
};

struct BoxesInARowCase {
    const char* Name;
    const char* Number;
    const char* SourceBase;
    std::vector<std::string> Texts;
    const char* Focus;
    int ActiveField;
};

void PrintTo(const BoxesInARowCase& row, std::ostream* out) {
    *out << row.Name;
}

class BoxesInARowTest : public WindowTest, public ::testing::WithParamInterface<BoxesInARowCase> {};

} // namespace

// The convert command's box is followed at once by the box of the entry rule that its focus move
// runs; after both the window is active again with the caret in the field the rule left it in.
TEST_P(BoxesInARowTest, GiveTheActivationAndTheFocusBack) {
    Application.SetBoxAnswerer({});
    LineEditOf(form->Edit1).setText(GetParam().Number);
    LineEditOf(form->Edit2).setText(GetParam().SourceBase);
    // Has to exist before the click: the click returns only when both boxes are closed, and
    // nothing else here would close them.
    EveryBoxCloser closer;
    Click(form->Button17);
    EXPECT_EQ(closer.Texts, GetParam().Texts);
    EXPECT_TRUE(QTest::qWaitFor([] { return FocusName() == GetParam().Focus; }, 2000))
        << "focus on '" << FocusName() << "'";
    EXPECT_EQ(QApplication::activeWindow(), &form->Window());
    EXPECT_EQ(ActiveField, GetParam().ActiveField);
}

// In the first row 2 is no digit of base 1, so the command moves to Edit1; the rule there rejects
// base 1 in turn and moves on to Edit2. In the second row G is refused as a digit, then the rule
// of Edit1 fails to read "abc" as a number; an exception moves nothing, so the caret stays in
// Edit1.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxesInARowTest,
    ::testing::Values(BoxesInARowCase{"NumberThenSourceBase",
                                      "2",
                                      "1",
                                      {"Вы ввели некорректное число!",
                                       "Вы ввели некорректную систему счисления!"},
                                      "Edit2",
                                      2},
                      BoxesInARowCase{
                          "NumberThenConversionError",
                          "1G",
                          "abc",
                          {"Вы ввели некорректное число!", "'abc' is not a valid integer value."},
                          "Edit1",
                          1}),
    [](const ::testing::TestParamInfo<BoxesInARowCase>& row) { return row.param.Name; });

namespace {

struct BoxOnEntryCase {
    const char* Name;
    const char* SourceBase;
    const char* Text; // the exception box's
};

void PrintTo(const BoxOnEntryCase& row, std::ostream* out) {
    *out << row.Name;
}

class BoxOnEntryTest : public WindowTest, public ::testing::WithParamInterface<BoxOnEntryCase> {};

} // namespace

// Entered by Tab, the number field selects its whole text; its entry rule's box, closed, gives
// the focus back to the field with the selection it had.
TEST_P(BoxOnEntryTest, TheFieldEnteredByTabKeepsItsWholeTextSelected) {
    Application.SetBoxAnswerer({});
    Click(form->Button21); // the form cleared; Tab from here wraps to the number field
    LineEditOf(form->Edit1).setText("12");
    LineEditOf(form->Edit2).setText(GetParam().SourceBase);
    EveryBoxCloser closer;
    // Button21 is the last in the tab order and Edit1 the first, so one Tab enters the number
    // field and runs its entry rule.
    PressOnFocus(Qt::Key_Tab);
    ASSERT_TRUE(QTest::qWaitFor([&closer] { return !closer.Texts.empty(); }, 2000));
    // Compared as a whole list, so a second box, from the rule running again when the focus
    // returns, would fail the test.
    EXPECT_EQ(closer.Texts, std::vector<std::string>{GetParam().Text});
    ASSERT_TRUE(QTest::qWaitFor([] { return FocusName() == "Edit1"; }, 2000))
        << "focus on '" << FocusName() << "'";
    EXPECT_EQ(LineEditOf(form->Edit1).selectedText().toStdString(), "12");
}

// The first text is all digits but larger than 2147483647, the second has no digits; both fail in
// the same conversion to an integer and give the same wording.
INSTANTIATE_TEST_SUITE_P(
    Boxes, BoxOnEntryTest,
    ::testing::Values(BoxOnEntryCase{"SourceBaseBeyond32Bits", "99999999999",
                                     "'99999999999' is not a valid integer value."},
                      BoxOnEntryCase{"SourceBaseOfLetters", "abc",
                                     "'abc' is not a valid integer value."}),
    [](const ::testing::TestParamInfo<BoxOnEntryCase>& row) { return row.param.Name; });
