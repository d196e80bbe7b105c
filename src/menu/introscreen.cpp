/*
 * Builds the intro distress message on top of the shared typed message. The constructor copies the
 * fixed text lines into the inherited str array. createent makes the camera and light for an
 * otherwise empty scene. Update redraws the world only when displayToggle returns 1, plays the
 * transmission sound when time is 1, and hands the frame to messageFrame with this screen's
 * layout. Free releases both entities.
 */
#include "menu/introscreen.h"

#include "app/display_toggle.h"
#include "app/entity_refs.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "engine3d/commands.h"

namespace {

// Texts are UTF-8; the image fonts cover code points up to 255, so the pound sign renders.
constexpr const char* kIntroscreenLines[kMessageLines] = {
    "Sender: King of Earth",
    "Subject: Help!",
    "Message:",
    "Earth is under attack!",
    "Our enemies have created a network of bases",
    "in our system, and are coordinating a massive",
    "Attack.",
    "Destroy the enemy bases, and save the earth!",
    "You are our only hope etc. and so on.",
    "Reward: Crisp £5 note and some biscuits",
    "Begin training mission.....",
};

// "Message:" is typed (its characters count) but never drawn.
const MessageLook kIntroscreenLook = {
    .header = "Incoming Distress Message...",
    .lineY = {80, 110, kUndrawnLine, 180, 210, 240, 270, 330, 370, 420, 490},
    .additiveOverlay = false,
};

}  // namespace

introscreen::introscreen() {
    // The text table and str both hold kMessageLines entries, so each slot gets exactly one line.
    for (int i = 0; i < kMessageLines; ++i) str[static_cast<std::size_t>(i)] = kIntroscreenLines[i];
}

int introscreen::createent() {
    cam = CreateCamera();
    light = CreateLight(1);
    return 0;
}

int introscreen::Update() {
    if (displayToggle() == 1) {
        RenderWorld();
        Begin2D();
    }
    if (time == 1) playSound(transmissionsnd, 1, 1.0f);
    return messageFrame(*this, kIntroscreenLook);
}

int introscreen::Free() {
    freeEntityRef(cam);
    freeEntityRef(light);
    return 0;
}
