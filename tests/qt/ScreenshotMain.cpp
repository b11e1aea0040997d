// Starts the real program on the X display, waits for its window, checks its title and its outer
// place and size (under a window manager those of its frame), saves a PNG of it, closes it by the
// close box's message and checks the exit code 0.
// With a scale factor the program runs under Qt's own scaling by it (QT_SCALE_FACTOR), and its
// window must be that many times as large, at that many times its place.
// Usage: window_screenshot PROGRAM OUTPUT.png [SCALE]
// The program is started with posix_spawn, not QProcess: Qt starts a child with clone(CLONE_PIDFD)
// and no fallback, which qemu-user refuses, and the arm64 build runs this helper under qemu.

#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>
#include <xcb/xcb.h>

namespace {

const char* const Title = "Перевод из одной системы счисления в другую";

// The program's window, and the outer window that holds it on the screen: under a window
// manager its frame, without one the window itself.
struct Found {
    xcb_window_t Client;
    xcb_window_t Outer;
    QRect Geometry; // of the outer window
};

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
    const xcb_intern_atom_cookie_t cookie =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
    const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
    return atom;
}

std::string Property(xcb_connection_t* connection, xcb_window_t window, const char* property,
                     xcb_atom_t type) {
    const xcb_get_property_cookie_t cookie =
        xcb_get_property(connection, 0, window, Atom(connection, property), type, 0, 1024);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(connection, cookie, nullptr);
    std::string value;
    if (reply != nullptr) {
        value.assign(static_cast<const char*>(xcb_get_property_value(reply)),
                     static_cast<std::size_t>(xcb_get_property_value_length(reply)));
        std::free(reply);
    }
    return value;
}

std::string WindowName(xcb_connection_t* connection, xcb_window_t window) {
    return Property(connection, window, "_NET_WM_NAME", Atom(connection, "UTF8_STRING"));
}

std::vector<xcb_window_t> Children(xcb_connection_t* connection, xcb_window_t window) {
    xcb_query_tree_reply_t* tree =
        xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr);
    std::vector<xcb_window_t> children;
    if (tree != nullptr) {
        const xcb_window_t* first = xcb_query_tree_children(tree);
        children.assign(first, first + xcb_query_tree_children_length(tree));
        std::free(tree);
    }
    return children;
}

bool IsViewable(xcb_connection_t* connection, xcb_window_t window) {
    xcb_get_window_attributes_reply_t* attributes = xcb_get_window_attributes_reply(
        connection, xcb_get_window_attributes(connection, window), nullptr);
    const bool viewable = attributes != nullptr && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(attributes);
    return viewable;
}

// The viewable window with the main window's title at or below window, if any.
std::optional<xcb_window_t> FindTitled(xcb_connection_t* connection, xcb_window_t window) {
    if (WindowName(connection, window) == Title && IsViewable(connection, window)) {
        return window;
    }
    for (const xcb_window_t child : Children(connection, window)) {
        if (const std::optional<xcb_window_t> found = FindTitled(connection, child)) {
            return found;
        }
    }
    return std::nullopt;
}

std::optional<Found> FindWindow(xcb_connection_t* connection, xcb_window_t root) {
    for (const xcb_window_t outer : Children(connection, root)) {
        const std::optional<xcb_window_t> client = FindTitled(connection, outer);
        if (!client) {
            continue;
        }
        xcb_get_geometry_reply_t* geometry =
            xcb_get_geometry_reply(connection, xcb_get_geometry(connection, outer), nullptr);
        if (geometry == nullptr) {
            return std::nullopt;
        }
        // The outer size includes the border that the X server draws around the window.
        const int border = 2 * geometry->border_width;
        Found found{
            *client, outer,
            QRect(geometry->x, geometry->y, geometry->width + border, geometry->height + border)};
        std::free(geometry);
        return found;
    }
    return std::nullopt;
}

void SendClose(xcb_connection_t* connection, xcb_window_t window) {
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(connection, "WM_PROTOCOLS");
    message.data.data32[0] = Atom(connection, "WM_DELETE_WINDOW");
    message.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    xcb_flush(connection);
}

// The program as a child process, started with this process's environment and standard
// streams, under Qt's scaling by `scale` unless it is 1. A child not seen to end is killed with
// its owner, as after a failed check.
class Child {
public:
    Child(const char* program, int scale) {
        std::vector<std::string> environment;
        for (char** variable = environ; *variable != nullptr; ++variable) {
            if (std::strncmp(*variable, "QT_SCALE_FACTOR=", 16) != 0) {
                environment.emplace_back(*variable);
            }
        }
        if (scale != 1) {
            environment.push_back("QT_SCALE_FACTOR=" + std::to_string(scale));
        }
        std::vector<char*> pointers;
        pointers.reserve(environment.size() + 1);
        for (std::string& variable : environment) {
            pointers.push_back(variable.data());
        }
        pointers.push_back(nullptr);
        std::string path = program;
        char* const arguments[] = {path.data(), nullptr};
        if (posix_spawn(&pid_, program, nullptr, nullptr, arguments, pointers.data()) != 0) {
            pid_ = -1;
        }
    }
    ~Child() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool Started() const { return pid_ > 0; }
    // The child's wait status once it has ended within the time, processing events meanwhile.
    std::optional<int> AwaitExit(int milliseconds) {
        int status = 0;
        if (!QTest::qWaitFor([&] { return waitpid(pid_, &status, WNOHANG) == pid_; },
                             milliseconds)) {
            return std::nullopt;
        }
        pid_ = -1;
        return status;
    }

private:
    pid_t pid_ = -1;
};

int Fail(const char* what) {
    std::fprintf(stderr, "window_screenshot: %s\n", what);
    return 1;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        return Fail("usage: window_screenshot PROGRAM OUTPUT.png [SCALE]");
    }
    const int scale = argc == 4 ? std::atoi(argv[3]) : 1;
    if (scale < 1) {
        return Fail("the scale factor must be a whole number from 1");
    }
    const QRect expected(282 * scale, 137 * scale, 634 * scale, 513 * scale);
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    auto* x11 = app.nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) {
        return Fail("no X display");
    }
    xcb_connection_t* connection = x11->connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;

    Child program(argv[1], scale);
    if (!program.Started()) {
        return Fail("the program did not start");
    }
    std::optional<Found> found;
    if (!QTest::qWaitFor([&] { return (found = FindWindow(connection, root)).has_value(); },
                         20000)) {
        return Fail("no window with the main window's title appeared");
    }
    QTest::qWait(1000); // let the program paint its first frame
    found = FindWindow(connection, root);
    if (!found || found->Geometry != expected) {
        std::fprintf(stderr, "window_screenshot: window at %d,%d size %dx%d\n",
                     found ? found->Geometry.x() : -1, found ? found->Geometry.y() : -1,
                     found ? found->Geometry.width() : -1, found ? found->Geometry.height() : -1);
        std::fprintf(stderr, "window_screenshot: expected %d,%d size %dx%d\n", expected.x(),
                     expected.y(), expected.width(), expected.height());
        return Fail("the window is not at its designed place and outer size");
    }
    // The desktop finds the program's entry, icon and name by the instance name of WM_CLASS.
    const std::string instance =
        QFileInfo(QString::fromLocal8Bit(argv[1])).fileName().toStdString();
    const std::string windowClass =
        Property(connection, found->Client, "WM_CLASS", XCB_ATOM_STRING);
    if (windowClass.substr(0, windowClass.find('\0')) != instance) {
        std::fprintf(stderr, "window_screenshot: WM_CLASS instance '%s'\n",
                     windowClass.substr(0, windowClass.find('\0')).c_str());
        return Fail("the window's WM_CLASS is not named after the program file");
    }
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(found->Outer);
    if (shot.size() != expected.size() || !shot.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        return Fail("could not save the screenshot");
    }
    SendClose(connection, found->Client);
    const std::optional<int> status = program.AwaitExit(20000);
    if (!status) {
        return Fail("closing the window did not end the program");
    }
    if (!WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
        std::fprintf(stderr, "window_screenshot: wait status %d\n", *status);
        return Fail("the program did not end with exit code 0");
    }
    std::printf("window_screenshot: saved %s\n", argv[2]);
    return 0;
}
