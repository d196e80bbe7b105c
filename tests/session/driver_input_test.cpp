/*
 * Checks the input scripts the driver reads and records. parseInputLine turns one text line into
 * an InputEvent, and parseInputScript applies the rules that span lines, throwing InputError with
 * a file:line:"text": reason message. formatInputScript writes events back in the same syntax.
 * InputPlayer pushes parsed events into the platform's input state up to a given tick, in rising
 * tick order. InputSampler goes the other way: it reads that state each tick and emits only what
 * changed, so its output read back through the player rebuilds the same state.
 */
#include "session/driver_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "null_platform.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/window.h"
#include "session/driver_text.h"

using driver::InputError;
using driver::InputEvent;
using driver::InputKind;
using platform::JoyAxis;

// These lines show what the parser allows. Runs of spaces or tabs separate fields, # starts a
// trailing comment, and a final \r is dropped. The tick can go up to 100000000, mouse coordinates
// up to ±32767, and a port up to 255. Fields an event kind does not use keep their defaults.
TEST(DriverInput, GoodLinesGiveTheirEvents) {
    struct Case {
        std::string_view line;
        InputEvent event;
    };
    const Case cases[] = {
        {"0 key 39 down", {.tick = 0, .kind = InputKind::Key, .code = 39, .on = true}},
        {"12 key 255 up", {.tick = 12, .kind = InputKind::Key, .code = 255, .on = false}},
        {"  5\tkey  1   down  # trailing comment", {.tick = 5, .kind = InputKind::Key, .code = 1, .on = true}},
        {"7 mouse -20 640", {.tick = 7, .kind = InputKind::Mouse, .x = -20, .y = 640}},
        {"7 mouse 32767 -32767", {.tick = 7, .kind = InputKind::Mouse, .x = 32767, .y = -32767}},
        {"8 button 3 down", {.tick = 8, .kind = InputKind::Button, .code = 3, .on = true}},
        {"9 axis 0 X -1", {.tick = 9, .kind = InputKind::Axis, .port = 0, .axis = JoyAxis::X, .value = -1}},
        {"9 axis 255 V 0.25", {.tick = 9, .kind = InputKind::Axis, .port = 255, .axis = JoyAxis::V, .value = 0.25f}},
        {"9 axis 1 R 1e-3", {.tick = 9, .kind = InputKind::Axis, .port = 1, .axis = JoyAxis::R, .value = 1e-3f}},
        {"10 pad 2 31 up", {.tick = 10, .kind = InputKind::Pad, .code = 31, .port = 2, .on = false}},
        {"11 focus lost", {.tick = 11, .kind = InputKind::Focus, .on = false}},
        {"11 focus gained", {.tick = 11, .kind = InputKind::Focus, .on = true}},
        {"100000000 close\r", {.tick = 100000000, .kind = InputKind::Close}},
    };
    // The whole event is compared with ==, so a field set that the line does not call for also
    // fails the case.
    for (const Case& c : cases) EXPECT_EQ(driver::parseInputLine(c.line), c.event) << c.line;
}

// The reasons below mark the ranges. A tick must be a plain decimal from 0 to 100000000, with no
// sign. A key is a decimal from 1 to 255, a mouse button 1 to 3, a pad button 0 to 31, and a port
// 0 to 255. An axis letter must be uppercase, and an axis value must be finite, written with a
// dot, and within ±1. Each event kind takes a fixed count of values.
TEST(DriverInput, BadLinesNameTheirLineAndText) {
    struct Case {
        std::string_view line;
        std::string_view reason;  // part of the message
    };
    const Case cases[] = {
        {"key 39 down", "the tick must be"},
        {"-1 key 39 down", "the tick must be"},
        {"100000001 close", "the tick must be"},
        {"+3 close", "the tick must be"},
        {"3", "no event after the tick"},
        {"3 jump", "unknown event"},
        {"3 key 0 down", "the key code must be a whole number from 1 to 255"},
        {"3 key 256 down", "the key code"},
        {"3 key 0x20 down", "the key code"},
        {"3 key 39 pressed", "expected down or up"},
        {"3 key 39", "key takes 2 values"},
        {"3 key 39 down extra", "key takes 2 values"},
        {"3 mouse 1", "mouse takes 2 values"},
        {"3 mouse 32768 0", "x must be"},
        {"3 mouse 0 1.5", "y must be"},
        {"3 button 0 down", "the mouse button"},
        {"3 button 4 down", "the mouse button"},
        {"3 axis 0 W 0.5", "the axis must be X, Y, Z, R, U or V"},
        {"3 axis 0 x 0.5", "the axis must be"},
        {"3 axis 256 X 0.5", "the port"},
        {"3 axis 0 X 1.01", "the axis value"},
        {"3 axis 0 X nan", "the axis value"},
        {"3 axis 0 X inf", "the axis value"},
        {"3 axis 0 X 0,5", "the axis value"},
        {"3 pad 0 32 down", "the pad button"},
        {"3 pad -1 0 down", "the port"},
        {"3 focus away", "expected gained or lost"},
        {"3 close now", "close takes 0 values"},
    };
    for (const Case& c : cases) {
        // The bad line always sits fourth, after a comment, a blank line and a good line, so the
        // expected "in.txt:4" also proves that comment and blank lines count in the numbering.
        std::string script = "# a comment\n\n1 key 39 down\n" + std::string(c.line) + "\n5 close\n";
        try {
            driver::parseInputScript(script, "in.txt");
            ADD_FAILURE() << "accepted: " << c.line;
        } catch (const InputError& e) {
            std::string message = e.what();
            std::string_view shown = c.line.substr(0, c.line.find('\r'));
            // rfind with position 0 is a starts-with check. The message must open with the file,
            // line and echoed text before the reason.
            EXPECT_EQ(message.rfind("in.txt:4: \"" + std::string(shown) + "\": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

TEST(DriverInput, ScriptRulesAcrossLines) {
    // Returns the error message, or "accepted" when the script parses, so each rule reads as a
    // single string comparison.
    auto error = [](std::string_view script) {
        try {
            driver::parseInputScript(script, "s");
        } catch (const InputError& e) {
            return std::string(e.what());
        }
        return std::string("accepted");
    };
    // Equal ticks are fine, going back is not.
    EXPECT_EQ(driver::parseInputScript("3 close\n3 close\n", "s").size(), 2u);
    EXPECT_EQ(error("3 close\n2 close\n"), "s:2: \"2 close\": tick 2 comes before tick 3 of an earlier line");
    // A long line is refused before it is parsed; the message shows only its start.
    std::string longLine = "1 close #" + std::string(300, 'x');
    // Nothing of the long line is echoed, because it is refused on length before any parsing.
    EXPECT_EQ(error("1 close\n" + longLine + "\n"), "s:2: line longer than 256 characters");
    // Control characters are not echoed to the terminal.
    EXPECT_EQ(error("1 cl\x1bose\n"), "s:1: \"1 cl?ose\": unknown event (key, mouse, button, axis, pad, focus or close)");
    // Numbering can start later (a replay's input follows its header).
    EXPECT_EQ(error("\nbad\n").substr(0, 5), "s:2: ");
    try {
        driver::parseInputScript("\nbad\n", "r", 40);
        ADD_FAILURE();
    } catch (const InputError& e) {
        EXPECT_EQ(std::string(e.what()).substr(0, 6), "r:41: ");
    }
}

TEST(DriverInput, EventCountIsBounded) {
    std::string script;
    // "1 close\n" is eight characters. The loop runs from 0 to kMaxInputEvents inclusive, one line
    // past the limit, which the message puts at 1000000.
    script.reserve((driver::kMaxInputEvents + 1) * 8);
    for (std::size_t i = 0; i <= driver::kMaxInputEvents; ++i) script += "1 close\n";
    try {
        driver::parseInputScript(script, "s");
        ADD_FAILURE();
    } catch (const InputError& e) {
        EXPECT_NE(std::string(e.what()).find("more than 1000000 events"), std::string::npos);
    }
}

TEST(DriverInput, RecordedEventsReadBackTheSame) {
    // The float values are chosen to test printing: -0.1f, the float nearest one third, and the
    // smallest normal float all need enough digits to read back to the same bits.
    std::vector<InputEvent> events = {
        {.tick = 0, .kind = InputKind::Mouse, .x = 400, .y = 300},
        {.tick = 3, .kind = InputKind::Key, .code = 39, .on = true},
        {.tick = 3, .kind = InputKind::Axis, .port = 1, .axis = JoyAxis::U, .value = -0.1f},
        {.tick = 4, .kind = InputKind::Axis, .port = 0, .axis = JoyAxis::Z, .value = 0.333333343f},
        {.tick = 4, .kind = InputKind::Axis, .port = 0, .axis = JoyAxis::Y, .value = 1.17549435e-38f},
        {.tick = 5, .kind = InputKind::Pad, .code = 7, .port = 0, .on = true},
        {.tick = 6, .kind = InputKind::Button, .code = 2, .on = false},
        {.tick = 7, .kind = InputKind::Focus, .on = false},
        {.tick = 8, .kind = InputKind::Close},
    };
    std::string text = driver::formatInputScript(events);
    // The recorded -0.1f is printed as "-0.1", the short form, which must still parse back to the
    // same bits.
    EXPECT_EQ(text.rfind("0 mouse 400 300\n3 key 39 down\n3 axis 1 U -0.1\n", 0), 0u) << text;
    EXPECT_EQ(driver::parseInputScript(text, "rec"), events);
}

// Each apply test owns a NullPlatform for its whole run, and the player and sampler below act on
// the platform's input state.
class DriverInputApply : public ::testing::Test {
protected:
    testsupport::NullPlatform platform_;
};

// applyThrough(t) delivers every event not yet delivered whose tick is t or less. A keyHit is
// counted once on delivery, and calling again for the next tick does not repeat it.
TEST_F(DriverInputApply, AKeyDownAtTickThreeIsDownFromTickThree) {
    driver::InputPlayer player(driver::parseInputScript("3 key 39 down\n5 key 39 up\n", "s"));
    player.applyThrough(2);
    EXPECT_FALSE(platform::keyDown(39));
    player.applyThrough(3);
    EXPECT_TRUE(platform::keyDown(39));
    EXPECT_EQ(platform::keyHit(39), 1);
    player.applyThrough(4);
    EXPECT_TRUE(platform::keyDown(39));
    EXPECT_EQ(platform::keyHit(39), 0) << "an event is delivered once";
    player.applyThrough(5);
    EXPECT_FALSE(platform::keyDown(39));
    EXPECT_EQ(player.delivered().size(), 2u);
}

// Jumping straight to tick 2 delivers ticks 0, 1 and 2 in file order. The mouse ends at 30,40 and
// the button is up again but still counted as one hit, while the close at tick 9 stays pending.
TEST_F(DriverInputApply, SkippedTicksDeliverEverythingDueInOrder) {
    driver::InputPlayer player(driver::parseInputScript(
        "0 mouse 10 20\n1 button 1 down\n1 button 1 up\n2 mouse 30 40\n9 close\n", "s"));
    player.applyThrough(2);
    EXPECT_EQ(platform::mouseX(), 30);
    EXPECT_EQ(platform::mouseY(), 40);
    EXPECT_FALSE(platform::mouseDown(1));
    EXPECT_EQ(platform::mouseHit(1), 1);
    EXPECT_FALSE(platform::appCloseRequested());
    EXPECT_EQ(player.delivered().size(), 4u);
    player.applyThrough(9);
    EXPECT_TRUE(platform::appCloseRequested());
}

TEST_F(DriverInputApply, FocusAndJoysticks) {
    auto events = driver::parseInputScript("1 focus lost\n2 focus gained\n2 axis 1 Y -0.5\n2 pad 1 4 down\n", "s");
    // Only port 1 is named, yet the result is 2: the count is the highest named port plus one, so
    // ports 0 and 1 get attached. An empty list gives 0.
    EXPECT_EQ(driver::joystickPortsNamed(events), 2);
    driver::attachJoystickPorts(driver::joystickPortsNamed(events));
    EXPECT_EQ(platform::joystickCount(), 2);
    driver::InputPlayer player(events);
    player.applyThrough(1);
    EXPECT_TRUE(platform::appSuspended());
    player.applyThrough(2);
    EXPECT_FALSE(platform::appSuspended());
    EXPECT_FLOAT_EQ(platform::joyAxis(JoyAxis::Y, 1), -0.5f);
    EXPECT_TRUE(platform::joyDown(4, 1));
    EXPECT_FALSE(platform::joyDown(4, 0));
    EXPECT_EQ(driver::joystickPortsNamed({}), 0);
}

TEST_F(DriverInputApply, SamplerRecordsChangesThatReplayToTheSameState) {
    platform::addJoystickPort();
    driver::InputSampler sampler;
    platform::setMousePosition(5, 6);
    auto first = sampler.sample(0);
    // The pointer and every axis of the attached pad, so a replay attaches the same port.
    ASSERT_EQ(first.size(), 1u + platform::kJoystickAxisCount);
    EXPECT_EQ(first[0], (InputEvent{.tick = 0, .kind = InputKind::Mouse, .x = 5, .y = 6}));
    EXPECT_TRUE(sampler.sample(1).empty());

    platform::pressKey(65);
    platform::pressMouseButton(2);
    platform::setJoyAxis(0, JoyAxis::R, 0.75f);
    platform::pressJoyButton(0, 3);
    platform::setAppSuspended(true);
    platform::postCloseRequest();
    auto changes = sampler.sample(2);
    std::string text = driver::formatInputScript(changes);
    // Changes come out in a fixed order: keys, mouse buttons, axes, pad buttons, focus, then
    // close. Only axis R moved, so it is the only axis listed.
    EXPECT_EQ(text, "2 key 65 down\n2 button 2 down\n2 axis 0 R 0.75\n2 pad 0 3 down\n2 focus lost\n2 close\n");
    platform::releaseKey(65);
    EXPECT_EQ(driver::formatInputScript(sampler.sample(3)), "3 key 65 up\n");
    EXPECT_TRUE(sampler.sample(4).empty()) << "the close request is recorded once";
}
