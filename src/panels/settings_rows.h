#pragma once
// What the settings panels (graphics, audio, controls) share beyond the panel kit: the four
// direction inputs that walk their items and change a row's value, the on/off switch, and the
// pairs of arrows that stand left and right of a row's value.
#include <span>
#include <string_view>

#include "panels/direction_input.h"
#include "panels/panel_kit.h"

// The kit's create, open, hide and slide for a panel that lists its parts once, in a member
// returning them in slide order (parts[i] goes with rows[i]).
void createParts(std::span<const ElementRow> rows, std::span<PanelElement* const> parts);
void openParts(std::span<const ElementRow> rows, std::span<PanelElement* const> parts);
void hideParts(std::span<const ElementRow> rows, std::span<PanelElement* const> parts);
void slideParts(std::span<const ElementRow> rows, std::span<PanelElement* const> parts);

// An on/off setting switched: 0 becomes 1, anything else 0.
void flipSwitch(int& value);

// value + step, wrapped into first..last (one step past an end gives the other end).
int wrapStep(int value, int step, int first, int last);

// The arrows either side of a row's value.
struct ArrowPair {
    PanelElement left, right;
};

// leftarrowbuttonimg and rightarrowbuttonimg at design scale (0.45, 0.5) on every pair, in order.
void drawArrowButtons(std::span<const ArrowPair* const> pairs);
// The selected row's highlight: leftarrowhighlightimg and rightarrowhighlightimg at design scale
// (0.47, 0.52) and alpha `alpha` on its arrows.
void drawArrowHighlight(const ArrowPair& pair, float alpha);

// The tall frame of the graphics, controls and credits panels, centred on (x, y) pixels: sides
// at design scale (sx, 7.2), the top 220 above at (sx, 0.7), the top mirrored both ways 230
// below.
void drawTallFrame(float x, float y, float sx = 0.42f);

// A row's caption in grey 150 at design scale 0.5, 20 design units above the row's y, centred
// on x pixels.
void drawRowCaption(std::string_view caption, float x, float rowY);
