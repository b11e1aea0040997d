// When libdbus would start a session bus of its own (dbus-launch), which the program keeps it
// from doing: libdbus takes the address from DBUS_SESSION_BUS_ADDRESS, else the socket "bus" in
// XDG_RUNTIME_DIR, and only when neither is there does it start a bus.

#include "toolkit/qt/SessionBus.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

using radix::toolkit::StartsASessionBus;

enum class RuntimeFolder { Unset, Empty, WithoutBus, WithBusSocket, WithBusFile };

struct SessionBusCase {
    const char* Name;
    const char* Address;
    RuntimeFolder Folder;
    bool Starts;
};

void PrintTo(const SessionBusCase& row, std::ostream* out) {
    *out << row.Name;
}

// A socket bound in the folder under the name, as a running bus leaves it.
void BindSocket(const std::string& path) {
    const int listening = socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(listening);
}

class SessionBusTest : public ::testing::TestWithParam<SessionBusCase> {};

} // namespace

TEST_P(SessionBusTest, StartedOnlyWhereNeitherAddressNorSocketIsThere) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string path = folder.path().toStdString();
    const char* runtime = nullptr;
    switch (GetParam().Folder) {
    case RuntimeFolder::Unset:
        break;
    case RuntimeFolder::Empty:
        runtime = "";
        break;
    case RuntimeFolder::WithoutBus:
        runtime = path.c_str();
        break;
    case RuntimeFolder::WithBusSocket:
        BindSocket(path + "/bus");
        runtime = path.c_str();
        break;
    case RuntimeFolder::WithBusFile:
        ASSERT_TRUE(QFile(folder.filePath("bus")).open(QIODevice::WriteOnly));
        runtime = path.c_str();
        break;
    }
    EXPECT_EQ(StartsASessionBus(GetParam().Address, runtime), GetParam().Starts);
}

INSTANTIATE_TEST_SUITE_P(
    Environments, SessionBusTest,
    ::testing::Values(
        SessionBusCase{"AddressGiven", "unix:path=/run/user/1000/bus", RuntimeFolder::Unset, false},
        SessionBusCase{"AddressGivenAndASocket", "unix:abstract=/tmp/x",
                       RuntimeFolder::WithBusSocket, false},
        SessionBusCase{"SocketInTheRuntimeFolder", nullptr, RuntimeFolder::WithBusSocket, false},
        SessionBusCase{"EmptyAddressAndASocket", "", RuntimeFolder::WithBusSocket, false},
        SessionBusCase{"NothingAtAll", nullptr, RuntimeFolder::Unset, true},
        SessionBusCase{"EmptyAddressNoFolder", "", RuntimeFolder::Unset, true},
        SessionBusCase{"EmptyRuntimeFolderName", nullptr, RuntimeFolder::Empty, true},
        SessionBusCase{"RuntimeFolderWithoutBus", nullptr, RuntimeFolder::WithoutBus, true},
        SessionBusCase{"AFileNamedBusIsNoSocket", nullptr, RuntimeFolder::WithBusFile, true}),
    [](const ::testing::TestParamInfo<SessionBusCase>& row) { return row.param.Name; });
