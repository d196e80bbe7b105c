/*
 * Keeps a stack of waiting screens that ServiceWaitScope pushes and pops. Each pass of the wait
 * draws with the newest screen that has a frame, or sleeps briefly, then checks the quit requests.
 */
#include "scores/service_wait.h"

#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "app/shutdown.h"
#include "platform/window.h"

namespace {

// The screens installed, the latest last.
std::vector<ServiceWaitScreen>& installed() {
    static std::vector<ServiceWaitScreen> screens;
    return screens;
}

}  // namespace

const char* serviceWaitText(ServiceWaitStage stage) {
    return stage == ServiceWaitStage::Connecting ? "connecting..." : "sending...";
}

ServiceWaitScope::ServiceWaitScope(ServiceWaitScreen screen) { installed().push_back(std::move(screen)); }

ServiceWaitScope::~ServiceWaitScope() { installed().pop_back(); }

bool serviceWaitPass(ServiceWaitStage stage) {
    // A copy: the frame may itself install or drop a waiting screen.
    std::function<void(ServiceWaitStage)> frame;
    // Walks from the newest screen back and stops at the first non-empty frame, so an outer screen
    // with a frame still draws under an inner one without a frame.
    for (auto screen = installed().rbegin(); screen != installed().rend() && !frame; ++screen) frame = screen->frame;
    if (frame) {
        frame(stage);
    } else {
        // The 10 ms sleep keeps the loop in performWhileWaiting from spinning when no screen
        // draws.
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return platform::appCloseRequested() || quitKeysHit();
}

void quitDuringServiceWait() { quitGame(); }
