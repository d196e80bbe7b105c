#pragma once
// Holds a loop to a fixed number of frames per second on the platform clock (platform/clock.h):
// frame n of a run ends no earlier than n / fps seconds after the run began. A frame that comes
// more than two frame times late starts a new run instead of letting the next frames hurry to
// catch up. On the manual clock the wait advances the clock.
#include <cstdint>

namespace platform {

class FrameLimiter {
public:
    explicit FrameLimiter(int framesPerSecond);

    // Call once per frame, after the frame was shown: waits until the frame's time has come.
    void wait();
    // Forgets the run; the next wait starts a new one.
    void reset();

private:
    int fps_;
    bool running_ = false;
    uint32_t runStart_ = 0;  // clock reading the run's frame times count from
    int frames_ = 0;         // frames of the run since runStart_
};

}  // namespace platform
