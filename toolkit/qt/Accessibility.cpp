#include "toolkit/qt/Accessibility.h"

#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/LongTextView.h"
#include "toolkit/qt/MessageBoxes.h"
#include "toolkit/qt/QtEdit.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>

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

// A field as Qt presents a line edit, but for the attributes of its text. Qt tells each character's
// attributes as an empty run, from the offset to itself; a screen reader that reads a text run by
// run (Orca reads a selection so) then loses its last character. A field's text has no attributes
// of its own: it is one run, the whole text.
class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit EditAccessible(QtEdit& field)
        : QAccessibleWidget(&field, QAccessible::EditableText), field_(field) {}

    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        if (type == QAccessible::EditableTextInterface) {
            return static_cast<QAccessibleEditableTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = field_.isReadOnly();
        state.editable = !field_.isReadOnly();
        state.selectableText = true;
        return state;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Value && !field_.text().isEmpty()) {
            return field_.text();
        }
        return QAccessibleWidget::text(kind);
    }
    void setText(QAccessible::Text kind, const QString& text) override {
        if (kind != QAccessible::Value) {
            QAccessibleWidget::setText(kind, text);
            return;
        }
        field_.setText(text);
    }

    // The text.
    QString text(int startOffset, int endOffset) const override {
        return startOffset > endOffset ? QString()
                                       : field_.text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(field_.text().size()); }
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    // The caret and the selection: a line edit has one selection at most.
    int cursorPosition() const override { return field_.cursorPosition(); }
    void setCursorPosition(int position) override { field_.setCursorPosition(position); }
    int selectionCount() const override { return field_.hasSelectedText() ? 1 : 0; }
    void selection(int index, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        if (index == 0 && field_.hasSelectedText()) {
            *startOffset = field_.selectionStart();
            *endOffset = field_.selectionEnd();
        }
    }
    void addSelection(int startOffset, int endOffset) override {
        setSelection(0, startOffset, endOffset);
    }
    void setSelection(int index, int startOffset, int endOffset) override {
        if (index == 0) {
            field_.setSelection(startOffset, endOffset - startOffset);
        }
    }
    void removeSelection(int index) override {
        if (index == 0) {
            field_.deselect();
        }
    }

    // Geometry, in screen coordinates; a character's place is measured from the caret's.
    QRect characterRect(int offset) const override {
        const QString character = text(offset, offset + 1);
        if (character.isEmpty()) {
            return {};
        }
        if (LongTextView::Needed(field_)) {
            const QRect box = field_.LongTextCharacterRect(offset);
            return box.isNull() ? box : box.translated(field_.mapToGlobal(QPoint(0, 0)));
        }
        const QFontMetrics metrics(field_.font());
        const QRect caret = field_.inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caretAt = field_.cursorPosition();
        const int x = offset >= caretAt
                          ? caret.center().x() + metrics.horizontalAdvance(text(caretAt, offset))
                          : caret.center().x() - metrics.horizontalAdvance(text(offset, caretAt));
        const QPoint topLeft = field_.mapToGlobal(QPoint(x, caret.top()));
        return {topLeft, QSize(metrics.horizontalAdvance(character), metrics.height())};
    }
    int offsetAtPoint(const QPoint& point) const override {
        return field_.PositionAt(field_.mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        field_.setCursorPosition(endIndex);
        field_.setCursorPosition(startIndex);
    }

    // Editing, as a screen reader may ask it.
    void deleteText(int startOffset, int endOffset) override {
        field_.ReplaceText(startOffset, endOffset, {});
    }
    void insertText(int offset, const QString& text) override {
        field_.ReplaceText(offset, offset, text);
    }
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        field_.ReplaceText(startOffset, endOffset, text);
    }

private:
    QtEdit& field_;
};

// Qt asks once per widget, from its most derived Qt class upwards; the answer is cached.
QAccessibleInterface* InterfaceFor(const QString&, QObject* object) {
    if (auto* window = dynamic_cast<TFormWindow*>(object)) {
        return new QAccessibleWidget(window, QAccessible::Window); // a plain widget is a client
    }
    if (auto* label = dynamic_cast<QtLabel*>(object)) {
        return new LabelAccessible(*label);
    }
    if (auto* field = dynamic_cast<QtEdit*>(object)) {
        return new EditAccessible(*field);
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
