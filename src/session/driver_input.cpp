/*
 * Reads and writes scripted input as text lines of a tick, a kind word and that kind's values, and
 * feeds events into the platform's input layer. parseWords checks the word count and each value's
 * range and throws InputError. appendInputLine adds the source and line to that message and
 * enforces ticks that never go back and a cap on events. InputPlayer replays a list in tick order,
 * applying each event once its tick is reached. InputSampler goes the other way: it polls the
 * platform and emits an event for each change since its last call, and formatInputScript writes
 * those back as lines.
 */
#include "session/driver_input.h"

#include <cmath>
#include <span>

#include "platform/keyboard.h"
#include "platform/window.h"
#include "session/driver_options.h"
#include "session/driver_text.h"

namespace driver {

namespace {

using Words = std::span<const std::string_view>;

// A letter's position in this string is its JoyAxis value, X being 0 and V being 5. Parsing and
// formatting both rely on this.
constexpr std::string_view kAxisNames = "XYZRUV";

struct KindName {
    InputKind kind;
    std::string_view word;
    // For example, "12 key 30 down" has 4 words.
    std::size_t wordCount;  // including the tick and the kind
};

constexpr KindName kKinds[] = {
    {InputKind::Key, "key", 4},   {InputKind::Mouse, "mouse", 4}, {InputKind::Button, "button", 4},
    {InputKind::Axis, "axis", 5}, {InputKind::Pad, "pad", 5},     {InputKind::Focus, "focus", 3},
    {InputKind::Close, "close", 2},
};

const KindName& kindName(InputKind kind) {
    for (const auto& k : kKinds)
        if (k.kind == kind) return k;
    // kKinds lists every kind the switches handle. The fallback is only reached for a value
    // outside them.
    return kKinds[0];
}

// The error names the value, as in "the tick must be a whole number from 0 to …".
int wholeNumber(std::string_view word, int min, int max, std::string_view what) {
    auto n = parseInteger(word, min, max);
    if (!n)
        throw InputError(std::string(what) + " must be a whole number from " + std::to_string(min) +
                         " to " + std::to_string(max));
    return static_cast<int>(*n);
}

bool choice(std::string_view word, std::string_view yes, std::string_view no) {
    if (word == yes) return true;
    if (word == no) return false;
    throw InputError("expected " + std::string(yes) + " or " + std::string(no));
}

InputEvent parseWords(Words w) {
    InputEvent e;
    // w[0] always exists because both callers reject lines with no words. A bad tick is reported
    // before the word count is checked.
    e.tick = wholeNumber(w[0], 0, static_cast<int>(kMaxTicks), "the tick");
    if (w.size() < 2) throw InputError("no event after the tick");
    const KindName* kind = nullptr;
    for (const auto& k : kKinds)
        if (k.word == w[1]) kind = &k;
    if (!kind) throw InputError("unknown event (key, mouse, button, axis, pad, focus or close)");
    // For example, "5 key 30" gets "key takes 2 values".
    if (w.size() != kind->wordCount)
        throw InputError(std::string(kind->word) + " takes " + std::to_string(kind->wordCount - 2) +
                         " values");
    e.kind = kind->kind;
    switch (e.kind) {
        case InputKind::Key:
            // Key codes start at 1; InputSampler also never reports code 0.
            e.code = wholeNumber(w[2], 1, platform::kKeyCodeCount - 1, "the key code");
            e.on = choice(w[3], "down", "up");
            break;
        case InputKind::Mouse:
            e.x = wholeNumber(w[2], -kMaxMouseCoordinate, kMaxMouseCoordinate, "x");
            e.y = wholeNumber(w[3], -kMaxMouseCoordinate, kMaxMouseCoordinate, "y");
            break;
        case InputKind::Button:
            e.code = wholeNumber(w[2], 1, platform::kMouseButtonCount, "the mouse button");
            e.on = choice(w[3], "down", "up");
            break;
        case InputKind::Axis: {
            e.port = wholeNumber(w[2], 0, platform::kMaxJoystickPorts - 1, "the port");
            // Only a single uppercase letter matches, because find is case-sensitive, so "x" is
            // rejected.
            std::size_t axis = w[3].size() == 1 ? kAxisNames.find(w[3][0]) : std::string_view::npos;
            if (axis == std::string_view::npos) throw InputError("the axis must be X, Y, Z, R, U or V");
            e.axis = static_cast<platform::JoyAxis>(axis);
            auto value = parseFloat(w[4], -1.0f, 1.0f);
            if (!value) throw InputError("the axis value must be a number from -1 to 1");
            e.value = *value;
            break;
        }
        case InputKind::Pad:
            e.port = wholeNumber(w[2], 0, platform::kMaxJoystickPorts - 1, "the port");
            e.code = wholeNumber(w[3], 0, platform::kJoystickButtonCount - 1, "the pad button");
            e.on = choice(w[4], "down", "up");
            break;
        case InputKind::Focus: e.on = choice(w[2], "gained", "lost"); break;
        case InputKind::Close: break;
    }
    return e;
}

std::string_view downUp(bool down) { return down ? "down" : "up"; }

}  // namespace

InputEvent parseInputLine(std::string_view line) {
    auto words = lineWords(line);
    if (words.empty()) throw InputError("no event");
    return parseWords(words);
}

void appendInputLine(std::vector<InputEvent>& events, std::string_view line,
                     std::string_view source, int lineNumber) {
    auto words = lineWords(line);
    // A line with no words is skipped without an error.
    if (words.empty()) return;
    auto fail = [&](const std::string& reason) {
        return InputError(linePrefix(source, lineNumber) + quoteForMessage(line) + ": " + reason);
    };
    InputEvent e;
    try {
        e = parseWords(words);
    } catch (const InputError& error) {
        // The message is rethrown with the source and line number and the quoted line in front.
        throw fail(error.what());
    }
    // Equal ticks are allowed; only a tick lower than the previous line's fails.
    if (!events.empty() && e.tick < events.back().tick)
        throw fail("tick " + std::to_string(e.tick) + " comes before tick " +
                   std::to_string(events.back().tick) + " of an earlier line");
    // Checked before the push, so a script holds at most kMaxInputEvents events.
    if (events.size() >= kMaxInputEvents)
        throw fail("more than " + std::to_string(kMaxInputEvents) + " events");
    events.push_back(e);
}

std::vector<InputEvent> parseInputScript(std::string_view text, std::string_view source,
                                         int firstLine) {
    std::vector<InputEvent> events;
    forEachLine(text, source, [&](int n, std::string_view line) {
        // Line numbers are shifted by firstLine - 1, so with firstLine 10 the first line n = 1 is
        // reported as 10.
        appendInputLine(events, line, source, n + firstLine - 1);
    });
    return events;
}

std::string formatInputEvent(const InputEvent& e) {
    // Writes the same words, in the same order, that parseWords reads.
    std::string out = std::to_string(e.tick) + " " + std::string(kindName(e.kind).word);
    auto add = [&](std::string_view word) {
        out += ' ';
        out += word;
    };
    switch (e.kind) {
        case InputKind::Key:
        case InputKind::Button:
            add(std::to_string(e.code));
            add(downUp(e.on));
            break;
        case InputKind::Mouse:
            add(std::to_string(e.x));
            add(std::to_string(e.y));
            break;
        case InputKind::Axis:
            add(std::to_string(e.port));
            add(kAxisNames.substr(static_cast<std::size_t>(e.axis), 1));
            add(formatFloat(e.value));
            break;
        case InputKind::Pad:
            add(std::to_string(e.port));
            add(std::to_string(e.code));
            add(downUp(e.on));
            break;
        case InputKind::Focus: add(e.on ? "gained" : "lost"); break;
        case InputKind::Close: break;
    }
    return out;
}

std::string formatInputScript(const std::vector<InputEvent>& events) {
    std::string out;
    for (const auto& e : events) out += formatInputEvent(e) + "\n";
    return out;
}

void applyInputEvent(const InputEvent& e) {
    switch (e.kind) {
        case InputKind::Key: e.on ? platform::pressKey(e.code) : platform::releaseKey(e.code); break;
        case InputKind::Mouse: platform::setMousePosition(e.x, e.y); break;
        case InputKind::Button:
            e.on ? platform::pressMouseButton(e.code) : platform::releaseMouseButton(e.code);
            break;
        case InputKind::Axis: platform::setJoyAxis(e.port, e.axis, e.value); break;
        case InputKind::Pad:
            e.on ? platform::pressJoyButton(e.port, e.code) : platform::releaseJoyButton(e.port, e.code);
            break;
        // Losing focus suspends the app, and gaining focus resumes it.
        case InputKind::Focus: platform::setAppSuspended(!e.on); break;
        case InputKind::Close: platform::postCloseRequest(); break;
    }
}

int joystickPortsNamed(const std::vector<InputEvent>& events) {
    int count = 0;
    for (const auto& e : events)
        if (e.kind == InputKind::Axis || e.kind == InputKind::Pad) count = std::max(count, e.port + 1);
    return count;
}

void attachJoystickPorts(int count) {
    // Adding stops once enough ports exist, or as soon as addJoystickPort returns a negative
    // value.
    while (platform::joystickCount() < count && platform::addJoystickPort() >= 0) {
    }
}

InputPlayer::InputPlayer(std::vector<InputEvent> events) : events_(std::move(events)) {}

// Each event is applied once, as next_ moves past it. Every event with a tick up to the given one
// is applied in this call.
void InputPlayer::applyThrough(long tick) {
    while (next_ < events_.size() && events_[next_].tick <= tick) applyInputEvent(events_[next_++]);
}

std::vector<InputEvent> InputPlayer::delivered() const {
    // The prefix of events that has been applied so far.
    return {events_.begin(), events_.begin() + static_cast<std::ptrdiff_t>(next_)};
}

std::vector<InputEvent> InputSampler::sample(long tick) {
    std::vector<InputEvent> out;
    auto emit = [&](InputEvent e) {
        e.tick = tick;
        out.push_back(e);
    };
    // A key is emitted only when its state differs from the one recorded by the previous call.
    for (int code = 1; code < platform::kKeyCodeCount; ++code) {
        bool down = platform::keyDown(code);
        if (down != keys_[static_cast<std::size_t>(code)])
            emit({.kind = InputKind::Key, .code = code, .on = down});
        keys_[static_cast<std::size_t>(code)] = down;
    }
    int mx = platform::mouseX(), my = platform::mouseY();
    // The mouse position is always emitted on the first call, so a replay starts from the same
    // point.
    if (first_ || mx != mouseX_ || my != mouseY_) emit({.kind = InputKind::Mouse, .x = mx, .y = my});
    mouseX_ = mx;
    mouseY_ = my;
    for (int b = 1; b <= platform::kMouseButtonCount; ++b) {
        bool down = platform::mouseDown(b);
        if (down != buttons_[static_cast<std::size_t>(b)])
            emit({.kind = InputKind::Button, .code = b, .on = down});
        buttons_[static_cast<std::size_t>(b)] = down;
    }
    // The port states follow the current joystick count on every call.
    ports_.resize(static_cast<std::size_t>(platform::joystickCount()));
    for (std::size_t p = 0; p < ports_.size(); ++p) {
        int port = static_cast<int>(p);
        for (std::size_t a = 0; a < ports_[p].axes.size(); ++a) {
            auto axis = static_cast<platform::JoyAxis>(a);
            float value = platform::joyAxis(axis, port);
            // Axes are also emitted on the first call. The exact float comparison emits any change
            // at all.
            if (first_ || value != ports_[p].axes[a])
                emit({.kind = InputKind::Axis, .port = port, .axis = axis, .value = value});
            ports_[p].axes[a] = value;
        }
        for (std::size_t b = 0; b < ports_[p].buttons.size(); ++b) {
            bool down = platform::joyDown(static_cast<int>(b), port);
            if (down != ports_[p].buttons[b])
                emit({.kind = InputKind::Pad, .code = static_cast<int>(b), .port = port, .on = down});
            ports_[p].buttons[b] = down;
        }
    }
    bool suspended = platform::appSuspended();
    // The focus event's `on` is true when the app is not suspended.
    if (suspended != suspended_) emit({.kind = InputKind::Focus, .on = !suspended});
    suspended_ = suspended;
    bool close = platform::appCloseRequested();
    // Close is emitted only on the call where the request first appears.
    if (close && !closeRequested_) emit({.kind = InputKind::Close});
    closeRequested_ = close;
    first_ = false;
    // Every event returned carries the tick passed in.
    return out;
}

}  // namespace driver
