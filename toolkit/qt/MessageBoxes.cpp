#include "toolkit/qt/MessageBoxes.h"

#include "toolkit/platform/Platform.h"
#include "toolkit/qt/Accessibility.h"
#include "toolkit/qt/FormWindow.h"

#include <QAccessible>
#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace radix::toolkit {

namespace {

QStyle::StandardPixmap IconOf(TBoxKind kind) {
    switch (kind) {
    case TBoxKind::Warning:
        return QStyle::SP_MessageBoxWarning;
    case TBoxKind::Information:
        return QStyle::SP_MessageBoxInformation;
    case TBoxKind::Error:
    case TBoxKind::Exception:
        break;
    }
    return QStyle::SP_MessageBoxCritical;
}

// The window that a box belongs to. Right after another box the activation has not come back
// yet (Qt hands it back from the event loop), so then it is the form's window: a second box must
// give the activation back as the first one does.
QWidget* BoxOwner() {
    if (QWidget* active = QApplication::activeWindow()) {
        return active;
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (dynamic_cast<TFormWindow*>(window) != nullptr && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

QRect ScreenArea(const QWidget* parent) {
    const QScreen* screen = parent != nullptr ? parent->screen() : QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

} // namespace

MessageBoxDialog::MessageBoxDialog(QWidget* parent, TBoxKind kind, const QString& caption,
                                   const QString& text)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      text_(new QLabel(this)), ok_(new QPushButton(QStringLiteral("OK"), this)) {
    InstallAccessibleInterfaces();
    setWindowTitle(caption);
    setObjectName(QStringLiteral("MessageBox"));

    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("Icon"));
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    icon->setPixmap(style()->standardIcon(IconOf(kind), nullptr, this).pixmap(iconSize, iconSize));
    icon->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    const QRect area = ScreenArea(parent);
    text_->setObjectName(QStringLiteral("Text"));
    text_->setTextFormat(Qt::PlainText);
    text_->setText(text);
    const int wrapWidth = area.width() / 2;
    const QRect natural = text_->fontMetrics().boundingRect(QRect(0, 0, 1 << 20, 1 << 20),
                                                            Qt::AlignLeft | Qt::AlignTop, text);
    if (natural.width() > wrapWidth) {
        text_->setWordWrap(true);
        text_->setFixedWidth(wrapWidth);
    }

    ok_->setObjectName(QStringLiteral("OK"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto* layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setHorizontalSpacing(16);
    layout->setVerticalSpacing(16);
    layout->addWidget(icon, 0, 0, Qt::AlignTop);
    layout->addWidget(text_, 0, 1, Qt::AlignVCenter | Qt::AlignLeft);
    layout->addWidget(ok_, 1, 0, 1, 2, Qt::AlignHCenter);

    adjustSize();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void MessageBoxDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A screen reader reads an alert out as soon as it appears.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void ShowModalBox(TBoxKind kind, const std::string& caption, const std::string& text) {
    // The box takes the activation from the window; Qt does not give it back on every platform,
    // so the window is activated again, which returns the focus to the control it recorded.
    const QPointer<QWidget> window = BoxOwner();
    {
        MessageBoxDialog box(window, kind, QString::fromStdString(caption),
                             QString::fromStdString(text));
        box.exec();
    }
    if (window != nullptr) {
        window->activateWindow();
    }
}

// Qt tells the focus that a closed box gives back, and that of a handler's SetFocus after it;
// a report that an entry rule's box left out of date is told again by the control entered. A
// focus told once more here would come after the selection, and a screen reader would read the
// selection out twice.
void AnnounceFocusOnceSettled() {}

} // namespace radix::toolkit
