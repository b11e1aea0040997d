#include "Application.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <array>
#include <string>
#include <string_view>
#include <unistd.h>

TApplication Application;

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

} // namespace

// The platform's window session, when this application started it. Its only argument is the
// program's name, which names the windows to the desktop (WM_CLASS), so that the desktop entry of
// the same name gives them its icon and name.
struct TApplication::Session {
    int argc = 1;
    std::string programName = ProgramFileName();
    std::array<char*, 2> argv{programName.data(), nullptr};
    QApplication app{argc, argv.data()};
};

TApplication::TApplication() = default;

TApplication::~TApplication() {
    forms_.clear();
}

void TApplication::Initialize() {
    if (QCoreApplication::instance() == nullptr) {
        session_ = std::make_unique<Session>();
        QGuiApplication::setDesktopFileName(QString::fromStdString(session_->programName));
    }
    // The format is known: without guessing it, Qt loads no image plug-in at start-up.
    QImageReader reader(QStringLiteral(":/MAINICON"), "XPM");
    reader.setAutoDetectImageFormat(false);
    const QIcon icon(QPixmap::fromImage(reader.read()));
    if (!icon.isNull()) {
        QApplication::setWindowIcon(icon);
    }
}

void TApplication::AddForm(std::unique_ptr<TForm> form) {
    forms_.push_back(std::move(form));
}

void TApplication::Run() {
    if (!forms_.empty()) {
        forms_.front()->Show();
        QApplication::exec();
    }
    // The window session ends with the loop: Qt must not outlive main.
    forms_.clear();
    session_.reset();
}

std::string TApplication::Title() const {
    return DefaultTitle(QCoreApplication::applicationFilePath().toStdString());
}

std::string DefaultTitle(const std::string& programFilePath) {
    QString name = QFileInfo(QString::fromStdString(programFilePath)).fileName();
    if (const qsizetype dot = name.indexOf(QLatin1Char('.')); dot >= 0) {
        name.truncate(dot);
    }
    return (name.left(1) + name.mid(1).toLower()).toStdString();
}
