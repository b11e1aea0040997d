// What a screen reader reads: the window's tree in Qt's accessibility interface, with every control
// named in Russian by what it is or does, the result field's text, and the boxes as alerts.
//
// The offscreen platform has no accessibility bridge, so QAccessible::isActive() stays false
// (neither QAccessible::setActive(true) nor an update handler changes that) and no update event is
// delivered; the interfaces themselves, which the bridge would serve, are queried directly.

#include "tests/qt/WindowFixture.h"
#include "toolkit/MessageDlg.h"
#include "toolkit/qt/MessageBoxes.h"

#include <QAccessible>
#include <QTimer>
#include <functional>
#include <set>

using namespace radix::toolkit;

namespace {

// These tests query each widget's accessible interface directly and compare its role, name,
// description, state and text with fixed expectations. A recursive walk gathers the tree below a
// node, and both the whole window and an open message box are searched through it. Controls are
// also driven through the interface: the signature and a box's button are pressed by their press
// action. For a real box, a listener has to be armed before the call that opens it, because it
// runs while the box is open. The last group reads field text run by run, checking that nothing is
// lost or repeated.
struct Spoken {
    const char* Control;
    QAccessible::Role Role;
    const char* Name;
};

// What each control must be called; the names say what the key does, the fields take their labels.
const Spoken Expected[] = {
    {"Edit2", QAccessible::EditableText, "Основание системы счисления исходного числа"},
    {"Edit1", QAccessible::EditableText, "Число"},
    {"Edit3", QAccessible::EditableText, "Основание системы счисления переведенного числа"},
    {"Edit4", QAccessible::EditableText, "Число знаков после запятой (точность)"},
    {"Edit5", QAccessible::EditableText, "Переведённое число"},
    {"Button10", QAccessible::Button, "цифра 0"},
    {"Button1", QAccessible::Button, "цифра 1"},
    {"Button2", QAccessible::Button, "цифра 2"},
    {"Button3", QAccessible::Button, "цифра 3"},
    {"Button4", QAccessible::Button, "цифра 4"},
    {"Button5", QAccessible::Button, "цифра 5"},
    {"Button6", QAccessible::Button, "цифра 6"},
    {"Button7", QAccessible::Button, "цифра 7"},
    {"Button8", QAccessible::Button, "цифра 8"},
    {"Button9", QAccessible::Button, "цифра 9"},
    {"Button11", QAccessible::Button, "цифра A"},
    {"Button12", QAccessible::Button, "цифра B"},
    {"Button13", QAccessible::Button, "цифра C"},
    {"Button14", QAccessible::Button, "цифра D"},
    {"Button15", QAccessible::Button, "цифра E"},
    {"Button16", QAccessible::Button, "цифра F"},
    {"Button20", QAccessible::Button, "запятая"},
    {"Button18", QAccessible::Button, "стереть последний символ"},
    {"Button19", QAccessible::Button, "очистить поле"},
    {"Button17", QAccessible::Button, "перевести"},
    {"Button21", QAccessible::Button, "очистить форму"},
    {"Label10", QAccessible::Button, "о программе"},
    {"Label11", QAccessible::Button, "ход перевода"},
    {"Label1", QAccessible::StaticText, "Вводите числа с клавиатуры "},
    {"Label2", QAccessible::StaticText, "Основание системы счисления исходного числа"},
    {"Label3", QAccessible::StaticText, "Основание системы счисления переведенного числа"},
    {"Label4", QAccessible::StaticText, "Число знаков после запятой (точность)"},
    {"Label5", QAccessible::StaticText, "Переведённое число"},
    {"Label6", QAccessible::StaticText, "или с помощью панели внизу"},
    {"Label7", QAccessible::StaticText, "Число"},
    {"Label8", QAccessible::StaticText, "Может быть от 2 до 16"},
    {"Label9", QAccessible::StaticText, "Может быть от 2 до 16"},
};

// Every accessible object below the node, as a screen reader walks the tree.
void CollectDescendants(QAccessibleInterface* node, std::set<QAccessibleInterface*>& found) {
    // The walk is depth first and leaves the starting node itself out of the set. A null child is
    // skipped, since an interface may report a child it cannot supply.
    for (int index = 0; index < node->childCount(); ++index) {
        if (QAccessibleInterface* child = node->child(index)) {
            found.insert(child);
            CollectDescendants(child, found);
        }
    }
}

// Qt caches one interface per object and owns it, so callers must not delete the result. Asking
// twice for the same widget gives the same pointer, which is what makes lookups in a collected set
// meaningful.
QAccessibleInterface* AccessibleOf(QWidget& widget) {
    return QAccessible::queryAccessibleInterface(&widget);
}

} // namespace

TEST_F(WindowTest, EveryControlIsInTheWindowsTreeWithItsRussianNameAndRole) {
    QAccessibleInterface* window = AccessibleOf(form->Window());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), "Перевод из одной системы счисления в другую");
    std::set<QAccessibleInterface*> tree;
    CollectDescendants(window, tree);
    for (const Spoken& row : Expected) {
        const TControl* control = Control(row.Control);
        ASSERT_NE(control, nullptr) << row.Control;
        QAccessibleInterface* node = AccessibleOf(WidgetOf(control));
        ASSERT_NE(node, nullptr) << row.Control;
        // Membership is tested by pointer: an interface can exist for a widget that the walk from
        // the window never reaches, and a screen reader walking the tree would then miss that
        // control.
        EXPECT_TRUE(tree.count(node)) << row.Control << " is not in the window's tree";
        EXPECT_EQ(node->role(), row.Role) << row.Control;
        EXPECT_EQ(node->text(QAccessible::Name), QString::fromUtf8(row.Name)) << row.Control;
        // The state is compared with the control's own flag rather than a constant, since controls
        // differ in it when the window opens; the result field, for one, starts disabled.
        EXPECT_EQ(node->state().disabled, !control->Enabled()) << row.Control;
    }
}

TEST_F(WindowTest, NoTwoControlsThatActShareAName) {
    QAccessibleInterface* window = AccessibleOf(form->Window());
    std::set<QAccessibleInterface*> tree;
    CollectDescendants(window, tree);
    // A multiset keeps equal names apart, so a clash shows both in the total and in the count per
    // name. Static texts are left out because a field shares its label's name: Edit1 and Label7
    // are both "Число".
    std::multiset<QString> names;
    for (QAccessibleInterface* node : tree) {
        if (node->role() == QAccessible::Button || node->role() == QAccessible::EditableText) {
            names.insert(node->text(QAccessible::Name));
        }
    }
    // Five fields, twenty-one buttons, the signature and the way to the working.
    EXPECT_EQ(names.size(), 28u);
    for (const QString& name : names) {
        EXPECT_EQ(names.count(name), 1u) << name.toStdString();
    }
}

TEST_F(WindowTest, BaseFieldsTellTheirRange) {
    // The range is expected in the description, apart from the name, and in the same words that
    // Label8 and Label9 show on screen.
    for (const TEdit* field : {form->Edit2, form->Edit3}) {
        EXPECT_EQ(AccessibleOf(WidgetOf(field))->text(QAccessible::Description),
                  "Может быть от 2 до 16")
            << field->Name();
    }
}

TEST_F(WindowTest, ResultFieldReadsTheConvertedNumber) {
    // The interface is fetched once and read both before and after the conversion, so it has to
    // report the field's current state and text, not a copy taken at the first query.
    QAccessibleInterface* result = AccessibleOf(WidgetOf(form->Edit5));
    EXPECT_TRUE(result->state().disabled);
    EXPECT_EQ(result->text(QAccessible::Value), "");
    // The source base goes in before the number field is entered, because entering that field
    // without a valid base opens an error box. The expected result by hand: 12 is 1100 in base 2
    // and 0,5 is 0,1, giving 1100,1; the precision of 4 adds no trailing zeros.
    Type(form->Edit2, "10");
    Click(form->Edit1);
    Type(form->Edit1, "12,5");
    Click(form->Edit3);
    Type(form->Edit3, "2");
    Click(form->Edit4);
    Type(form->Edit4, "4");
    Click(form->Button17);
    EXPECT_FALSE(result->state().disabled);
    EXPECT_EQ(result->text(QAccessible::Value), "1100,1");
    // The same text must also come through the text interface, a separate route from the Value
    // string.
    ASSERT_NE(result->textInterface(), nullptr);
    const QAccessibleTextInterface& text = *result->textInterface();
    EXPECT_EQ(text.text(0, text.characterCount()), "1100,1");
}

TEST_F(WindowTest, PressingTheSignatureOpensTheCredits) {
    QAccessibleInterface* signature = AccessibleOf(WidgetOf(form->Label10));
    ASSERT_NE(signature->actionInterface(), nullptr);
    EXPECT_TRUE(signature->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    signature->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The wait lets the press take effect from the event loop, so the box need not have appeared
    // by the time doAction returns.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !boxes.empty(); }, 2000));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].Kind, TBoxKind::Information);
    EXPECT_EQ(boxes[0].Caption, "Information");
}

namespace {

// The defaults match none of the expected values, so a box that was never heard fails the checks
// instead of passing unnoticed.
struct SpokenBox {
    QAccessible::Role Role = QAccessible::NoRole;
    QString Name;
    QString Value;
    bool TopLevel = false;
    QString ButtonName;
};

// Reads the next real box through its accessible interface once it is open, then presses OK.
void ListenToNextBox(SpokenBox& heard) {
    // The zero timer fires from whichever event loop runs next, including the box's own modal
    // loop. If no box is open yet, the function arms itself again and tries on the next turn. The
    // lambda holds a reference, so the caller's SpokenBox must outlive the wait.
    QTimer::singleShot(0, [&heard] {
        auto* box = dynamic_cast<MessageBoxDialog*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            ListenToNextBox(heard);
            return;
        }
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(box);
        // Everything about the box is read before its button is pressed, since the press closes
        // it.
        heard.Role = node->role();
        heard.Name = node->text(QAccessible::Name);
        heard.Value = node->text(QAccessible::Value);
        QAccessibleInterface* root = QAccessible::queryAccessibleInterface(qApp);
        // indexOfChild gives -1 for a node that is not a direct child of the application, so zero
        // or more means the box is a top-level object.
        heard.TopLevel = root->indexOfChild(node) >= 0;
        std::set<QAccessibleInterface*> inside;
        CollectDescendants(node, inside);
        // Every button found is pressed and the last one visited leaves its name. The set is
        // ordered by address, so the result is definite only for a box with a single button.
        for (QAccessibleInterface* child : inside) {
            if (child->role() == QAccessible::Button) {
                heard.ButtonName = child->text(QAccessible::Name);
                child->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            }
        }
    });
}

struct BoxCase {
    const char* Name;
    // Kept as a callable so that the box opens inside the test, after the listener is armed, and
    // not while the parameter table is built.
    std::function<void()> Show;
    const char* Caption;
};

// GoogleTest finds this overload by argument type and prints the case name instead of the raw
// bytes of the struct.
void PrintTo(const BoxCase& row, std::ostream* out) {
    *out << row.Name;
}

class SpokenBoxTest : public WindowTest, public ::testing::WithParamInterface<BoxCase> {};

} // namespace

TEST_P(SpokenBoxTest, IsAnAlertNamedByItsCaptionWithItsTextAsValue) {
    // With an empty answerer a real MessageBoxDialog opens, the type that the listener looks for.
    Application.SetBoxAnswerer({});
    SpokenBox heard;
    // This must come before Show, which does not return until the box is closed; armed afterwards,
    // nothing would press OK.
    ListenToNextBox(heard);
    GetParam().Show();
    EXPECT_EQ(heard.Role, QAccessible::AlertMessage);
    EXPECT_EQ(heard.Name, QString::fromUtf8(GetParam().Caption));
    EXPECT_EQ(heard.Value, "Введите основание системы!");
    EXPECT_TRUE(heard.TopLevel);
    EXPECT_EQ(heard.ButtonName, "OK");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr); // OK pressed through its interface
}

// The first three cases pass only a message type and expect the caption that goes with it, while
// the exception case supplies its own, "Radix", and expects it back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Kinds, SpokenBoxTest,
    ::testing::Values(
        BoxCase{"Warning", [] { MessageDlg("Введите основание системы!", mtWarning, {mbOK}, 0); },
                "Warning"},
        BoxCase{"Error", [] { MessageDlg("Введите основание системы!", mtError, {mbOK}, 0); },
                "Error"},
        BoxCase{"Information",
                [] { MessageDlg("Введите основание системы!", mtInformation, {mbOK}, 0); },
                "Information"},
        BoxCase{"Exception",
                [] { ShowMessageBox(TBoxKind::Exception, "Radix", "Введите основание системы!"); },
                "Radix"}),
    [](const ::testing::TestParamInfo<BoxCase>& row) { return row.param.Name; });

namespace {

struct AttributeRunCase {
    const char* Name;
    const char* Field;
    std::string Text;
};

void PrintTo(const AttributeRunCase& row, std::ostream* out) {
    *out << row.Name;
}

class AttributeRunTest : public WindowTest,
                         public ::testing::WithParamInterface<AttributeRunCase> {};

} // namespace

// A screen reader cuts a field's text into the runs of equal attributes before it reads it (Orca
// reads a selection so). A run holds the offset it was asked for, so the runs read one after the
// other give back the whole text, its last character too.
TEST_P(AttributeRunTest, RunsReadInTurnGiveTheWholeText) {
    QLineEdit& field = LineEditOf(dynamic_cast<const TEdit*>(Control(GetParam().Field)));
    field.setText(QString::fromStdString(GetParam().Text));
    const QAccessibleTextInterface* text = AccessibleOf(field)->textInterface();
    ASSERT_NE(text, nullptr);
    // The byte count equals the character count only because every case uses ASCII text; a
    // Cyrillic text would need its length taken from the QString.
    const int length = static_cast<int>(GetParam().Text.size());
    ASSERT_EQ(text->characterCount(), length);
    QString read;
    // The header has no step because each run's end becomes the next offset. For "12,5" held in
    // one run, offset 0 yields end 4 and the loop stops; if it were cut at 2, the reads would be 0
    // to 2 and then 2 to 4.
    for (int offset = 0; offset < length;) {
        int start = -1;
        int end = -1;
        text->attributes(offset, &start, &end);
        ASSERT_LE(start, offset) << "at " << offset;
        // The end is exclusive and must lie beyond the offset. This also guarantees progress: an
        // end equal to the offset would otherwise keep the loop running forever.
        ASSERT_GT(end, offset) << "at " << offset;
        // Reading starts at the offset, not at the run's start, which may lie earlier; otherwise
        // characters already read would be added twice.
        read += text->text(offset, end);
        offset = end;
    }
    EXPECT_EQ(read.toStdString(), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, AttributeRunTest,
    ::testing::Values(AttributeRunCase{"SourceBase10", "Edit2", "10"},
                      AttributeRunCase{"TargetBase255", "Edit3", "255"},
                      AttributeRunCase{"NumberWithAFraction", "Edit1", "12,5"},
                      AttributeRunCase{"OneDigit", "Edit4", "7"},
                      // Drawn by the field's own view of a long text.
                      AttributeRunCase{"TwentyThousandDigits", "Edit1", std::string(20000, '1')}),
    [](const ::testing::TestParamInfo<AttributeRunCase>& row) { return row.param.Name; });
