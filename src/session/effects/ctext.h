#pragma once
// cText: one short-lived message (or picture) drawn in the 2D overlay over the play field:
// score pop-ups, power-up and wave announcements, countdowns. Creators append it to the
// session's `textlist`; the session paints it and then updates it once per drawn frame and
// removes it when Update reports 1. Positions are in the virtual 800 × 600 space.
#include <memory>
#include <string>

#include "platform/draw2d_font.h"
#include "platform/draw2d_image.h"

class player;

class cText {
public:
    float x = 0, y = 0;  // centre of the text, top of a picture
    int rising = 1;      // 1: climbs while it lives
    float life = 3.0f;   // also the alpha (above 1 draws opaque)
    std::string message;
    float size = 0;
    platform::ImageFontRef f;
    int moving = 1;  // 1: keeps its place in the arena while the camera scrolls
    platform::ImageRef image;

    // Font none selects fontSmall; rising 1 starts 20 × screenScaleY higher; a picture lives 2.5.
    static std::shared_ptr<cText> Create(float x, float y, int rising, float size, const std::string& message,
                                         platform::ImageFontRef font = nullptr, platform::ImageRef image = nullptr);
    // One drawn frame; the camera values are this frame's and the previous one's. Nothing
    // changes while the game is paused. 1 when finished (the 61st update, a picture's 51st).
    int Update(const player& p1, float camx, float camy, float lastcamx, float lastcamy);
    int paint();
};
