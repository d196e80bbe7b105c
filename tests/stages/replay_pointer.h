#pragma once
// A kept replay played in a window: the display server's pointer motion (the motion event for
// the session's jump of the pointer to the window centre every tick, the pointer met by a newly
// opened window) can arrive after the replay's pointer position for a tick and overwrite it.
// While a ReplayPointer lives no pointer motion of the display server is taken, so the run reads
// the replay's pointer alone, as a headless run does.
namespace testsupport {

class ReplayPointer {
public:
    ReplayPointer();
    ~ReplayPointer();
    ReplayPointer(const ReplayPointer&) = delete;
    ReplayPointer& operator=(const ReplayPointer&) = delete;
};

}  // namespace testsupport
