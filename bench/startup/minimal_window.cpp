// The floor of the start-up benchmark: a Qt Widgets window of Radix's size with one label and
// nothing else, so that what Radix costs beyond it is what Radix itself adds.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setGeometry(282, 137, 634, 513);
    QLabel label(QStringLiteral("Перевод чисел"), &window);
    label.move(32, 32);
    window.show();
    return QApplication::exec();
}
