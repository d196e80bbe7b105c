#pragma once
// A run played in a test window reads only the input the test gives it. CTest runs the window
// tests side by side under one X server, so the display server sends a window input that no
// headless run sees:
// - pointer motion: the motion event for the session's jump of the pointer to the window centre
//   every tick, or the pointer met by a newly opened window, can arrive after the replay's
//   pointer position for a tick and overwrite it;
// - focus changes: another test's window opening takes the focus, and the loss read in the
//   middle of a tick pauses the session there, so the run skips a tick.
// While a HeldBackServerInput lives neither is taken, so the run plays as a headless run does.
namespace testsupport {

class HeldBackServerInput {
public:
    HeldBackServerInput();
    ~HeldBackServerInput();
    HeldBackServerInput(const HeldBackServerInput&) = delete;
    HeldBackServerInput& operator=(const HeldBackServerInput&) = delete;
};

}  // namespace testsupport
