#include "panels/firstrunjoystickpanel.h"

#include "app/display_toggle.h"
#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/settings.h"
#include "platform/draw2d_state.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/keycodes.h"

int firstrunjoystickpanel::Update() {
    displayToggle();
    int pressed = platform::keyHit(platform::vk::kReturn);
    for (int button = 0; button < platform::kJoystickButtonCount; ++button) pressed += platform::joyHit(button, joystickport);
    if (pressed > 0) finished = 1;
    resetDrawState();
    platform::setImageFont(fontSmall);
    platform::setScale(screenScaleX, screenScaleY);
    drawText("gamepad found: press any button", 400.0f * screenScaleX, 300.0f * screenScaleY, 1);
    resetDrawState();
    return finished;
}

void firstrunjoystickpanel::Free() {}
