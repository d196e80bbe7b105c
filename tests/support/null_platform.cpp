/*
 * Sets the null backend and the manual clock at 0, and on destruction closes graphics and restores
 * the real clock. Input is cleared both times, so no key or close request carries over between
 * tests.
 */
#include "null_platform.h"

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "platform/window.h"

namespace testsupport {

namespace {
void clearInput() {
    platform::resetKeyboard();
    platform::resetMouse();
    platform::clearJoystickPorts();
    platform::clearCloseRequest();
    platform::setAppSuspended(false);
}
}  // namespace

NullPlatform::NullPlatform() {
    platform::selectBackend(platform::Backend::Null);
    platform::useManualClock(0);
    clearInput();
}

NullPlatform::~NullPlatform() {
    platform::closeGraphics();
    clearInput();
    platform::useRealClock();
}

}  // namespace testsupport
