// A field that announces its texts: what assistive technology is told, and when.

#include "toolkit/shared/TextAnnouncer.h"

#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

using namespace radix::toolkit;

namespace {

// A platform whose event loop runs the tasks when the test says the handler is done.
struct FakePlatform {
    std::deque<std::function<void()>> Later;
    std::vector<std::string> Announced;

    TTextAnnouncer Announcer() {
        return TTextAnnouncer(
            [this](std::function<void()> task) { Later.push_back(std::move(task)); },
            [this](const std::string& text) { Announced.push_back(text); });
    }
    void HandlerDone() {
        while (!Later.empty()) {
            auto task = Later.front();
            Later.pop_front();
            task();
        }
    }
};

// A step is a text the program writes, or the end of the handler that wrote it.
const char* const HandlerEnds = nullptr;

struct AnnouncementCase {
    const char* Name;
    std::vector<const char*> Steps;
    std::vector<std::string> Announced;
};

void PrintTo(const AnnouncementCase& row, std::ostream* out) {
    *out << row.Name;
}

class TextAnnouncerTest : public ::testing::TestWithParam<AnnouncementCase> {};

} // namespace

TEST_P(TextAnnouncerTest, AnnouncesTheLastTextOfEachHandler) {
    FakePlatform platform;
    TTextAnnouncer announcer = platform.Announcer();
    for (const char* step : GetParam().Steps) {
        if (step == HandlerEnds) {
            platform.HandlerDone();
        } else {
            announcer.Written(step);
        }
    }
    EXPECT_EQ(platform.Announced, GetParam().Announced);
}

INSTANTIATE_TEST_SUITE_P(
    Writes, TextAnnouncerTest,
    ::testing::Values(
        AnnouncementCase{"EmptiedThenFilled", {"", "1100,1", HandlerEnds}, {"1100,1"}},
        AnnouncementCase{"Emptied", {"", HandlerEnds}, {}},
        AnnouncementCase{"FilledThenEmptied", {"1100,1", "", HandlerEnds}, {}},
        AnnouncementCase{"NothingWhileTheHandlerRuns", {"", "1100,1"}, {}},
        AnnouncementCase{"TwoHandlers", {"1", HandlerEnds, "10", HandlerEnds}, {"1", "10"}},
        AnnouncementCase{
            "TheSameResultAgain", {"", "0", HandlerEnds, "", "0", HandlerEnds}, {"0", "0"}}),
    [](const ::testing::TestParamInfo<AnnouncementCase>& row) { return row.param.Name; });
