// Starts a window program on the X display and measures it from outside, through the X server:
// the time from the start until its window is mapped, the time until the program has drawn
// something into it, and the resident memory two seconds after that.
//
// Usage: radix_startup_probe PROGRAM [ARGUMENT...]
// Prints one line "MAP_MS PAINT_MS RSS_KIB" and exits 0, or explains on stderr and exits 1.
//
// Before the program starts, the probe asks the server for the creation and mapping of every
// top-level window. Each new window gets a Damage object at once, so that any drawing into it
// is reported. The window counts as painted at the first drawing after which its content is
// more than one colour (a background fill alone does not count). The program must be the only
// client that makes top-level windows on this display while it is measured.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto GiveUpAfter = std::chrono::seconds(30);
constexpr auto MemoryDelay = std::chrono::seconds(2);

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

struct ConnectionCloser {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

double MillisecondsSince(Clock::time_point start, Clock::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

// The program being measured; ended with SIGTERM when the probe is done with it.
class ChildProgram {
public:
    explicit ChildProgram(char** argv) {
        if (posix_spawnp(&pid_, argv[0], nullptr, nullptr, argv, environ) != 0) {
            throw std::runtime_error(std::string("cannot start ") + argv[0]);
        }
    }
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;
    ~ChildProgram() {
        if (!HasExited()) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    pid_t Pid() const { return pid_; }
    bool HasExited() {
        exited_ = exited_ || waitpid(pid_, nullptr, WNOHANG) == pid_;
        return exited_;
    }

private:
    pid_t pid_ = 0;
    bool exited_ = false;
};

struct FirstPaint {
    Clock::time_point Mapped;
    Clock::time_point Painted;
};

long ResidentKibibytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(1 << 16, '\n');
    }
    throw std::runtime_error("no VmRSS for the program");
}

class WindowWatcher {
public:
    WindowWatcher() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_.get()) != 0) {
            throw std::runtime_error("cannot open the X display");
        }
        const xcb_query_extension_reply_t* damage =
            xcb_get_extension_data(connection_.get(), &xcb_damage_id);
        if (damage == nullptr || damage->present == 0) {
            throw std::runtime_error("the X server has no DAMAGE extension");
        }
        damageNotify_ = static_cast<uint8_t>(damage->first_event + XCB_DAMAGE_NOTIFY);
        XcbReply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
            connection_.get(), xcb_damage_query_version(connection_.get(), 1, 1), nullptr));
        if (!version) {
            throw std::runtime_error("DAMAGE does not answer");
        }
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_.get(), root_, XCB_CW_EVENT_MASK, &mask);
        Synchronise();
    }

    // Waits for the first mapped top-level window to be painted; nothing when time ran out or
    // the program ended first.
    std::optional<FirstPaint> WaitForFirstPaint(ChildProgram& program, Clock::time_point start) {
        FirstPaint times;
        pollfd descriptor{xcb_get_file_descriptor(connection_.get()), POLLIN, 0};
        while (Clock::now() - start < GiveUpAfter) {
            std::unique_ptr<xcb_generic_event_t, FreeDeleter> event(
                xcb_poll_for_event(connection_.get()));
            if (!event) {
                if (xcb_connection_has_error(connection_.get()) != 0 || program.HasExited()) {
                    return std::nullopt;
                }
                poll(&descriptor, 1, 100);
                continue;
            }
            const Clock::time_point now = Clock::now();
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                Watch(reinterpret_cast<xcb_create_notify_event_t*>(event.get())->window);
            } else if (type == XCB_MAP_NOTIFY) {
                const auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event.get());
                if (!shown_ && map->override_redirect == 0 && damages_.count(map->window) != 0) {
                    shown_ = map->window;
                    times.Mapped = now;
                }
            } else if (type == damageNotify_) {
                const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event.get());
                xcb_damage_subtract(connection_.get(), damage->damage, XCB_NONE, XCB_NONE);
                if (shown_ && damage->drawable == *shown_ && ShowsMoreThanOneColour(*shown_)) {
                    times.Painted = now;
                    return times;
                }
            }
        }
        return std::nullopt;
    }

private:
    void Synchronise() {
        XcbReply<xcb_get_input_focus_reply_t> reply(xcb_get_input_focus_reply(
            connection_.get(), xcb_get_input_focus(connection_.get()), nullptr));
    }

    void Watch(xcb_window_t window) {
        const xcb_damage_damage_t damage = xcb_generate_id(connection_.get());
        xcb_damage_create(connection_.get(), damage, window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        xcb_flush(connection_.get());
        damages_[window] = damage;
    }

    bool ShowsMoreThanOneColour(xcb_window_t window) {
        XcbReply<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(
            connection_.get(), xcb_get_geometry(connection_.get(), window), nullptr));
        if (!geometry) {
            return false;
        }
        XcbReply<xcb_get_image_reply_t> image(
            xcb_get_image_reply(connection_.get(),
                                xcb_get_image(connection_.get(), XCB_IMAGE_FORMAT_Z_PIXMAP, window,
                                              0, 0, geometry->width, geometry->height, ~0u),
                                nullptr));
        if (!image) {
            return false;
        }
        const uint8_t* pixels = xcb_get_image_data(image.get());
        const int length = xcb_get_image_data_length(image.get());
        const int bytesPerPixel = image->depth > 16 ? 4 : image->depth > 8 ? 2 : 1;
        for (int i = bytesPerPixel; i + bytesPerPixel <= length; i += bytesPerPixel) {
            for (int b = 0; b < bytesPerPixel; ++b) {
                if (pixels[i + b] != pixels[b]) {
                    return true;
                }
            }
        }
        return false;
    }

    std::unique_ptr<xcb_connection_t, ConnectionCloser> connection_;
    xcb_window_t root_ = 0;
    uint8_t damageNotify_ = 0;
    std::map<xcb_window_t, xcb_damage_damage_t> damages_;
    std::optional<xcb_window_t> shown_;
};

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: radix_startup_probe PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    try {
        WindowWatcher watcher;
        const Clock::time_point start = Clock::now();
        ChildProgram program(argv + 1);
        const std::optional<FirstPaint> shown = watcher.WaitForFirstPaint(program, start);
        if (!shown) {
            throw std::runtime_error("the program showed no painted window");
        }
        std::this_thread::sleep_until(shown->Painted + MemoryDelay);
        if (program.HasExited()) {
            throw std::runtime_error("the program ended before its memory was read");
        }
        std::printf("%.1f %.1f %ld\n", MillisecondsSince(start, shown->Mapped),
                    MillisecondsSince(start, shown->Painted), ResidentKibibytes(program.Pid()));
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "radix_startup_probe: %s\n", error.what());
        return 1;
    }
}
