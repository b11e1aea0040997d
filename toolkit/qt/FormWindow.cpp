#include "FormWindow.h"

#include "Accessibility.h"
#include "Controls.h"
#include "Dispatch.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QPalette>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <cmath>

namespace {

// The height of a text line in the font as the form library counts it: ascent and descent each
// rounded up to whole pixels ("0" in the 11 px designed font is 13 px high).
int TextHeight(const QFont& font, const QPaintDevice& screen) {
    const QFontMetricsF metrics(font, &screen);
    return static_cast<int>(std::ceil(metrics.ascent()) + std::ceil(metrics.descent()));
}

} // namespace

TFormWindow::TFormWindow()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      scrollArea_(new QScrollArea(this)), content_(new QWidget) {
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
    activeControlName_ = properties.ActiveControl;
}

int TFormWindow::Scaled(int designed) const {
    const long long scaled = static_cast<long long>(designed) * textHeight_;
    return static_cast<int>((scaled + designedTextHeight_ / 2) / designedTextHeight_);
}

void TFormWindow::AddControl(TControl& control, QWidget& widget, int tabOrder) {
    members_.push_back(Member{&control, &widget, tabOrder});
}

TControl* TFormWindow::FindControl(const std::string& name) const {
    for (const Member& member : members_) {
        if (member.Control->Name() == name) {
            return member.Control;
        }
    }
    return nullptr;
}

void TFormWindow::FinishBuild() {
    std::vector<Member> cycle;
    std::copy_if(members_.begin(), members_.end(), std::back_inserter(cycle),
                 [](const Member& member) { return member.TabOrder != NoTabOrder; });
    std::stable_sort(cycle.begin(), cycle.end(),
                     [](const Member& a, const Member& b) { return a.TabOrder < b.TabOrder; });
    for (std::size_t index = 1; index < cycle.size(); ++index) {
        QWidget::setTabOrder(cycle[index - 1].Widget, cycle[index].Widget);
    }
    QRect extent;
    for (const Member& member : members_) {
        extent = extent.united(member.Widget->geometry());
    }
    content_->setMinimumSize(extent.right() + 1, extent.bottom() + 1);
}

void TFormWindow::ShowDesigned() {
    for (const Member& member : members_) {
        if (member.Control->Name() == activeControlName_) {
            member.Widget->setFocus(Qt::ActiveWindowFocusReason);
        }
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

void TFormWindow::FocusArrived(TWinControl& control, QWidget& widget, bool byMouse) {
    if (closing_ || entered_ == &control) {
        return;
    }
    Enter(control, widget, byMouse);
}

void TFormWindow::MoveFocus(TWinControl& control, QWidget& widget) {
    if (closing_) {
        return;
    }
    if (entered_ == &control) {
        widget.setFocus(Qt::OtherFocusReason);
        return;
    }
    // Recorded before Qt moves the focus, so the focus-in that follows is no second entry.
    entered_ = &control;
    widget.setFocus(Qt::OtherFocusReason);
    Enter(control, widget, false);
}

void TFormWindow::Enter(TWinControl& control, QWidget& widget, bool byMouse) {
    entered_ = &control;
    if (auto* edit = qobject_cast<QLineEdit*>(&widget); edit != nullptr && !byMouse) {
        edit->selectAll();
    }
    DispatchEvent(control.OnEnter, control);
}

void TFormWindow::AnnounceFocusWhenSettled() {
    QMetaObject::invokeMethod(
        this,
        [this] {
            // A box opened meanwhile tells its own focus when it closes.
            if (closing_ || entered_ == nullptr || QApplication::activeModalWidget() != nullptr) {
                return;
            }
            AnnounceFocus(*dynamic_cast<QWidget*>(entered_));
        },
        Qt::QueuedConnection);
}
