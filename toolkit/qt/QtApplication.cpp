#include "toolkit/Form.h"
#include "toolkit/platform/Platform.h"
#include "toolkit/qt/FormWindow.h"
#include "toolkit/qt/SessionBus.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <array>
#include <fontconfig/fontconfig.h>
#include <sched.h>
#include <string>
#include <string_view>
#include <thread>
#include <unistd.h>

namespace radix::toolkit {

namespace {

// The program file's name, without its folder. The command line is not read: the name comes from
// the running executable itself, as the default title's does. The link is read with readlink:
// std::filesystem would page in a part of the C++ library that nothing else uses.
std::string ProgramFileName() {
    std::array<char, 4096> path{};
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    const std::string_view full(path.data(), length > 0 ? static_cast<std::size_t>(length) : 0);
    return std::string(full.substr(full.rfind('/') + 1));
}

// Whether this process may run on more than one processor at once: on one, work moved to a second
// thread only costs the switching.
bool RunsOnSeveralProcessors() {
    cpu_set_t processors;
    CPU_ZERO(&processors);
    return sched_getaffinity(0, sizeof processors, &processors) == 0 && CPU_COUNT(&processors) > 1;
}

// The platform's window session, when this application started it. Its only argument is the
// program's name, which names the windows to the desktop (WM_CLASS), so that the desktop entry of
// the same name gives them its icon and name.
struct QtSession final : TWindowSession {
    int Argc = 1;
    std::string ProgramName = ProgramFileName();
    std::array<char*, 2> Argv{ProgramName.data(), nullptr};
    QApplication App{Argc, Argv.data()};
};

} // namespace

std::unique_ptr<TWindowSession> StartWindowSession() {
    KeepDBusFromStartingASessionBus();
    std::unique_ptr<QtSession> session;
    if (QCoreApplication::instance() == nullptr) {
        // Reading the font configuration is the largest single cost of the start and the form's
        // first font waits for it: it is read beside the connection to the display.
        std::jthread fontConfiguration;
        if (RunsOnSeveralProcessors()) {
            fontConfiguration = std::jthread([] { FcInit(); });
        }
        session = std::make_unique<QtSession>();
        QGuiApplication::setDesktopFileName(QString::fromStdString(session->ProgramName));
    }
    // The format is known: without guessing it, Qt loads no image plug-in at start-up.
    QImageReader reader(QStringLiteral(":/MAINICON"), "XPM");
    reader.setAutoDetectImageFormat(false);
    const QIcon icon(QPixmap::fromImage(reader.read()));
    if (!icon.isNull()) {
        QApplication::setWindowIcon(icon);
    }
    return session;
}

bool RunMainForm(TForm& mainForm) {
    mainForm.Window().EndsApplication();
    mainForm.Show();
    QApplication::exec();
    return true;
}

std::string ProgramFilePath() {
    return QCoreApplication::applicationFilePath().toStdString();
}

std::string LowerCase(const std::string& text) {
    return QString::fromStdString(text).toLower().toStdString();
}

} // namespace radix::toolkit
