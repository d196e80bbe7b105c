/*
 * Gives every settings panel the same handling of parts and arrows. The part loops pair parts[i]
 * with rows[i] and hand each pair to the panel kit's create, open, hide or slide for one element.
 * The drawing helpers place arrow images, captions and the tall frame around pixel positions that
 * the caller passes in.
 */
#include "panels/settings_rows.h"

#include "app/draw_helpers.h"
#include "app/images.h"
#include "app/settings.h"
#include "platform/draw2d_state.h"

// The loop counts parts, not rows, so rows must hold at least parts.size() entries, and any extra
// rows are ignored; the three loops below work the same way.
void createParts(std::span<const ElementRow> rows, std::span<PanelElement* const> parts) {
    for (std::size_t i = 0; i < parts.size(); ++i) createElement(*parts[i], rows[i]);
}

void openParts(std::span<const ElementRow> rows, std::span<PanelElement* const> parts) {
    for (std::size_t i = 0; i < parts.size(); ++i) openElement(*parts[i], rows[i]);
}

void hideParts(std::span<const ElementRow> rows, std::span<PanelElement* const> parts) {
    for (std::size_t i = 0; i < parts.size(); ++i) hideElement(*parts[i], rows[i]);
}

void slideParts(std::span<const ElementRow> rows, std::span<PanelElement* const> parts) {
    for (std::size_t i = 0; i < parts.size(); ++i) slideElement(*parts[i], rows[i].axis);
}

void flipSwitch(int& value) { value = value == 0 ? 1 : 0; }

// Going past an end lands on the other end instead of carrying the remainder: wrapStep(5, 1, 0, 5)
// gives 0, and wrapStep(0, -1, 0, 5) gives 5.
int wrapStep(int value, int step, int first, int last) {
    value += step;
    if (value > last) return first;
    if (value < first) return last;
    return value;
}

void drawArrowButtons(std::span<const ArrowPair* const> pairs) {
    for (const ArrowPair* pair : pairs) {
        drawScaledImage(leftarrowbuttonimg, pair->left.x, pair->left.y, 0.45f, 0.5f);
        drawScaledImage(rightarrowbuttonimg, pair->right.x, pair->right.y, 0.45f, 0.5f);
    }
}

void drawArrowHighlight(const ArrowPair& pair, float alpha) {
    // The alpha is set back to 1 afterwards, so later drawing is opaque again.
    platform::setAlpha(alpha);
    drawScaledImage(leftarrowhighlightimg, pair.left.x, pair.left.y, 0.47f, 0.52f);
    drawScaledImage(rightarrowhighlightimg, pair.right.x, pair.right.y, 0.47f, 0.52f);
    platform::setAlpha(1.0f);
}

void drawRowCaption(std::string_view caption, float x, float rowY) {
    drawBodyLine(caption, x, rowY - 20.0f * screenScaleY, 0.5f, kGrey);
}

void drawTallFrame(float x, float y, float sx) {
    const FramePiece pieces[] = {
        {&containersides2img, sx, 7.2f, 0},
        {&containertop2img, sx, 0.7f, -220},
        {&containertop2img, -sx, -0.7f, 230},
    };
    drawPanelFrame(pieces, x, y);
}
