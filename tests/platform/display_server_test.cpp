// The X server the window tests run on (needs a display; skips without one). Every window test
// is a process of its own, connecting when it starts and leaving when it ends. An X server
// that resets itself when its last client leaves (Xvfb does unless given -noreset) drops a
// connection made during the reset, and the window test making it cannot open its window: a
// failure that comes and goes with the timing. This test finds such a server every time it
// runs alone on it: a reset forgets every atom a client made.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

// Last: Xlib's macros (None, Bool, Status) would break the headers above.
#include <X11/Xlib.h>

namespace {

constexpr const char* kHowToRun =
    "; run the tests on an X server that does not reset, such as the Xvfb of scripts/ctest.sh "
    "(xvfb-run -s \"-noreset ...\")";

TEST(DisplayServer, KeepsServingWhenItsLastClientLeaves) {
    if (std::getenv("DISPLAY") == nullptr) GTEST_SKIP() << "no DISPLAY";
    const std::string mark = "BLORPTIDE_TEST_MARK_" + std::to_string(getpid());
    Display* first = XOpenDisplay(nullptr);
    ASSERT_NE(first, nullptr) << "no connection to the X server at " << std::getenv("DISPLAY");
    ASSERT_NE(XInternAtom(first, mark.c_str(), False), static_cast<Atom>(None));
    XCloseDisplay(first);
    // Several comings and goings, with time for the server to see each client leave.
    for (int round = 0; round < 5; ++round) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        Display* next = XOpenDisplay(nullptr);
        ASSERT_NE(next, nullptr) << "round " << round << ": the X server turned away a client that came just "
                                 << "after the last one left: it was resetting" << kHowToRun;
        const Atom kept = XInternAtom(next, mark.c_str(), True);
        XCloseDisplay(next);
        ASSERT_NE(kept, static_cast<Atom>(None)) << "round " << round << ": the X server forgot an atom when its "
                                                 << "last client left: it resets" << kHowToRun;
    }
}

}  // namespace
