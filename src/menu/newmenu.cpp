#include "menu/newmenu.h"

#include "app/display_toggle.h"
#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/settings.h"
#include "engine3d/commands.h"
#include "platform/draw2d_state.h"
#include "platform/keyboard.h"
#include "platform/keycodes.h"
#include "platform/log.h"
#include "platform/window.h"

namespace {
constexpr int kF11Key = 122;
}  // namespace

std::shared_ptr<newmenu> newmenu::Create() { return std::make_shared<newmenu>(); }

void newmenu::createent() {
    TCamera* camera = CreateCamera();
    PositionEntity(camera, 0, 0, -20);
    platform::debugLog("menu stand-in: Escape leaves the game");
}

int newmenu::Update() {
    displayToggle();
    if (platform::keyHit(kF11Key) > 0) settingsactive = settingsactive == 1 ? 0 : 1;
    return platform::keyHit(platform::vk::kEscape) > 0 ? 1 : 0;
}

void newmenu::draw() {
    RenderWorld();
    Begin2D();
    resetDrawState();
    platform::setImageFont(fontLarge);
    platform::setScale(screenScaleX, screenScaleY);
    drawText("menu", 400.0f * screenScaleX, 280.0f * screenScaleY, 1);
    platform::setImageFont(fontSmall);
    drawText("press escape to leave", 400.0f * screenScaleX, 340.0f * screenScaleY, 1);
    resetDrawState();
    End2D();
    platform::flip();
}
