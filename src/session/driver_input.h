#pragma once
// The headless driver's input script: one event per line, applied before the Update of its tick.
//   TICK key CODE down|up            Windows virtual-key code 1..255
//   TICK mouse X Y                   pointer position in window pixels
//   TICK button 1|2|3 down|up        1 left, 2 right, 3 middle
//   TICK axis PORT X|Y|Z|R|U|V VALUE joystick axis, VALUE -1..1
//   TICK pad PORT BUTTON down|up     joystick button 0..31
//   TICK focus lost|gained
//   TICK close                       the window's close request
// TICK is 0..kMaxTicks and never goes backwards; words are separated by spaces or tabs; '#'
// starts a comment; blank lines are ignored. A bad line is an InputError naming the source, the
// line number and the line's text.
//
// Recording goes the other way: formatInputEvent writes an event in the same form, and an
// InputSampler turns the live input of the windowed game into events, one look per tick.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/joystick.h"
#include "platform/keycodes.h"
#include "platform/mouse.h"

namespace driver {

inline constexpr std::size_t kMaxInputEvents = 1'000'000;
inline constexpr int kMaxMouseCoordinate = 32767;  // either sign

enum class InputKind { Key, Mouse, Button, Axis, Pad, Focus, Close };

struct InputEvent {
    long tick = 0;
    InputKind kind = InputKind::Close;
    int code = 0;  // Key: virtual-key code; Button: 1..3; Pad: button 0..31
    int port = 0;  // Axis, Pad
    int x = 0, y = 0;  // Mouse
    platform::JoyAxis axis = platform::JoyAxis::X;
    float value = 0;  // Axis
    bool on = false;  // Key, Button, Pad: down; Focus: gained
    bool operator==(const InputEvent&) const = default;
};

// One line's event; an InputError with the reason (without line number) when it is not one.
InputEvent parseInputLine(std::string_view line);
// The events of a script. Line numbers in errors count from firstLine (a replay's input starts
// after its header). Throws InputError.
std::vector<InputEvent> parseInputScript(std::string_view text, std::string_view source,
                                         int firstLine = 1);
// Adds the event a non-blank, non-comment line holds to events, checking order and count; the
// script and replay readers share it.
void appendInputLine(std::vector<InputEvent>& events, std::string_view line,
                     std::string_view source, int lineNumber);

// The line of an event (no '\n'); parseInputLine reads it back as the same event.
std::string formatInputEvent(const InputEvent& event);
// Every event, one line each.
std::string formatInputScript(const std::vector<InputEvent>& events);

// Delivers one event to the platform input (the null backend in headless runs). An axis or pad
// event of a port that does not exist yet is dropped: call attachJoystickPorts first.
void applyInputEvent(const InputEvent& event);
// The number of joystick ports the events name (highest port + 1, 0 without joystick events).
int joystickPortsNamed(const std::vector<InputEvent>& events);
// Adds null-backend joystick ports until there are `count`. Call it before the session starts:
// the session decides between gamepad and keys by whether a joystick exists.
void attachJoystickPorts(int count);

// Plays a script into the platform input tick by tick.
class InputPlayer {
public:
    explicit InputPlayer(std::vector<InputEvent> events);
    // Delivers, in script order, every event not delivered yet whose tick is at most `tick`:
    // call it with the tick number before that tick's Update.
    void applyThrough(long tick);
    // The events delivered so far (what --record writes for a headless run).
    std::vector<InputEvent> delivered() const;
    const std::vector<InputEvent>& events() const { return events_; }

private:
    std::vector<InputEvent> events_;
    std::size_t next_ = 0;
};

// Records the live input of the windowed game: each sample compares the platform's input state
// with the last sample and returns an event for every change (keys 1..255, pointer position,
// mouse buttons, each attached joystick's axes and buttons, focus, close request). The first
// sample also gives every axis of every attached joystick, so a replay attaches the same ports.
// A press and release that both fall between two samples leave no trace.
class InputSampler {
public:
    std::vector<InputEvent> sample(long tick);

private:
    struct PortState {
        std::array<float, platform::kJoystickAxisCount> axes{};
        std::array<bool, platform::kJoystickButtonCount> buttons{};
    };
    bool first_ = true;
    std::array<bool, platform::kKeyCodeCount> keys_{};
    int mouseX_ = 0, mouseY_ = 0;
    std::array<bool, platform::kMouseButtonCount + 1> buttons_{};
    std::vector<PortState> ports_;
    bool suspended_ = false;
    bool closeRequested_ = false;
};

}  // namespace driver
