/*
 * Lets the player choose to log into an existing profile, create one, or go back. The member names
 * do not match the labels: challenge draws "change", back draws "create" and start draws "back".
 * Update slides the five elements and hands the selection to stepChoice over three items on the
 * stick's X axis. It returns iconselected on a confirm. draw adds the fixed explanation and, when
 * alreadycreated is 1, a red warning.
 */
#include "panels/create_profile_panel.h"

#include <array>

#include "app/draw_helpers.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/stick_axes.h"
#include "platform/draw2d_state.h"

namespace {

// clang-format off
constexpr std::array<ElementRow, 5> kCreateProfilePanelRows = {{
    //  create        open          axis           shown  hidden
    {1200, 300,      1200, 300,    SlideAxis::X,  600,   1200},   // panel
    {600, -100,      620, -100,    SlideAxis::Y,  110,   -110},   // header
    {1000, 500,      1000, 480,    SlideAxis::X,  703,   1000},   // start: "back"
    {600, 900,       608, 900,     SlideAxis::Y,  480,   900},    // back: "create"
    {-200, 500,      -200, 480,    SlideAxis::X,  500,   -200},   // challenge: "change"
}};

constexpr BodyLine kCreateProfilePanelBody[] = {
    {-140, 0.5f, kWhite, "create a new profile or log"},
    {-120, 0.5f, kWhite, "into an existing one here."},
    {-80,  0.5f, kWhite, "Choose either change or create"},
    {-60,  0.5f, kWhite, "then follow the instructions"},
    {-40,  0.5f, kWhite, "displayed. If you make a mistake"},
    {-20,  0.5f, kWhite, "you can press escape to come back"},
    {0,    0.5f, kWhite, "to this screen."},
    {40,   0.5f, kWhite, "If you already have a profile, choose"},
    {60,   0.5f, kWhite, "change, otherwise choose create. "},
    {100,  0.5f, kWhite, "you will need an active internet"},
    {120,  0.5f, kWhite, "connection to create a profile."},
};
// clang-format on

}  // namespace

createprofilepanel::createprofilepanel() { createElements(kCreateProfilePanelRows, {&panel, &header, &start, &back, &challenge}); }

void createprofilepanel::Reset() {
    Hidden = 0;
    // Item 2 is "back", so a confirm straight after opening leads back.
    iconselected = 2;
    headerstring = "change profile";
    openElements(kCreateProfilePanelRows, {&panel, &header, &start, &back, &challenge});
}

void createprofilepanel::hide() {
    Hidden = 1;
    hideElements(kCreateProfilePanelRows, {&panel, &header, &start, &back, &challenge});
}

int createprofilepanel::Update() {
    slideElements(kCreateProfilePanelRows, {&panel, &header, &start, &back, &challenge});
    // stepChoice receives the panel's state and moves iconselected among the three items using
    // moveAxisX.
    stepChoice({Hidden, iconselected, joytimer, timer, highlightstrength}, 3, kStickGate, moveAxisX);
    return confirmed(Hidden) ? iconselected : -1;
}

void createprofilepanel::draw() {
    drawContainer(panel.x, panel.y, 0.41f, 4.95f, 160);
    drawHeaderPlate(header.x, header.y, 1.0f, 0.6f, headerstring);
    // The array order is the item order, and it matches the on-screen order left to right:
    // "change" settles at x 500, "create" at 608 and "back" at 703.
    const std::array<ButtonView, 3> buttons = {{
        {challenge.x, challenge.y, 0.6f, 0.5f, "change"},
        {back.x, back.y, 0.45f, 0.5f, "create"},
        {start.x, start.y, 0.45f, 0.5f, "back"},
    }};
    drawButtons(buttons, iconselected, highlightstrength);
    drawBodyLines(kCreateProfilePanelBody, panel.x, panel.y);
    // Reset does not clear alreadycreated, so the warning stays until the owner clears it.
    if (alreadycreated == 1) {
        platform::setColour(255, 0, 0);
        setScreenScale(0.5f, 0.5f);
        drawText("Oops, you already have a profile.", panel.x, panel.y + 140 * screenScaleY, 1);
    }
}
