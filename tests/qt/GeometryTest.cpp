// The window's place, size and frame, and every control at its designed place and size.

#include "tests/qt/LayoutChecks.h"
#include "tests/qt/WindowFixture.h"

#include <QApplication>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWindow>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

using namespace radix::toolkit;

// A suite of its own, so that the run under Qt's scaling by 2 can select these by the suite's name.
using GeometryTest = WindowTest;

namespace {

// The client size that the window system last reported for a window. A resize is done only once
// it is reported: the widget takes the size asked for at once, and until the window manager has
// answered, its late answer to an earlier request can still give the window that earlier size.
class ReportedSize : public QObject {
public:
    explicit ReportedSize(QWindow& window) : size_(window.size()) {
        window.installEventFilter(this);
    }
    QSize Size() const { return size_; }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Resize && event->spontaneous()) {
            size_ = static_cast<const QResizeEvent*>(event)->size();
        }
        return false;
    }

private:
    QSize size_;
};

// A scroll area lays out its bars in passes queued one after another (a bar shown narrows the
// viewport, which changes the other bar's range); it has settled once a pass changes nothing.
bool AwaitSettledBars(const QScrollArea& area) {
    const auto state = [&] {
        return std::tuple(area.viewport()->size(), area.horizontalScrollBar()->maximum(),
                          area.verticalScrollBar()->maximum(),
                          area.horizontalScrollBar()->isVisible(),
                          area.verticalScrollBar()->isVisible());
    };
    for (int pass = 0; pass < 10; ++pass) {
        const auto before = state();
        QApplication::processEvents();
        if (state() == before) {
            return true;
        }
    }
    return false;
}

} // namespace

TEST_F(GeometryTest, WindowAtItsDesignedPlaceAndOuterSize) {
    const QWidget& window = form->Window();
    EXPECT_EQ(window.frameGeometry(), QRect(282, 137, 634, 513));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(window.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(window.isMaximized());
    EXPECT_FALSE(window.isMinimized());
}

TEST_F(GeometryTest, ScrollBarsOnlyWhenTheClientIsSmallerThanTheControls) {
    // What the controls need: designed, they reach to x 612 and y 469; the labels take the size
    // of their captions in the fallback font, which may differ by a pixel.
    QRect extent;
    for (const QWidget* widget : form->Window().ScrollArea().widget()->findChildren<QWidget*>(
             QString(), Qt::FindDirectChildrenOnly)) {
        extent = extent.united(widget->geometry());
    }
    const int width = extent.right() + 1;
    const int height = extent.bottom() + 1;
    EXPECT_NEAR(width, 612, 2);
    EXPECT_NEAR(height, 469, 2);
    struct ClientSize {
        int Width;
        int Height;
        bool Horizontal;
        bool Vertical;
    };
    // A bar along one edge narrows the room for the other, so one pixel too few gives both.
    const ClientSize sizes[] = {{width, height, false, false},    {width - 1, height, true, true},
                                {width, height - 1, true, true},  {width + 100, 400, false, true},
                                {500, height + 100, true, false}, {700, 600, false, false}};
    const QScrollArea& area = form->Window().ScrollArea();
    const ReportedSize reported(*form->Window().windowHandle());
    for (const ClientSize& size : sizes) {
        SCOPED_TRACE(std::to_string(size.Width) + "x" + std::to_string(size.Height));
        const QSize asked(size.Width, size.Height);
        form->Window().resize(asked);
        // A window manager grants the new size in its own time: the size is the window's once
        // reported. The scroll area fills the client, and its bars follow in their own passes.
        EXPECT_TRUE(QTest::qWaitFor([&] { return reported.Size() == asked; }));
        EXPECT_TRUE(AwaitSettledBars(area));
        EXPECT_EQ(area.size(), asked);
        EXPECT_EQ(area.horizontalScrollBar()->isVisible(), size.Horizontal);
        EXPECT_EQ(area.verticalScrollBar()->isVisible(), size.Vertical);
    }
    // Larger than needed, the controls stay where they are.
    EXPECT_EQ(WidgetOf(form->Button21).geometry(), QRect(488, 392, 113, 41));
}

namespace {

// The window as designed: every control's place, size, caption, font and state at start.
struct DesignedControl {
    const char* Name;
    int Left, Top, Width, Height;
    const char* Caption; // null for the signature, whose wording is ours
    int FontHeight;
    bool Bold;
    bool Enabled;
};

const DesignedControl Designed[] = {
    {"Label1", 352, 32, 193, 16, "Вводите числа с клавиатуры ", 13, false, true},
    {"Label2", 56, 32, 247, 13, "Основание системы счисления исходного числа", 11, false, true},
    {"Label3", 40, 152, 272, 13, "Основание системы счисления переведенного числа", 11, false,
     true},
    {"Label4", 72, 216, 202, 13, "Число знаков после запятой (точность)", 11, false, true},
    {"Label5", 48, 368, 162, 20, "Переведённое число", 16, false, true},
    {"Label6", 352, 48, 190, 16, "или с помощью панели внизу", 13, false, true},
    {"Label7", 40, 104, 32, 13, "Число", 11, false, true},
    {"Label8", 112, 48, 115, 13, "Может быть от 2 до 16", 11, false, true},
    {"Label9", 112, 168, 115, 13, "Может быть от 2 до 16", 11, false, true},
    {"Label10", 584, 456, 28, 13, nullptr, 11, false, true},
    {"Label11", 360, 382, 90, 13, "Ход перевода (F1)", 11, false, true},
    {"Edit1", 32, 120, 305, 28, "", 16, false, true},
    {"Button1", 424, 128, 41, 41, "1", 11, false, true},
    {"Button2", 488, 128, 41, 41, "2", 11, false, true},
    {"Button3", 544, 128, 41, 41, "3", 11, false, true},
    {"Button4", 360, 176, 41, 41, "4", 11, false, true},
    {"Button5", 424, 176, 41, 41, "5", 11, false, true},
    {"Button6", 488, 176, 41, 41, "6", 11, false, true},
    {"Button7", 544, 176, 41, 41, "7", 11, false, true},
    {"Button8", 360, 224, 41, 41, "8", 11, false, true},
    {"Button9", 424, 224, 41, 41, "9", 11, false, true},
    {"Button10", 360, 128, 41, 41, "0", 11, false, true},
    {"Button11", 360, 288, 41, 41, "A", 11, false, false},
    {"Button12", 424, 288, 41, 41, "B", 11, false, false},
    {"Button13", 488, 288, 41, 41, "C", 11, false, false},
    {"Button14", 360, 336, 41, 41, "D", 11, false, false},
    {"Button15", 424, 336, 41, 41, "E", 11, false, false},
    {"Button16", 488, 336, 41, 41, "F", 11, false, false},
    {"Edit2", 112, 64, 121, 28, "", 16, false, true},
    {"Edit3", 112, 184, 121, 28, "", 16, false, true},
    {"Edit4", 112, 232, 121, 28, "", 16, false, true},
    {"Button17", 104, 272, 137, 81, "ПЕРЕВЕСТИ", 13, true, true},
    {"Edit5", 32, 400, 425, 28, "", 16, false, false},
    {"Button18", 360, 80, 41, 41, "<", 20, false, true},
    {"Button19", 424, 80, 41, 41, "C", 11, false, true},
    {"Button20", 488, 224, 41, 41, ",", 20, true, false},
    {"Button21", 488, 392, 113, 41, "Очистить форму", 11, false, true},
};

// The tab order: the fields and buttons by ascending TabOrder 0 to 25.
const char* const TabOrder[] = {
    "Edit1",    "Button1",  "Button2",  "Button3",  "Button4",  "Button5",  "Button6",
    "Button7",  "Button8",  "Button9",  "Button10", "Button11", "Button12", "Button13",
    "Button14", "Button15", "Button16", "Edit2",    "Edit3",    "Edit4",    "Button17",
    "Edit5",    "Button18", "Button19", "Button20", "Button21",
};

std::string CaptionOf(const TControl* control) {
    if (const auto* label = dynamic_cast<const TLabel*>(control)) {
        return label->Caption();
    }
    if (const auto* button = dynamic_cast<const TButton*>(control)) {
        return button->Caption();
    }
    return dynamic_cast<const TEdit*>(control)->Text();
}

} // namespace

TEST_F(GeometryTest, EveryControlAtItsDesignedPlaceSizeCaptionFontAndState) {
    for (const DesignedControl& designed : Designed) {
        SCOPED_TRACE(designed.Name);
        const TControl* control = Control(designed.Name);
        ASSERT_NE(control, nullptr);
        const QWidget& widget = WidgetOf(control);
        const QRect place(designed.Left, designed.Top, designed.Width, designed.Height);
        if (designed.Caption != nullptr) {
            EXPECT_EQ(CaptionOf(control), designed.Caption);
        }
        const QFontInfo font(widget.font());
        EXPECT_EQ(font.pixelSize(), designed.FontHeight);
        EXPECT_EQ(font.bold(), designed.Bold);
        EXPECT_EQ(widget.isEnabled(), designed.Enabled);
        if (dynamic_cast<const TLabel*>(control) != nullptr) {
            // A label keeps its place and takes the size of its caption, which in the fallback
            // font comes close to the designed size.
            const QFontMetrics metrics(widget.font());
            const QString caption = QString::fromStdString(CaptionOf(control));
            EXPECT_EQ(widget.geometry(),
                      QRect(place.topLeft(),
                            QSize(metrics.horizontalAdvance(caption), metrics.height())));
            const int tenth = place.width() / 10; // in whole pixels
            EXPECT_NEAR(widget.width(), place.width(), tenth);
            EXPECT_NEAR(widget.height(), place.height(), 3);
        } else {
            EXPECT_EQ(widget.geometry(), place);
        }
    }
}

TEST_F(GeometryTest, TheFocusChainFollowsTheTabOrder) {
    std::vector<std::string> chain;
    const QWidget* widget = &WidgetOf(form->Edit1);
    do {
        const auto* control = dynamic_cast<const TControl*>(widget);
        if (control != nullptr && (widget->focusPolicy() & Qt::TabFocus) != 0) {
            chain.push_back(control->Name());
        }
        widget = widget->nextInFocusChain();
    } while (widget != &WidgetOf(form->Edit1) && chain.size() < 100);
    EXPECT_EQ(chain, std::vector<std::string>(std::begin(TabOrder), std::end(TabOrder)));
}

TEST_F(GeometryTest, NoTwoControlsOverlapAndNoCaptionIsCut) {
    ExpectNoOverlapAndNoCutCaption(form->Window());
}

TEST_F(GeometryTest, FontsAreTheFallbackOfTheDesignedFamilyWithCyrillic) {
    const QFontInfo info(WidgetOf(form->Label2).font());
    EXPECT_EQ(info.family(), "Liberation Sans");
    EXPECT_EQ(info.pixelSize(), 11);
    EXPECT_EQ(QFontInfo(WidgetOf(form->Button17).font()).pixelSize(), 13);
    EXPECT_TRUE(QFontInfo(WidgetOf(form->Button17).font()).bold());
    EXPECT_EQ(QFontInfo(WidgetOf(form->Edit1).font()).pixelSize(), 16);
    EXPECT_EQ(QFontInfo(WidgetOf(form->Button20).font()).pixelSize(), 20);
    EXPECT_TRUE(QFontMetrics(WidgetOf(form->Label2).font()).inFont(QChar(0x0416))); // Ж
}
