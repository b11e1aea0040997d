#include "toolkit/qt/Accessibility.h"

#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/MessageBoxes.h"
#include "toolkit/qt/QtControls.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QLabel>

namespace radix::toolkit {

namespace {

// A label reads as its caption unless the form names it; with a click handler it is a button.
class LabelAccessible : public QAccessibleWidget {
public:
    explicit LabelAccessible(QtLabel& label)
        : QAccessibleWidget(&label, QAccessible::StaticText), label_(label) {}

    QAccessible::Role role() const override {
        return Clickable() ? QAccessible::Button : QAccessible::StaticText;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && label_.accessibleName().isEmpty()) {
            return label_.text();
        }
        if (kind == QAccessible::Accelerator && !label_.Shortcut().isEmpty()) {
            return label_.Shortcut();
        }
        return QAccessibleWidget::text(kind);
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        if (action == pressAction() && Clickable() && !label_.Shortcut().isEmpty()) {
            return {label_.Shortcut()};
        }
        return QAccessibleWidget::keyBindingsForAction(action);
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (Clickable()) {
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString& action) override {
        if (action == pressAction() && Clickable()) {
            label_.QueueClick();
            return;
        }
        QAccessibleWidget::doAction(action);
    }

private:
    bool Clickable() const { return label_.isEnabled() && static_cast<bool>(label_.OnClick); }

    QtLabel& label_;
};

// A message box is announced as an alert: its caption is the name, its text the value.
class MessageBoxAccessible : public QAccessibleWidget {
public:
    explicit MessageBoxAccessible(MessageBoxDialog& box)
        : QAccessibleWidget(&box, QAccessible::AlertMessage), box_(box) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value) {
            return box_.TextLabel().text();
        }
        return QAccessibleWidget::text(kind);
    }

private:
    MessageBoxDialog& box_;
};

// A notification is a child of the window; its name is that of the control it is about, and its
// description the text, which a screen reader reads after the name.
class AnnouncementAccessible : public QAccessibleObject {
public:
    explicit AnnouncementAccessible(Announcement& announcement)
        : QAccessibleObject(&announcement), announcement_(announcement) {}

    QAccessibleInterface* parent() const override {
        return QAccessible::queryAccessibleInterface(announcement_.About().window());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

    QString text(QAccessible::Text kind) const override {
        switch (kind) {
        case QAccessible::Name:
            return announcement_.About().accessibleName();
        case QAccessible::Description:
            return announcement_.Text();
        default:
            return {};
        }
    }

private:
    Announcement& announcement_;
};

// Qt asks once per widget, from its most derived Qt class upwards; the answer is cached.
QAccessibleInterface* InterfaceFor(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<TFormWindow*>(object)) {
        return new QAccessibleWidget(window, QAccessible::Window); // a plain widget is a client
    }
    if (auto* label = dynamic_cast<QtLabel*>(object)) {
        return new LabelAccessible(*label);
    }
    if (auto* box = dynamic_cast<MessageBoxDialog*>(object)) {
        return new MessageBoxAccessible(*box);
    }
    if (auto* announcement = dynamic_cast<Announcement*>(object)) {
        return new AnnouncementAccessible(*announcement);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleInterfaces() {
    QAccessible::installFactory(&InterfaceFor);
}

void AnnounceFocus(QWidget& widget) {
    QAccessibleEvent focus(&widget, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
}

Announcement::Announcement(QWidget& about) : QObject(&about), about_(about) {
    InstallAccessibleInterfaces();
}

void Announcement::Announce(const QString& text) {
    text_ = text;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace radix::toolkit
