// The window's place, size and frame, and every control at its designed place and size.

#include "LayoutChecks.h"
#include "Unit1Form.h"
#include "WindowFixture.h"

#include <QFontMetrics>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>

// frameGeometry includes the title bar and borders, which geometry leaves out, so the result also
// depends on the frame the window manager draws.
TEST_F(WindowTest, WindowAtItsDesignedPlaceAndOuterSize) {
    const QWidget& window = form->Window();
    EXPECT_EQ(window.frameGeometry(), QRect(282, 137, 634, 513));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.isMaximized());
    EXPECT_FALSE(window.isMinimized());
}

// Shrinks the window by a single pixel, then enlarges it, and watches the bars come and go. The
// events must be processed after each resize, or the scroll area would still show its earlier
// layout.
TEST_F(WindowTest, ScrollBarsOnlyWhenTheClientIsSmallerThanTheControls) {
    const QScrollArea& area = form->Window().ScrollArea();
    EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area.verticalScrollBar()->isVisible());
    const QMargins frame = form->Window().windowHandle()->frameMargins();
    // 611 is one less than the width at which everything still fits.
    form->Window().resize(612 - 1, 469);
    QApplication::processEvents();
    EXPECT_TRUE(area.horizontalScrollBar()->isVisible());
    form->Window().resize(700, 600);
    QApplication::processEvents();
    EXPECT_FALSE(area.horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area.verticalScrollBar()->isVisible());
    // The larger window leaves the controls where they were: nothing is anchored to the right or
    // bottom edge.
    EXPECT_EQ(WidgetOf(form->Button21).geometry(), QRect(488, 392, 113, 41));
    (void)frame;
}

TEST_F(WindowTest, EveryControlAtItsDesignedPlaceAndSize) {
    // Driven by the form description, so a control added there is checked without a change here.
    for (const TControlDescription<TForm1>& row : Form1Description().Controls) {
        const TControl* control = Control(row.Name);
        ASSERT_NE(control, nullptr) << row.Name;
        const QWidget& widget = WidgetOf(control);
        const QRect designed(row.Bounds.Left, row.Bounds.Top, row.Bounds.Width, row.Bounds.Height);
        if (dynamic_cast<const TLabel*>(control) != nullptr) {
            // A label keeps its place and takes the size of its caption, which in the fallback
            // font comes close to the designed size.
            const QFontMetrics metrics(widget.font());
            // Decoded first, so that a Cyrillic letter is measured as one character and not as two
            // bytes.
            const QString caption = QString::fromUtf8(row.Caption);
            EXPECT_EQ(widget.geometry(),
                      QRect(designed.topLeft(),
                            QSize(metrics.horizontalAdvance(caption), metrics.height())))
                << row.Name;
            // The tolerance is an integer division: a designed width of 57 allows 5 pixels either
            // way, one below 10 allows none.
            EXPECT_NEAR(widget.width(), designed.width(), designed.width() / 10) << row.Name;
            EXPECT_NEAR(widget.height(), designed.height(), 3) << row.Name;
        } else {
            EXPECT_EQ(widget.geometry(), designed) << row.Name;
        }
    }
}

TEST_F(WindowTest, NoTwoControlsOverlapAndNoCaptionIsCut) {
    ExpectNoOverlapAndNoCutCaption(form->Window());
}

// QFontInfo reports the font really used after matching, while QFont would only repeat the
// request. The test therefore needs Liberation Sans installed.
TEST_F(WindowTest, FontsAreTheFallbackOfTheDesignedFamilyWithCyrillic) {
    const QFontInfo info(WidgetOf(form->Label2).font());
    EXPECT_EQ(info.family(), "Liberation Sans");
    EXPECT_EQ(info.pixelSize(), 11);
    EXPECT_EQ(QFontInfo(WidgetOf(form->Button17).font()).pixelSize(), 13);
    EXPECT_TRUE(QFontInfo(WidgetOf(form->Button17).font()).bold());
    EXPECT_EQ(QFontInfo(WidgetOf(form->Edit1).font()).pixelSize(), 16);
    EXPECT_EQ(QFontInfo(WidgetOf(form->Button20).font()).pixelSize(), 20);
    EXPECT_TRUE(QFontMetrics(WidgetOf(form->Label2).font()).inFont(QChar(0x0416))); // Ж
}
