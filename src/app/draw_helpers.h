#pragma once
// Text placing and the reset of the 2D drawing state, shared by every screen, panel, stage
// and effect. Positions are window pixels: callers multiply virtual 800 × 600 positions by
// screenScaleX / screenScaleY and set the 2D scale themselves; the helpers only compensate
// the centring for that scale.
#include <string_view>

// Draws the text in the current image font and 2D state, horizontally centred on x; centred
// vertically on y when centred is 1, otherwise with its top at y. Half the width and height
// are whole pixels (integer division toward zero), then scaled.
void drawText(std::string_view text, float x, float y, int centred);

// Draws the text so that it ends at x (at the current scale), its top at y.
void drawTextRight(std::string_view text, float x, float y);

// Alpha blending, alpha 1, scale 1 × 1, rotation 0, colour white, in that order.
void resetDrawState();
