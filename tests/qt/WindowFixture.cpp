/*
 * Builds the main form for a test, drives it with simulated mouse and key events, and reads back
 * its state. Setting up hooks the box recorder and the entry counters in before the form is shown,
 * so that what happens while it opens is recorded too. Input goes either to a named control's
 * widget or to whichever widget has the focus. The toolkit's controls are reached as Qt widgets by
 * dynamic casts, which work because one object is both.
 */
#include "tests/qt/WindowFixture.h"

#include <QFocusEvent>
#include <algorithm>

using namespace radix::toolkit;

void WindowTest::SetUp() {
    // This variable lives outside the form, so a value left by the preceding test would otherwise
    // carry over.
    ActiveField = 0;
    Application.SetBoxAnswerer([this](const TBoxShown& box) { boxes.push_back(box); });
    form = std::make_unique<TForm1>();
    for (TEdit* edit : {form->Edit1, form->Edit2, form->Edit3, form->Edit4, form->Edit5}) {
        // The capture copies the field's own rule before the assignment replaces it, so the
        // wrapper counts the entry and then runs the original instead of calling itself.
        edit->OnEnter = [this, edit, rule = edit->OnEnter](TObject* sender) {
            ++entries_[edit];
            rule(sender);
        };
    }
    form->Show();
    // Focus arrives only with the window's activation, so tests that read it must not start
    // earlier.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form->Window()));
    QApplication::processEvents();
}

void WindowTest::TearDown() {
    form.reset();
    // The recorder holds a pointer to this fixture and must not outlive it; it is removed after
    // the form, so boxes shown during destruction are still recorded.
    Application.SetBoxAnswerer({});
}

QWidget& WindowTest::WidgetOf(const TControl* control) {
    return *dynamic_cast<QWidget*>(const_cast<TControl*>(control));
}

QLineEdit& WindowTest::LineEditOf(const TEdit* edit) {
    return *dynamic_cast<QLineEdit*>(const_cast<TEdit*>(edit));
}

void WindowTest::Click(const TControl* control) {
    QTest::mouseClick(&WidgetOf(control), Qt::LeftButton);
}

void WindowTest::Type(const TControl* control, const QString& text) {
    QTest::keyClicks(&WidgetOf(control), text);
}

// With no known key code, the event's text alone carries the character, which suits letters such
// as Cyrillic ones.
void WindowTest::TypeCharacter(const TControl* control, QChar character) {
    QTest::sendKeyEvent(QTest::Click, &WidgetOf(control), Qt::Key_unknown, QString(character),
                        Qt::NoModifier);
}

void WindowTest::Press(const TControl* control, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QTest::keyClick(&WidgetOf(control), key, modifiers);
}

void WindowTest::PressOnFocus(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* target = QApplication::focusWidget();
    // A failed assertion leaves only this helper; the calling test goes on.
    ASSERT_NE(target, nullptr);
    QTest::keyClick(target, key, modifiers);
}

std::string WindowTest::FocusName() {
    // The cast yields null both without a focus widget and for one that is no toolkit control, so
    // either gives an empty name.
    const auto* control = dynamic_cast<const TControl*>(QApplication::focusWidget());
    return control != nullptr ? control->Name() : std::string();
}

// The order matters: EnabledKeys keeps it, and tests compare its result as a list.
std::vector<TButton*> WindowTest::Keys() const {
    return {form->Button1,  form->Button2,  form->Button3,  form->Button4,  form->Button5,
            form->Button6,  form->Button7,  form->Button8,  form->Button9,  form->Button10,
            form->Button11, form->Button12, form->Button13, form->Button14, form->Button15,
            form->Button16, form->Button17, form->Button18, form->Button19, form->Button20};
}

std::vector<std::string> WindowTest::EnabledKeys() const {
    std::vector<std::string> names;
    for (const TButton* key : Keys()) {
        if (key->Enabled()) {
            names.push_back(key->Name());
        }
    }
    return names;
}

int WindowTest::Entries(const TEdit* edit) const {
    // A field that was never entered has no record in the map, which counts as 0.
    const auto found = entries_.find(edit);
    return found == entries_.end() ? 0 : found->second;
}

TControl* WindowTest::Control(const std::string& name) const {
    // Searches all levels below the window and compares the toolkit's own name; null means no
    // match.
    for (QObject* child : form->Window().findChildren<QObject*>()) {
        if (auto* control = dynamic_cast<TControl*>(child); control && control->Name() == name) {
            return control;
        }
    }
    return nullptr;
}

std::vector<std::string> Names(std::initializer_list<const char*> names) {
    return {names.begin(), names.end()};
}
