// What a paste of ten million digits into the number field costs the window: the user's Ctrl+V
// with the digits on the clipboard, on Qt's offscreen platform. Prints one line
// "BYTES_PER_CHARACTER PASTE_MS TYPING_MS CONVERT_MS HELD_BYTES_PER_CHARACTER": the growth of the
// resident memory (VmRSS) from just before the paste to just after it, per character pasted, the
// time of the paste until the field is drawn, then the window's responsiveness with the text in
// it: the time of a digit typed at its end until drawn, and of the convert command with the
// number (a box it opens is closed at once); last the memory the window holds for the text
// itself once the clipboard is emptied (the pasted text may share the clipboard's) and the digit
// typed, from before the digits were put on the clipboard.
// Usage: radix_paste_memory
#include "toolkit/Application.h"
#include "window/Unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int Digits = 10'000'000;

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::stol(line.substr(6));
        }
    }
    return -1;
}

QLineEdit& FieldOf(TEdit* edit) {
    return *dynamic_cast<QLineEdit*>(edit);
}

// Lets the window handle and draw everything that is waiting.
void Settle(QWidget& window) {
    QApplication::processEvents();
    window.repaint();
    QApplication::processEvents();
}

} // namespace

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // A box the conversion opens is answered at once, as a user would close it.
    radix::toolkit::Application.SetBoxAnswerer([](const radix::toolkit::TBoxShown&) {});
    TForm1 form;
    form.Show();
    QWidget& window = *FieldOf(form.Edit1).window();
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "radix_paste_memory: the window did not appear\n");
        return 1;
    }
    QTest::keyClicks(&FieldOf(form.Edit2), QStringLiteral("10"));
    QTest::mouseClick(&FieldOf(form.Edit1), Qt::LeftButton);
    QTest::mouseClick(&FieldOf(form.Edit3), Qt::LeftButton);
    QTest::keyClicks(&FieldOf(form.Edit3), QStringLiteral("16"));
    QTest::mouseClick(&FieldOf(form.Edit1), Qt::LeftButton);
    const long withoutText = ResidentKiB();
    QApplication::clipboard()->setText(QString(Digits, QLatin1Char('7')));
    Settle(window);

    const long before = ResidentKiB();
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(&FieldOf(form.Edit1), Qt::Key_V, Qt::ControlModifier);
    Settle(window);
    const double pasteMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const long after = ResidentKiB();
    if (FieldOf(form.Edit1).text().size() != Digits) {
        std::fprintf(stderr, "radix_paste_memory: the field holds %lld characters\n",
                     static_cast<long long>(FieldOf(form.Edit1).text().size()));
        return 1;
    }

    timer.restart();
    QTest::keyClick(&FieldOf(form.Edit1), Qt::Key_7);
    Settle(window);
    const double typingMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    if (FieldOf(form.Edit1).text().size() != Digits + 1) {
        std::fprintf(stderr, "radix_paste_memory: the digit typed is not in the field\n");
        return 1;
    }
    QApplication::clipboard()->clear();
    Settle(window);
    const long held = ResidentKiB();

    timer.restart();
    QTest::mouseClick(dynamic_cast<QWidget*>(form.Button17), Qt::LeftButton);
    Settle(window);
    const double convertMs = static_cast<double>(timer.nsecsElapsed()) / 1e6;
    const auto perCharacter = [](long kib) { return static_cast<double>(kib) * 1024.0 / Digits; };
    std::printf("%.1f %.1f %.1f %.1f %.1f\n", perCharacter(after - before), pasteMs, typingMs,
                convertMs, perCharacter(held - withoutText));
    return 0;
}
