// A number field holding "0," and a million digits: what it shows around the caret, drawn as Qt
// draws a field holding only the part in view; the text stays whole and converts.

#include "tests/qt/WindowFixture.h"

#include <QImage>
#include <functional>

using namespace radix::toolkit;

namespace {

// "0," and a million digits, 9876543210 over and over.
QString MillionDigitNumber() {
    QString text = QStringLiteral("0,");
    text.reserve(1'000'002);
    for (int digit = 0; digit < 1'000'000; ++digit) {
        text += QChar(u'9' - digit % 10);
    }
    return text;
}

// A field drawn by Qt, like the given one in all but its text.
class ReferenceField {
public:
    explicit ReferenceField(const QLineEdit& like) : field_(like.parentWidget()) {
        field_.setFont(like.font());
        field_.setGeometry(like.geometry());
        field_.setMaxLength(like.maxLength());
        field_.setFocusPolicy(Qt::NoFocus);
        field_.lower();
        field_.show();
    }
    // What the field shows with the caret at a place, after it was drawn with the caret at
    // another (-1 for none).
    QLineEdit& Field() { return field_; }

    QImage Showing(const QString& text, int paintedAt, int caret) {
        field_.setText(text);
        if (paintedAt >= 0) {
            field_.setCursorPosition(paintedAt);
            field_.grab();
        }
        field_.setCursorPosition(caret);
        return field_.grab().toImage();
    }

private:
    QLineEdit field_;
};

// A pixel darker than mid-grey: ink of the text.
bool Ink(const QImage& image, int x, int y) {
    return x >= 0 && x < image.width() && qGray(image.pixel(x, y)) < 128;
}

int InkPixels(const QImage& image) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            ink += Ink(image, x, y) ? 1 : 0;
        }
    }
    return ink;
}

// Ink pixels of one picture with no ink in the other on their row within a pixel to either
// side, counted both ways. Where a field starts drawing decides where between two pixels a
// glyph falls; the same text shows the same ink up to that. The glyphs cut by the ends of the
// view (the frame and the text margin, 3 pixels) may show a stem more or less there.
int UnmatchedInk(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) {
        return a.width() * a.height();
    }
    constexpr int CutEdge = 3;
    int unmatched = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = CutEdge; x < a.width() - CutEdge; ++x) {
            const bool nearB = Ink(b, x - 1, y) || Ink(b, x, y) || Ink(b, x + 1, y);
            const bool nearA = Ink(a, x - 1, y) || Ink(a, x, y) || Ink(a, x + 1, y);
            unmatched += (Ink(a, x, y) && !nearB) || (Ink(b, x, y) && !nearA) ? 1 : 0;
        }
    }
    return unmatched;
}

struct CaretCase {
    const char* Name;
    int PaintedAt; // where the caret was when the field was drawn before; -1 for never
    int Caret;
    // The part of the text that a field drawn by Qt holds to show the same, and its carets there.
    int PartFrom;
    int PartLength;
    int PaintedAtInPart;
    int CaretInPart;
};

void PrintTo(const CaretCase& row, std::ostream* out) {
    *out << row.Name;
}

class LongTextTest : public WindowTest, public ::testing::WithParamInterface<CaretCase> {
protected:
    // Puts the million-digit number into the field and brings the view where the row has it:
    // drawn once with the caret at PaintedAt, if ever, then the caret moved to Caret.
    QString ShowTheRowsView(QLineEdit& number) const {
        QString text = MillionDigitNumber();
        number.setText(text);
        if (GetParam().PaintedAt >= 0) {
            number.setCursorPosition(GetParam().PaintedAt);
            number.grab();
        }
        number.setCursorPosition(GetParam().Caret);
        return text;
    }
};

constexpr int Length = 1'000'002;

} // namespace

TEST_P(LongTextTest, ShowsTheDigitsAroundTheCaretAsAFieldHoldingOnlyThem) {
    QLineEdit& number = LineEditOf(form->Edit1);
    const QString text = ShowTheRowsView(number);
    const QImage shown = number.grab().toImage();
    ReferenceField reference(number);
    const QImage expected = reference.Showing(text.mid(GetParam().PartFrom, GetParam().PartLength),
                                              GetParam().PaintedAtInPart, GetParam().CaretInPart);
    const QImage empty = reference.Showing({}, -1, 0);
    ASSERT_GT(InkPixels(expected), InkPixels(empty) + 200) << "the reference shows no digits";
    EXPECT_EQ(UnmatchedInk(shown, expected), 0);
    shown.save(QStringLiteral(QT_TESTCASE_BUILDDIR "/long-number-") + GetParam().Name + ".png");
    EXPECT_EQ(number.text().size(), Length);
}

// A click puts the caret where a field drawn by Qt, holding only the part in view, puts it.
TEST_P(LongTextTest, AClickPutsTheCaretWhereQtPutsItInThePartInView) {
    LineEditOf(form->Edit2).setText("10"); // entering the number field keeps the focus there
    QLineEdit& number = LineEditOf(form->Edit1);
    const QString text = ShowTheRowsView(number);
    number.grab();
    ReferenceField reference(number);
    reference.Showing(text.mid(GetParam().PartFrom, GetParam().PartLength),
                      GetParam().PaintedAtInPart, GetParam().CaretInPart);
    for (const int x : {20, 150, 280}) {
        const QPoint point(x, number.height() / 2);
        const int expected = GetParam().PartFrom + reference.Field().cursorPositionAt(point);
        QTest::mouseClick(&number, Qt::LeftButton, {}, point);
        EXPECT_EQ(number.cursorPosition(), expected) << "at x " << x;
        number.setCursorPosition(GetParam().Caret); // the view where it was
    }
}

INSTANTIATE_TEST_SUITE_P(
    Carets, LongTextTest,
    // A caret that leaves the view stands at the edge it left by.
    ::testing::Values(CaretCase{"AtTheStart", -1, 0, 0, 200, -1, 0},
                      CaretCase{"AtTheEnd", -1, Length, Length - 200, 200, -1, 200},
                      CaretCase{"ForwardToTheMiddle", 0, 500'000, 500'000 - 200, 200, 0, 200},
                      CaretCase{"BackFromTheEnd", Length, Length - 1000, Length - 1000, 200, -1, 0},
                      CaretCase{"WithinTheView", Length, Length - 5, Length - 200, 200, 200, 195}),
    [](const ::testing::TestParamInfo<CaretCase>& row) { return row.param.Name; });

// The fraction 0.98765432109876... in binary, by hand: doubling gives 1.975, 1.951, 1.901, 1.802,
// 1.605, 1.210, 0.420, 0.840, so the first eight digits are 11111100.
TEST_F(WindowTest, MillionDigitNumberConverts) {
    LineEditOf(form->Edit1).setText(MillionDigitNumber());
    LineEditOf(form->Edit2).setText("10");
    LineEditOf(form->Edit3).setText("2");
    LineEditOf(form->Edit4).setText("8");
    Click(form->Button17);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(form->Edit5->Text(), "0,11111100");
    EXPECT_EQ(form->Edit1->Text().size(), static_cast<std::size_t>(Length));
}

namespace {

struct EditingCase {
    const char* Name;
    std::function<void(QLineEdit&)> Keys;
    int Caret;
    QString Tail; // the last characters of the text afterwards
};

void PrintTo(const EditingCase& row, std::ostream* out) {
    *out << row.Name;
}

class LongTextEditingTest : public WindowTest, public ::testing::WithParamInterface<EditingCase> {};

} // namespace

// The keys move the caret and edit the text at it, however long the text; the view follows.
TEST_P(LongTextEditingTest, KeysWorkAtTheCaret) {
    QLineEdit& number = LineEditOf(form->Edit1);
    number.setText(MillionDigitNumber());
    number.setFocus();
    GetParam().Keys(number);
    EXPECT_EQ(number.cursorPosition(), GetParam().Caret);
    EXPECT_TRUE(number.text().endsWith(GetParam().Tail)) << number.text().right(8).toStdString();
    // A field showing only "0," has about 50 ink pixels, one full of digits over 1000.
    EXPECT_GT(InkPixels(number.grab().toImage()), 500);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LongTextEditingTest,
    ::testing::Values(
        EditingCase{"LeftThrice",
                    [](QLineEdit& field) {
                        for (int press = 0; press < 3; ++press) {
                            QTest::keyClick(&field, Qt::Key_Left);
                        }
                    },
                    Length - 3, "3210"},
        EditingCase{"Home", [](QLineEdit& field) { QTest::keyClick(&field, Qt::Key_Home); }, 0,
                    "3210"},
        EditingCase{"Backspace",
                    [](QLineEdit& field) { QTest::keyClick(&field, Qt::Key_Backspace); },
                    Length - 1, "4321"},
        EditingCase{"DigitTypedBeforeTheLast",
                    [](QLineEdit& field) {
                        QTest::keyClick(&field, Qt::Key_Left);
                        QTest::keyClicks(&field, "7");
                    },
                    Length, "32170"}),
    [](const ::testing::TestParamInfo<EditingCase>& row) { return row.param.Name; });
