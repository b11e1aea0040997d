// The window on a logical screen twice as dense as designed (192 pixels per inch, Qt's own
// scaling off, as on a desktop that sets its font density without scaling the pixels): places,
// sizes and fonts grow by one ratio, the height of "0" in the form's font there over the designed
// 13, and no control overlaps another or cuts its caption.

#include "tests/qt/LayoutChecks.h"
#include "tests/qt/WindowFixture.h"
#include "window/Unit1Form.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QWindow>
#include <cmath>

using namespace radix::toolkit;

namespace {

// The designed font, 8 pt "MS Sans Serif" (11 px at 96 dpi), in its Debian stand-in on this screen;
// its text height is ascent and descent each rounded up to whole pixels, 13 at 96 dpi.
int FormTextHeightHere() {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    const QFontMetricsF metrics(font);
    return static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
}

// A designed length at this screen, rounded to the nearest pixel.
int Scaled(int designed) {
    return (designed * FormTextHeightHere() + 13 / 2) / 13;
}

} // namespace

TEST_F(WindowTest, TheScreenIsTwiceAsDenseAsDesigned) {
    const QScreen& screen = *form->Window().screen();
    EXPECT_EQ(screen.logicalDotsPerInchY(), 192);
    EXPECT_EQ(screen.devicePixelRatio(), 1);
    // Twice 13, give or take the font's own rounding at its new size.
    EXPECT_NEAR(FormTextHeightHere(), 26, 2);
}

TEST_F(WindowTest, PlacesSizesAndFontsGrowByOneRatio) {
    for (const TControlDescription<TForm1>& row : Form1Description().Controls) {
        const TControlLayout& layout = LayoutOf(row);
        const QWidget& widget = WidgetOf(Control(layout.Name));
        EXPECT_EQ(widget.pos(), QPoint(Scaled(layout.Bounds.Left), Scaled(layout.Bounds.Top)))
            << layout.Name;
        if (dynamic_cast<const TLabel*>(Control(layout.Name)) == nullptr) {
            EXPECT_EQ(widget.size(),
                      QSize(Scaled(layout.Bounds.Width), Scaled(layout.Bounds.Height)))
                << layout.Name;
        }
        EXPECT_EQ(QFontInfo(widget.font()).pixelSize(), Scaled(layout.Font.Height)) << layout.Name;
    }
}

TEST_F(WindowTest, TheClientAreaGrowsWithTheControlsAndNeedsNoScrolling) {
    const TFormWindow& window = form->Window();
    const QMargins frame = window.windowHandle()->frameMargins();
    EXPECT_EQ(window.size(), QSize(Scaled(634 - frame.left() - frame.right()),
                                   Scaled(513 - frame.top() - frame.bottom())));
    EXPECT_EQ(window.pos(), QPoint(282, 137)) << "the place on the screen is not scaled";
    EXPECT_FALSE(window.ScrollArea().horizontalScrollBar()->isVisible());
    EXPECT_FALSE(window.ScrollArea().verticalScrollBar()->isVisible());
}

TEST_F(WindowTest, NoControlOverlapsOrCutsItsCaptionOnTheDenseScreen) {
    ExpectNoOverlapAndNoCutCaption(form->Window());
}
