// The start-up profile check, the first-run prompt and the map's profile and tag panels while the
// score service holds a request unanswered: the screen keeps drawing with the request's stage,
// a close request ends the game within a second, and nothing more is sent.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "../menu/menu_fixture.h"
#include "app/first_run.h"
#include "app/settings.h"
#include "app/startup_state.h"
#include "fake_service.h"
#include "platform/draw2d_trace.h"
#include "platform/keyboard.h"
#include "platform/window.h"
#include "scores/profile_prompt.h"
#include "scores/service_wait.h"

namespace {

using Clock = std::chrono::steady_clock;

// Posts a close request from its own thread once the fake has held a request of `user` for
// half a second.
class CloseWhileHeld {
public:
    explicit CloseWhileHeld(std::string user) : thread_([this, user = std::move(user)] { run(user); }) {}
    ~CloseWhileHeld() { finish(); }
    CloseWhileHeld(const CloseWhileHeld&) = delete;
    CloseWhileHeld& operator=(const CloseWhileHeld&) = delete;

    // Ends the thread; when the close request was posted, if it was.
    std::optional<Clock::time_point> finish() {
        if (thread_.joinable()) {
            stop_ = true;
            thread_.join();
        }
        return postedAt_;
    }

private:
    void run(const std::string& user) {
        const auto giveUp = Clock::now() + std::chrono::seconds(20);
        while (!stop_ && fakeservice::recorded(user).empty()) {
            if (Clock::now() > giveUp) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (stop_) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        postedAt_ = Clock::now();
        platform::postCloseRequest();
    }

    std::atomic<bool> stop_{false};
    std::optional<Clock::time_point> postedAt_;
    std::thread thread_;
};

class RequestWait : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        fakeservice::use();
        scoreServiceTransferTimeoutMs = 8000;  // far longer than the test waits
        caBundlePath = fakeservice::caFile();
        autosub = 1;
        screenPassHook = {};
    }
    void TearDown() override {
        platform::clearCloseRequest();
        resetScoreServiceSettings();
        MenuTest::TearDown();
    }

public:
    using MenuTest::build;

    static void pressReturn() {
        platform::pressKey(13);
        platform::releaseKey(13);
    }

protected:
    // The frames drawn with the request's stage on them.
    static int waitFrames(const platform::DrawRecorder& recorder) {
        int n = 0;
        for (const auto& r : recorder.records())
            n += r.kind == platform::DrawKind::Text &&
                 (r.text == serviceWaitText(ServiceWaitStage::Connecting) ||
                  r.text == serviceWaitText(ServiceWaitStage::Sending));
        return n;
    }
};

struct WaitCase {
    const char* name;
    bool writer;  // the request goes out with the writer account, else as the player
    std::function<void(RequestWait& test)> act;
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

// Each case ends the game, so each runs in a fixture of its own.
class RequestWaitCases : public RequestWait, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RequestWaitCases, AnUnansweredRequestKeepsTheScreenDrawingAndACloseRequestEndsTheGameAtOnce) {
    const WaitCase& c = GetParam();
    const std::string user = fakeservice::user("hang");
    playername = c.writer ? "nobody-waits" : user;
    writeruser = c.writer ? user : fakeservice::user("ok");
    wexoProfileId = 4711;
    scoreServiceOnline = 1;
    platform::DrawRecorder recorder;
    bool quit = false;
    CloseWhileHeld closer(user);
    try {
        c.act(*this);
    } catch (const GameExit& exit) {
        quit = exit.code == 0;
    }
    const auto ended = Clock::now();
    const auto posted = closer.finish();
    EXPECT_TRUE(quit);
    ASSERT_TRUE(posted.has_value()) << "the request never reached the service";
    // The request's own time-out is 8 s: ending within half of it shows the close did not
    // wait for the request, with room for a loaded machine that leaves the process unscheduled.
    EXPECT_LT(ended - *posted, std::chrono::seconds(4));
    EXPECT_GE(waitFrames(recorder), 10) << "the screen stopped drawing while the request waited";
    EXPECT_EQ(fakeservice::recorded(user).size(), 1u) << "nothing more is sent after the close";
}

const WaitCase kCases[] = {
    {"StartUpProfileCheck", false, [](RequestWait&) { testScoreService(1); }},
    {"FirstRunPrompt", true,
     [](RequestWait&) {
         ProfilePrompt prompt;
         platform::typeChar('h');
         prompt.frame();
         prompt.frame();
         RequestWait::pressReturn();
         prompt.frame();
     }},
    {"MapProfileCheck", false,
     [](RequestWait& test) {
         newmenu& menu = test.build();
         menu.scorepanel.Reset(0, 0, 0, 0, 0, 0);
         menu.scorepanel.iconselected = 2;
         RequestWait::pressReturn();
         menu.Update();
     }},
    {"MapProfileCreation", true,
     [](RequestWait& test) {
         newmenu& menu = test.build();
         menu.enterprofilepanel.Reset("create");
         menu.enterprofilepanel.iconselected = 1;
         menu.enterprofilepanel.nickname.text = "held";
         RequestWait::pressReturn();
         menu.Update();
     }},
    {"MapTags", false,
     [](RequestWait& test) {
         newmenu& menu = test.build();
         menu.tagspanel.Reset();
         menu.tagspanel.usertypedstring1 = "held";
         menu.tagspanel.iconselected = 0;
         RequestWait::pressReturn();
         menu.Update();
     }},
};

INSTANTIATE_TEST_SUITE_P(Screens, RequestWaitCases, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<WaitCase>& info) { return std::string(info.param.name); });

}  // namespace
