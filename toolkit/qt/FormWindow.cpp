#include "toolkit/qt/FormWindow.h"

#include "toolkit/qt/Accessibility.h"
#include "toolkit/qt/QtEdit.h"
#include "toolkit/qt/QtMemo.h"
#include "toolkit/shared/Dispatch.h"
#include "toolkit/shared/Entries.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEvent>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPalette>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWindow>
#include <cmath>

namespace radix::toolkit {

namespace {

// The height of a text line in the font as the form library counts it: ascent and descent each
// rounded up to whole pixels ("0" in the 11 px designed font is 13 px high).
int TextHeight(const QFont& font, const QPaintDevice& screen) {
    const QFontMetricsF metrics(font, &screen);
    return static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
}

// A QLineEdit lays out its text once in the application's default font before it takes its own.
// While an edit is made, the default is the form's font, whose faces are loaded already: the
// default family would otherwise be loaded at start-up for that layout alone.
class FormFontAsDefault {
public:
    explicit FormFontAsDefault(const QFont& formFont) { QGuiApplication::setFont(formFont); }
    ~FormFontAsDefault() { QGuiApplication::setFont(saved_); }
    FormFontAsDefault(const FormFontAsDefault&) = delete;
    FormFontAsDefault& operator=(const FormFontAsDefault&) = delete;

private:
    const QFont saved_ = QGuiApplication::font();
};

} // namespace

TFormWindow::TFormWindow(TEntries& entries)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      scrollArea_(new QScrollArea(this)), content_(new QWidget), entries_(entries) {
    InstallAccessibleInterfaces();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea_);
    scrollArea_->setFrameShape(QFrame::NoFrame);
    scrollArea_->setFocusPolicy(Qt::NoFocus);
    scrollArea_->setWidgetResizable(true);
    scrollArea_->setWidget(content_);
    content_->setFocusPolicy(Qt::NoFocus);
    content_->setBackgroundRole(QPalette::Button);
    content_->setAutoFillBackground(true);
}

void TFormWindow::SetProperties(const TFormProperties& properties) {
    // The designed family is a Windows one; Liberation Sans has its metrics and Cyrillic. The form
    // asks for the stand-in by its own name: asked for by the designed one, which no font here
    // has, Qt would first search the font configuration for that family and its fallbacks.
    QFont::insertSubstitution(QString::fromUtf8(properties.FontName),
                              QStringLiteral("Liberation Sans"));
    // The designed font at the designer's density, measured in this screen's logical pixels:
    // Qt's own high-density scaling keeps it at the designed height, a denser logical screen
    // (or another font) does not, and the layout follows the text.
    QFont font(QFont::substitute(QString::fromUtf8(properties.FontName)));
    font.setPointSizeF(properties.Font.Height * 72.0 / properties.PixelsPerInch);
    font.setBold(properties.Font.Bold);
    designedTextHeight_ = properties.TextHeight;
    textHeight_ = TextHeight(font, *this);
    font.setPixelSize(Scaled(properties.Font.Height));
    setFont(font);
    setWindowTitle(QString::fromUtf8(properties.Caption));
    designed_ = QRect(properties.Bounds.Left, properties.Bounds.Top, properties.Bounds.Width,
                      properties.Bounds.Height);
}

int TFormWindow::Scaled(int designed) const {
    const long long scaled = static_cast<long long>(designed) * textHeight_;
    return static_cast<int>((scaled + designedTextHeight_ / 2) / designedTextHeight_);
}

TLabel& TFormWindow::CreateLabel(const TControlLayout& layout) {
    auto* label = new QtLabel(*this, layout);
    controls_.push_back(label);
    return *label;
}

TEdit& TFormWindow::CreateEdit(const TControlLayout& layout) {
    QtEdit* edit = nullptr;
    {
        const FormFontAsDefault formFont(font());
        edit = new QtEdit(*this, layout);
    }
    controls_.push_back(edit);
    return *edit;
}

TButton& TFormWindow::CreateButton(const TControlLayout& layout) {
    auto* button = new QtButton(*this, layout);
    controls_.push_back(button);
    return *button;
}

TMemo& TFormWindow::CreateMemo(const TControlLayout& layout) {
    auto* memo = new QtMemo(*this, layout);
    controls_.push_back(memo);
    return *memo;
}

void TFormWindow::FinishBuild(std::span<TWinControl* const> tabCycle) {
    for (std::size_t index = 1; index < tabCycle.size(); ++index) {
        QWidget::setTabOrder(dynamic_cast<QWidget*>(tabCycle[index - 1]),
                             dynamic_cast<QWidget*>(tabCycle[index]));
    }
    QRect extent;
    for (const QWidget* control : controls_) {
        extent = extent.united(control->geometry());
    }
    content_->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}

void TFormWindow::BindKeys(const TFormKeys& keys) {
    const std::pair<Qt::Key, TControl*> bindings[] = {{Qt::Key_Escape, keys.Escape},
                                                      {Qt::Key_F1, keys.F1}};
    for (const auto& [key, control] : bindings) {
        if (control == nullptr) {
            continue;
        }
        auto* shortcut = new QShortcut(QKeySequence(key), this);
        shortcut->setContext(Qt::WindowShortcut);
        // Clang 14 cannot capture a structured binding itself, only a copy made in the capture.
        connect(shortcut, &QShortcut::activated, this, [target = control] {
            if (target->Enabled()) {
                DispatchEvent(target->OnClick, *target);
            }
        });
        if (auto* label = dynamic_cast<QtLabel*>(control)) {
            label->SetShortcut(QKeySequence(key).toString());
        }
    }
}

void TFormWindow::ShowDesigned(TWinControl* activeControl) {
    if (isVisible()) {
        raise();
        activateWindow();
        return;
    }
    if (auto* widget = dynamic_cast<QWidget*>(activeControl)) {
        widget->setFocus(Qt::ActiveWindowFocusReason);
    }
    resize(Scaled(designed_.width()), Scaled(designed_.height()));
    move(designed_.topLeft());
    show();
    FitFrame();
    // Without a window manager showing does not activate the window.
    activateWindow();
}

void TFormWindow::FitFrame() {
    // The designed size includes the frame, which is known only once the window is shown. The
    // client area scales with the controls; the frame is the window manager's.
    if (QWindow* handle = windowHandle()) {
        const QMargins margins = handle->frameMargins();
        resize(Scaled(designed_.width() - margins.left() - margins.right()),
               Scaled(designed_.height() - margins.top() - margins.bottom()));
        move(designed_.topLeft());
    }
}

bool TFormWindow::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate && !frameFitted_) {
        frameFitted_ = true;
        FitFrame();
    }
    return QWidget::event(event);
}

bool TFormWindow::focusNextPrevChild(bool next) {
    if (!QWidget::focusNextPrevChild(next)) {
        return false;
    }
    // The field entered, which a box of its entry handler may have left without the focus yet.
    if (auto* field = dynamic_cast<QtEdit*>(entries_.Entered())) {
        field->FinishTabEntry();
    }
    return true;
}

void TFormWindow::closeEvent(QCloseEvent* event) {
    QWidget::closeEvent(event);
    if (endsApplication_) {
        QCoreApplication::quit();
    }
}

void TFormWindow::AnnounceFocusWhenSettled() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A box opened meanwhile tells its own focus when it closes.
            if (entries_.Ending() || entries_.Entered() == nullptr ||
                QApplication::activeModalWidget() != nullptr) {
                return;
            }
            AnnounceFocus(*dynamic_cast<QWidget*>(entries_.Entered()));
        },
        Qt::QueuedConnection);
}

} // namespace radix::toolkit
