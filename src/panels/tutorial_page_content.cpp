// What each how-to-play page draws between its frame and its continue prompt, as tables of
// texts and pictures per control mode. A page tests the gamepad (usejoy 1), keys only
// (keysonly 1) and keys and mouse (both 0) each on its own and draws the block of every mode
// that holds. Key names come from the current key settings on every frame.
#include <span>
#include <string>

#include "app/degree_trig.h"
#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/key_names.h"
#include "app/settings.h"
#include "panels/panel_kit.h"
#include "panels/tutorial_pages.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_state.h"
#include "stages/stage_params.h"

namespace {

// How a text sits against its x: Centre draws through drawText with flag 1, Right through
// drawTextRight.
enum class Align { Centre, Right };

// A text at a design offset from the body's centre.
struct TutorialText {
    // Design units from the page body's centre (panelx, panely); they pass through px and py
    // before being added.
    float dx, dy;
    // One level used for all three colour channels, so kWhite or kGrey picks the shade.
    int grey;
    const char* text;
    float scale = 0.5f;
    Align align = Align::Centre;
    // Selects fontLarge instead of fontSmall; only the combo page's "30=" and "100=" set it.
    bool large = false;  // fontLarge in place of fontSmall
};

// Sets the font, colour and scale on every call and puts fontSmall back afterwards, but leaves the
// colour and scale set; drawTexts resets the state once, after a whole table.
void drawTextAt(const tutorialpage& p, std::string_view text, float dx, float dy, int grey, float scale,
                Align align = Align::Centre, bool large = false) {
    platform::setImageFont(large ? fontLarge : fontSmall);
    platform::setColour(grey, grey, grey);
    setScreenScale(scale, scale);
    const float x = p.panelx + px(dx), y = p.panely + py(dy);
    if (align == Align::Right) drawTextRight(text, x, y);
    else drawText(text, x, y, 1);
    platform::setImageFont(fontSmall);
}

void drawTexts(const tutorialpage& p, std::span<const TutorialText> texts) {
    for (const TutorialText& t : texts) drawTextAt(p, t.text, t.dx, t.dy, t.grey, t.scale, t.align, t.large);
    resetDrawState();
}

void drawPicture(const tutorialpage& p, const platform::ImageRef& image, float dx, float dy, float sx, float sy,
                 float rotation = 0) {
    platform::setColour(255, 255, 255);
    platform::setRotation(rotation);
    // Rotation goes back to 0 afterwards, so only this picture turns; the colour is forced to
    // white first, so an earlier text's grey does not tint the image.
    drawScaledImage(image, p.panelx + px(dx), p.panely + py(dy), sx, sy);
    platform::setRotation(0);
}

// A key cap with the key's name on it (white at 0.7 unless told otherwise).
void drawKeyCap(const tutorialpage& p, float dx, float dy, int key, float sx = 0.32f, float sy = 0.32f,
                float nameScale = 0.7f, int nameGrey = kWhite) {
    drawPicture(p, keybuttonimg, dx, dy, sx, sy);
    drawTextAt(p, keyName(key), dx, dy, nameGrey, nameScale);
}

// The three tests are independent: with usejoy and keysonly both 1, gamepad and keysOnly both hold
// and both blocks are drawn, while keysAndMouse needs both to be 0.
bool gamepad() { return usejoy == 1; }
bool keysOnly() { return keysonly == 1; }
bool keysAndMouse() { return keysonly == 0 && usejoy == 0; }

// ---- Page 1: the basics ----------------------------------------------------------------------

constexpr TutorialText kBasicsGamepad[] = {
    {0, -120, kGrey, "Move with:"},
    {0, 0, kGrey, "aim and shoot with:"},
    {0, 130, kGrey, "You can change gamepad Sticks"},
    {0, 140, kGrey, "and buttons in the pause menu."},
    {0, 165, kWhite, "press ESCAPE to pause"},
};
// The keys-only block draws its "or" in white between the two move clusters at y -90; the
// keys-and-mouse block draws it in grey.
constexpr TutorialText kBasicsKeys[] = {
    {0, -120, kGrey, "Move with:"},
    {0, 0, kGrey, "aim and shoot with:"},
    {0, 100, kGrey, "You can change keys"},
    {0, 120, kGrey, "in the pause menu."},
    {0, 150, kWhite, "press ESCAPE to pause"},
    {0, -90, kWhite, "or"},
};
constexpr TutorialText kBasicsKeysAndMouse[] = {
    {0, -120, kGrey, "Move with:"},
    {0, -20, kGrey, "aim and shoot with:"},
    {0, -90, kGrey, "or"},
    {0, 130, kGrey, "You can change keys"},
    {0, 150, kGrey, "in the pause menu."},
    {0, 165, kWhite, "press ESCAPE to pause"},
};

// The two clusters of move keys: the configured keys on the left, the arrow keys on the right.
void drawMoveClusters(const tutorialpage& p) {
    // The cap positions of a key above a row of three; each one is drawn again with x mirrored for
    // the arrow cluster, so (-110, -60) also gives (110, -60).
    constexpr float kCaps[4][2] = {{-70, -95}, {-110, -60}, {-70, -60}, {-30, -60}};
    for (const auto& cap : kCaps) {
        drawPicture(p, keybuttonimg, cap[0], cap[1], 0.32f, 0.32f);
        drawPicture(p, keybuttonimg, -cap[0], cap[1], 0.32f, 0.32f);
    }
    // Only the left cluster gets key names: up sits on the top cap at -70, -95, and down on the
    // middle cap of the row below.
    drawTextAt(p, keyName(upkey), -70, -95, kWhite, 0.7f);
    drawTextAt(p, keyName(downkey), -70, -60, kWhite, 0.7f);
    drawTextAt(p, keyName(leftkey), -110, -60, kWhite, 0.7f);
    drawTextAt(p, keyName(rightkey), -30, -60, kWhite, 0.7f);
    // Turned 90 degrees, "<" and ">" near x 82 label the right cluster's up and down caps; the
    // unturned ">" at 110 and "<" at 30 label its right and left caps.
    platform::setRotation(90);
    drawTextAt(p, "<", 82, -90, kWhite, 0.7f);
    drawTextAt(p, ">", 82, -55, kWhite, 0.7f);
    platform::setRotation(0);
    drawTextAt(p, ">", 110, -60, kWhite, 0.7f);
    drawTextAt(p, "<", 30, -60, kWhite, 0.7f);
    resetDrawState();
}

void drawBasics(const tutorialpage& p) {
    const auto t = static_cast<float>(p.timer);
    if (gamepad()) {
        drawTexts(p, kBasicsGamepad);
        // The sticks rock by 5 × sin(2t) degrees, in opposite directions: at timer 45 the left
        // stick turns 5 degrees and the right one -5.
        drawPicture(p, xboxsticklimg, 0, -40, 1, 1, 5 * sinDeg(2 * t));
        drawPicture(p, xboxstickrimg, 0, 60, 1, 1, 5 * sinDeg(-2 * t));
        resetDrawState();
    }
    if (keysOnly()) {
        drawTexts(p, kBasicsKeys);
        drawMoveClusters(p);
        drawKeyCap(p, 0, 30, shootup);
        drawKeyCap(p, 0, 70, shootdown);
        drawKeyCap(p, -40, 70, shootleft);
        drawKeyCap(p, 40, 70, shootright);
        resetDrawState();
    }
    if (keysAndMouse()) {
        drawTexts(p, kBasicsKeysAndMouse);
        drawMoveClusters(p);
        // mousetype 0 picks the picture with buttons, and any other value the one without.
        drawPicture(p, mousetype == 0 ? mouseimg : mousenobuttonimg, 0, 50, 0.3f, 0.3f);
        resetDrawState();
    }
}

// ---- Page 2: combo ---------------------------------------------------------------------------

constexpr TutorialText kCombo[] = {
    {0, -120, kWhite, "Shoot enemies quickly to"},
    {0, -100, kWhite, "build up your combo"},
    {-20, -70, kGrey, "combo", 0.75f, Align::Right},
    {5, -55, kWhite, "30=", 1, Align::Right, true},
    {60, -45, kWhite, "Triple", 0.75f},
    {60, -25, kWhite, "Shots", 0.75f},
    {-20, 0, kGrey, "combo", 0.75f, Align::Right},
    {5, 15, kWhite, "100=", 1, Align::Right, true},
    {60, 30, kWhite, "Homing", 0.75f},
    {60, 50, kWhite, "Missiles", 0.75f},
    {0, 100, kWhite, "Getting your combo over an"},
    {0, 120, kWhite, "exit target will open more"},
    {0, 140, kWhite, "warps at the end of the level"},
};

// Text only: the large right-aligned "30=" and "100=" sit 5 units right of centre, and their
// rewards sit at 60.
void drawCombo(const tutorialpage& p) { drawTexts(p, kCombo); }

// ---- Page 3: the close range attack ----------------------------------------------------------

constexpr TutorialText kAttackXbox[] = {
    {0, -125, kWhite, "tap a shoulder button/trigger"},
    {10, -95, kWhite, "or"},
    {0, -50, kWhite, "to use the close range attack"},
};
// Used when xbox is not 1: text only, with no button pictures.
constexpr TutorialText kAttackOtherPad[] = {
    {0, -120, kGrey, "Press a shoulder button"},
    {0, -100, kGrey, "to use the close range attack"},
    {0, -70, kWhite, "change buttons in the controls"},
    {0, -50, kWhite, "menu (esc for menu)"},
};
constexpr TutorialText kAttackKeys[] = {
    {-100, -120, kGrey, "Press"},
    {0, -50, kWhite, "to use the close range attack"},
};
constexpr TutorialText kAttackKeysAndMouse[] = {
    {-100, -120, kGrey, "Press"},
    {0, -50, kWhite, "to use the close range attack"},
    {0, -90, kWhite, "or"},
};
// The energy texts, shared by every mode's block and placed right of the ring.
constexpr TutorialText kTutorialPageContentEnergy[] = {
    {60, 30, kWhite, "coloured area"},
    {60, 50, kWhite, "shows energy"},
    {60, 70, kWhite, "remaining"},
    {0, 140, kWhite, "recharge your energy quickly"},
    {0, 160, kWhite, "by shooting enemies."},
};

// The energy diagram that ends every mode's block.
void drawEnergyDiagram(const tutorialpage& p, float ringX) {
    resetDrawState();
    // The light blend applies only to the ring; resetDrawState clears it before the texts are
    // drawn.
    platform::setBlend(platform::BlendMode::Light);
    drawPicture(p, tutorialringimg, ringX, 40, 0.6f, 0.6f);
    resetDrawState();
    drawTexts(p, kTutorialPageContentEnergy);
}

void drawCloseRangeAttack(const tutorialpage& p) {
    if (gamepad()) {
        if (xbox == 1) {
            drawTexts(p, kAttackXbox);
            drawPicture(p, xboxrbimg, -50, -95, 0.8f, 0.8f);
            drawPicture(p, xboxtriggerrimg, 70, -95, 0.8f, 0.8f);
        } else {
            drawTexts(p, kAttackOtherPad);
        }
        // For pads where xbox is not 1, the ring sits 10 units further left, at -70 instead of
        // -60.
        drawEnergyDiagram(p, xbox == 1 ? -60.0f : -70.0f);
    }
    if (keysOnly()) {
        drawTexts(p, kAttackKeys);
        // The close-range key cap is stretched to 0.8 wide by 0.32 high and carries a smaller grey
        // name, unlike the square 0.32 move keys.
        drawKeyCap(p, 0, -90, closerangekey, 0.8f, 0.32f, 0.5f, kGrey);
        drawEnergyDiagram(p, -60);
    }
    if (keysAndMouse()) {
        drawTexts(p, kAttackKeysAndMouse);
        // mousetype 0 shows the right-button picture, and any other value the left-button one.
        drawPicture(p, mousetype == 0 ? mouserightimg : mouseleftimg, -40, -90, 0.22f, 0.22f);
        drawKeyCap(p, 60, -90, closerangekey, 0.8f, 0.32f, 0.5f, kGrey);
        drawEnergyDiagram(p, -60);
    }
}

// ---- Page 4: the close range attack against bullets -------------------------------------------

constexpr TutorialText kBulletsAttack[] = {
    {0, -120, kGrey, "earn double combo points when"},
    {0, -100, kGrey, "you use the close range attack"},
    {0, -80, kGrey, "to destroy an enemy!"},
    {0, 130, kWhite, "destroy enemy bullets with"},
    {0, 150, kWhite, "the close range attack!"},
};

// One ring of glows round the ship of the picture.
struct GlowLayer {
    float alpha;
    int red, green, blue;
    float size;
    bool spark;  // a spark's size is size × screenScaleY on both axes, so it stays round
    // Distance from the ring's centre in design units, and the degrees added to the ring's step
    // angle.
    float radius;
    float angleOffset;
};
// Eight layers: two blue glows at radius 50 and 57, five small white sparks at radii 35 to 68, and
// a large white glow at radius 50.
constexpr GlowLayer kGlows[] = {
    {0.2f, 0, 50, 200, 0.8f, false, 50, 0},  {0.5f, 0, 50, 200, 0.4f, false, 57, 5},
    {0.5f, 255, 255, 255, 0.05f, true, 35, 5}, {0.5f, 255, 255, 255, 0.1f, true, 46, 5},
    {0.5f, 255, 255, 255, 0.08f, true, 54, 5}, {0.5f, 255, 255, 255, 0.05f, true, 61, 5},
    {0.5f, 255, 255, 255, 0.05f, true, 68, 5}, {0.3f, 255, 255, 255, 0.6f, false, 50, 0},
};

void drawShipInRing(const tutorialpage& p) {
    resetDrawState();
    drawPicture(p, tutorialringimg, 0, 20, 1, 1);
    drawPicture(p, zkshipheaderimg, 0, 20, 0.3f, 0.3f);
    platform::setBlend(platform::BlendMode::Light);
    // i from 0 to 35 in 10-degree steps makes 36 positions around a full circle; with 8 layers
    // that is 288 blobs.
    for (int i = 0; i <= 35; ++i) {
        const auto a = static_cast<float>(10 * i);
        for (const GlowLayer& g : kGlows) {
            const float angle = a + g.angleOffset;
            const float x = p.panelx + g.radius * sinDeg(angle) * screenScaleX;
            // Both the x and y radii are scaled by screenScaleX, so the ring stays round when the
            // axes scale differently; only the ring's 20-unit drop uses screenScaleY.
            const float y = p.panely + 20 * screenScaleY + g.radius * cosDeg(angle) * screenScaleX;
            platform::setAlpha(g.alpha);
            platform::setColour(g.red, g.green, g.blue);
            if (g.spark) platform::setScale(g.size * screenScaleY, g.size * screenScaleY);
            else setScreenScale(g.size, g.size);
            platform::drawImage(blobimg, x, y);
        }
    }
    platform::setAlpha(0.6f);
    platform::setColour(255, 150, 0);
    // Ten rows of bullets from dy -30 to 60, 10 apart: one pair at x -80 and -110, and one pair
    // turned 180 degrees at 80 and 110.
    for (int j = 0; j <= 9; ++j) {
        const auto dy = static_cast<float>(-30 + 10 * j);
        // The pass loop draws every bullet twice.
        for (int pass = 0; pass < 2; ++pass) {
            for (const float dx : {-80.0f, -110.0f}) drawScaledImage(bulletimg, p.panelx + px(dx), p.panely + py(dy), 0.6f, 0.6f);
            platform::setRotation(180);
            for (const float dx : {80.0f, 110.0f}) drawScaledImage(bulletimg, p.panelx + px(dx), p.panely + py(dy), 0.6f, 0.6f);
            platform::setRotation(0);
        }
    }
    resetDrawState();
}

// The texts go first, then the ring picture with its glows and bullets.
void drawBulletsAttack(const tutorialpage& p) {
    drawTexts(p, kBulletsAttack);
    drawShipInRing(p);
}

// ---- Page 5: put it all together -------------------------------------------------------------

constexpr TutorialText kAllTogether[] = {
    {0, -120, kGrey, "Use your skills to defeat"},
    {0, -100, kGrey, "these enemies."},
    {0, -70, kWhite, "use the close range attack"},
    {0, -50, kWhite, "to destroy enemy bullets"},
    {0, -20, kGrey, "get your combo above one of "},
    {0, 0, kGrey, "the exit targets before the"},
    {0, 20, kGrey, "countdown to extend the level"},
    {0, 40, kGrey, "into frenzy mode."},
    {0, 70, kWhite, "survive the frenzy to open"},
    {0, 90, kWhite, "exits in the level select "},
    {0, 110, kWhite, "screen"},
    {0, 140, kWhite, "Good luck!", 0.75f},
};

void drawAllTogether(const tutorialpage& p) { drawTexts(p, kAllTogether); }

// ---- Page 6: you made it ---------------------------------------------------------------------

constexpr TutorialText kMadeIt[] = {
    {0, -90, kWhite, "In the main game, different exits"},
    {0, -70, kWhite, "lead to different levels!"},
    {0, -40, kGrey, "levels are added to the map"},
    {0, -20, kGrey, "as soon as you visit them"},
    {0, 10, kWhite, "There are 43 regular levels"},
    {0, 30, kWhite, "to find"},
    {0, 60, kWhite, "Move into an exit warp to"},
    {0, 80, kWhite, "finish and return to the map"},
    {0, 140, kWhite, "good luck!", 0.75f},
};

void drawMadeIt(const tutorialpage& p) {
    // exitsunlocked is shown plus one: a value of 2 gives "you opened 3 exits!".
    drawTextAt(p, "you opened " + std::to_string(exitsunlocked + 1) + " exits!", 0, -120, kGrey, 0.5f);
    drawTexts(p, kMadeIt);
}

// The fourth field of the first five pages' looks; page six passes "Nice one!" instead, and the
// trailing space belongs to the text.
constexpr const char* kShown = "how to play ";

// Pages 1 to 6 in order. Page 1's second field is -140 and the others' is -150; only page 6 has
// false in its third field.
const PageLook kPages[] = {
    {"The Basics", -140, true, kShown, &drawBasics},
    {"Combo", -150, true, kShown, &drawCombo},
    {"Close Range Attack", -150, true, kShown, &drawCloseRangeAttack},
    {"Close Range Attack", -150, true, kShown, &drawBulletsAttack},
    {"Put it all together", -150, true, kShown, &drawAllTogether},
    {"You made it!", -150, false, "Nice one!", &drawMadeIt},
};

}  // namespace

// Pages count from 1: page 1 gives kPages[0] and page 6 gives kPages[5], so only 1 to 6 are in
// range.
const PageLook& tutorialPageLook(int page) { return kPages[page - 1]; }
