#pragma once

#include "toolkit/qt/Accessibility.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/shared/FocusableControl.h"
#include "toolkit/shared/ToolkitOnly.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <string>

namespace radix::toolkit {

// What the focusable controls share: their name, their state and the focus arrivals.
template <class Widget, class Interface>
class QtWinControl : public Widget, public TFocusableControl<Interface> {
public:
    QtWinControl(TFormWindow& form, const TControlLayout& layout)
        : Widget(&form.Content()), TFocusableControl<Interface>(form.Entries()),
          name_(layout.Name) {}

    const std::string& Name() const override { return name_; }
    bool Enabled() const override { return this->isEnabled(); }
    void SetEnabled(bool enabled) override { this->setEnabled(enabled); }
    void TakeFocus() override { this->setFocus(Qt::OtherFocusReason); }
    void SelectAll() override {} // a field selects its text; a button has none

protected:
    void focusInEvent(QFocusEvent* event) override {
        Widget::focusInEvent(event);
        // On bare X a click into an inactive window arrives as press, then an activation focus-in.
        const bool byMouse = event->reason() == Qt::MouseFocusReason || pressedWithoutFocus_;
        pressedWithoutFocus_ = false;
        this->FocusArrived(byMouse);
        // An entry rule that moved the focus on: Qt tells this control's focus once this
        // returns, after that of the control entered, which must be told again.
        if (QApplication::focusWidget() != this) {
            if (auto* form = dynamic_cast<TFormWindow*>(this->window())) {
                form->AnnounceFocusWhenSettled();
            }
        }
    }
    void focusOutEvent(QFocusEvent* event) override {
        pressedWithoutFocus_ = false;
        Widget::focusOutEvent(event);
    }
    void mousePressEvent(QMouseEvent* event) override {
        // Only into an inactive window does a press come before its focus-in; in an active one
        // the focus-in came first, and an entry rule may have moved the focus on since.
        if (!this->hasFocus() && !this->isActiveWindow()) {
            pressedWithoutFocus_ = true;
        }
        Widget::mousePressEvent(event);
    }

private:
    std::string name_;
    bool pressedWithoutFocus_ = false;
};

class QtLabel final : public QLabel, public TLabel {
public:
    QtLabel(TFormWindow& form, const TControlLayout& layout);

    const std::string& Name() const override { return name_; }
    bool Enabled() const override { return isEnabled(); }
    void SetEnabled(bool enabled) override { setEnabled(enabled); }
    std::string Caption() const override { return text().toStdString(); }

    // Runs OnClick from the event loop, as a click would; for a screen reader's press.
    void QueueClick();

    // The key that clicks the label from anywhere in the form, as a screen reader tells it.
    const QString& Shortcut() const { return shortcut_; }
    void SetShortcut(const QString& shortcut) { shortcut_ = shortcut; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    std::string name_;
    QString shortcut_;
    bool pressed_ = false;
};

class QtButton final : public QtWinControl<QPushButton, TButton> {
public:
    QtButton(TFormWindow& form, const TControlLayout& layout);

    std::string Caption() const override { return text().toStdString(); }

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// The font of a control: the form's family at the given character height, scaled to the screen.
QFont ControlFont(const TFormWindow& form, const TFontStyle& style);

// Puts a control at its scaled place in its font and state, with what a screen reader tells of it.
void PlaceControl(QWidget& widget, const TFormWindow& form, const TControlLayout& layout);

} // namespace radix::toolkit
