#include "platform/frame_limiter.h"

#include "platform/clock.h"

namespace platform {

FrameLimiter::FrameLimiter(int framesPerSecond) : fps_(framesPerSecond > 0 ? framesPerSecond : 1) {}

void FrameLimiter::reset() { running_ = false; }

void FrameLimiter::wait() {
    auto now = static_cast<uint32_t>(millisecs());
    // Each wait ends at or after the run's start, so a clock more than two frames behind it is
    // another clock that took over (a manual clock after the real one, or back): measured
    // against it the limiter would wait for the difference between the two clocks. As after a
    // stall, a new run starts.
    if (running_ && static_cast<int32_t>(now - runStart_) < -2 * 1000 / fps_) running_ = false;
    if (!running_) {
        running_ = true;
        runStart_ = now;
        frames_ = 0;
    }
    ++frames_;
    // Whole seconds move the run's start forward, so the counts stay small and the clock's
    // wrap-around does no harm.
    if (frames_ >= fps_) {
        frames_ -= fps_;
        runStart_ += 1000;
    }
    int64_t due = static_cast<int64_t>(frames_) * 1000 / fps_;
    auto elapsed = static_cast<int32_t>(now - runStart_);
    int64_t early = due - elapsed;
    if (early > 0) {
        delayMs(static_cast<int32_t>(early));
    } else if (-early > 2 * 1000 / fps_) {
        runStart_ = now;
        frames_ = 0;
    }
}

}  // namespace platform
