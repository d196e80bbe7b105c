#include "scores/service_wait.h"

#include <chrono>
#include <thread>
#include <utility>

#include "app/shutdown.h"
#include "platform/window.h"

namespace {

ServiceWaitScreen& installed() {
    static ServiceWaitScreen screen;
    return screen;
}

}  // namespace

const char* serviceWaitText(ServiceWaitStage stage) {
    return stage == ServiceWaitStage::Connecting ? "connecting..." : "sending...";
}

ServiceWaitScope::ServiceWaitScope(ServiceWaitScreen screen) : previous_(std::exchange(installed(), std::move(screen))) {}

ServiceWaitScope::~ServiceWaitScope() { installed() = std::move(previous_); }

bool serviceWaitPass(ServiceWaitStage stage) {
    const ServiceWaitScreen& screen = installed();
    if (screen.frame) {
        screen.frame(stage);
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return platform::appCloseRequested() || quitKeysHit();
}

void quitDuringServiceWait() {
    // A copy: keeping the results may itself install or drop a waiting screen.
    const std::function<void()> keep = installed().beforeQuit;
    if (keep) keep();
    quitGame();
}
