/*
 * Builds, animates and draws the enemy gallery scene. createent sets up the camera, light and star
 * sky, then buildEntry places one model or question mark per entry into the [column][row] grids.
 * Each frame, Update wobbles those models and eases the camera and marker toward targets that
 * navigate moves, keeping xindex and yindex in step. draw2d reads those two indices to choose its
 * texts. createent must run before Update and draw2d, and Free releases what it made.
 */
#include "menu/bestiary.h"

#include <GL/glew.h>

#include <cctype>
#include <string>

#include "app/degree_trig.h"
#include "app/draw_helpers.h"
#include "app/enemy_descriptions.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/stick_axes.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "menu/bestiary_entries.h"
#include "menu/table_index.h"
#include "platform/draw2d_frame.h"
#include "platform/draw2d_state.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/random.h"

namespace {

// The grids are 5 by 30, but only the first 20 rows can be reached. Easing covers a tenth of the
// remaining distance per frame: a target 1 away is 0.9 away after one frame and about 0.35 after
// ten.
constexpr int kBestiaryColumns = 5, kBestiaryRows = 30, kShownRows = 20;
constexpr float kBestiaryEase = 0.1f, kBestiaryWobble = 0.06f;
constexpr int kBestiaryStickGate = 10;

// One stage of a found test: "3a" visited, "9b*" with its challenge open.
bool stageReached(std::string_view term) {
    std::size_t i = 0;
    int level = 0;
    while (i < term.size() && std::isdigit(static_cast<unsigned char>(term[i]))) level = level * 10 + (term[i++] - '0');
    if (i >= term.size() || level < 1 || level > 15) return false;
    const int variant = term[i++] - 'a';
    if (variant < 0 || variant > 2) return false;
    const levelprofiledata& rec = levelProfiles[idx(level - 1)][idx(variant)];
    const bool challenge = i < term.size() && term[i] == '*';
    return challenge ? rec.exits == 3 : rec.visited == 1;
}

// There are three mesh cases. No mesh variable gives CreateSphere(8), a variable that is still
// null gives an empty CreateMesh, and otherwise the template is copied, so the template itself is
// not scaled or turned here. An alpha below 0 leaves alpha and shininess as they are.
TMesh* makeLook(const gallery::Look& look) {
    TMesh* m = look.mesh ? (*look.mesh ? CopyMesh(*look.mesh) : CreateMesh()) : CreateSphere(8);
    ScaleEntity(m, look.scale.x, look.scale.y, look.scale.z);
    RotateEntity(m, look.angles.x, look.angles.y, look.angles.z);
    if (look.tex) EntityTexture(m, *look.tex);
    if (look.tint.set()) EntityColor(m, look.tint.r, look.tint.g, look.tint.b);
    if (look.additive) EntityBlend(m, 3);
    if (look.alpha >= 0) {
        EntityShininess(m, 1);
        EntityAlpha(m, look.alpha);
    }
    return m;
}

// Set the 2D scale for virtual text scale s.
void textScale(float s) { platform::setScale(s * screenScaleX, s * screenScaleY); }

// The page's text, under a short name in a namespace of the file's own: the library compiles in
// unity batches. draw2d names it with a using-declaration.
namespace bestiary_page {

// s centred on design (x, y).
void text(std::string_view s, float x, float y) { drawText(s, x * screenScaleX, y * screenScaleY, 1); }

}  // namespace bestiary_page

}  // namespace

// '|' splits the test into alternatives and '&' splits each alternative into terms; the first
// alternative whose terms all hold gives true. For example, "3a|9b*|11b" holds if 3a is visited,
// if 9b's challenge is open or if 11b is visited. An empty test gives false.
bool stagesReached(std::string_view test) {
    while (!test.empty()) {
        const std::size_t bar = test.find('|');
        std::string_view alternative = test.substr(0, bar);
        bool all = true;
        while (!alternative.empty()) {
            const std::size_t amp = alternative.find('&');
            // Once a term fails, && skips stageReached for the rest of that alternative.
            all = all && stageReached(alternative.substr(0, amp));
            alternative = amp == std::string_view::npos ? std::string_view{} : alternative.substr(amp + 1);
        }
        if (all) return true;
        test = bar == std::string_view::npos ? std::string_view{} : test.substr(bar + 1);
    }
    return false;
}

// Entry k sits at column k % 5, row k / 5, so entry 17 goes to column 2, row 3. An entry whose
// found test fails gets a question mark instead, has its texts hidden through shownames and takes
// one off enemiesfound, which counts down from 100. createent has already set every shownames cell
// to 1 when this runs.
void bestiary::buildEntry(int k) {
    const std::size_t col = idx(k % kBestiaryColumns), row = idx(k / kBestiaryColumns);
    const gallery::Entry& e = gallery::entries()[idx(k)];
    if (!stagesReached(e.found)) {
        TMesh* mark = questionmesh ? CopyMesh(questionmesh) : CreateMesh();
        EntityTexture(mark, (k == 4 || k == 6 || k == 12) ? metaltex2tex : metaltex);
        ScaleEntity(mark, 0.2f, 0.2f, 0.2f);
        meshes[col][row] = mark;
        shownames[col][row] = 0;
        enemiesfound -= 1;
        return;
    }
    meshes[col][row] = makeLook(e.look);
    if (const gallery::Look* second = gallery::secondPart(k)) extrameshes[col][row] = makeLook(*second);
    if (e.glow > 0) {
        TSprite* glow = CreateSprite();
        EntityTexture(glow, blobtex);
        ScaleSprite(glow, e.glow, e.glow);
        EntityColor(glow, e.glowColour.r, e.glowColour.g, e.glowColour.b);
        sprites[col][row] = glow;
    }
}

int bestiary::createent() {
    for (auto& column : shownames) column.fill(1);
    cursormesh = menucursormesh ? CopyMesh(menucursormesh) : CreateMesh();
    EntityTexture(cursormesh, metaltex);
    ScaleEntity(cursormesh, 0.4f, 0.4f, 0.4f);
    cam = CreateCamera();
    PositionEntity(cam, 0, 0, -10);
    CameraZoom(cam, 3.14f);
    light = CreateLight(1);
    PositionEntity(light, 0, 0, -10);
    // The sky tiles ten times; the map sets the same scale again when it rebuilds.
    ScaleTexture(starstex, 0.1f, 0.1f);
    stars = CreateSphere(8);
    EntityTexture(stars, starstex);
    ScaleEntity(stars, 800, 800, 800);
    PositionEntity(stars, 0, 0, -10);
    // The faces are turned inward so the sky can be seen from inside the sphere, where the camera
    // sits.
    FlipMesh(stars);
    EntityBlend(stars, 3);
    for (int k = 0; k < gallery::kEntries; ++k) buildEntry(k);
    for (int col = 0; col < kBestiaryColumns; ++col)
        for (int row = 0; row < kBestiaryRows; ++row) {
            // Columns are placed at x -2 to 2, and rows at y 1 downward, with row 19 at y -18.
            // These are the bounds that navigate keeps cursortargetx and camtargety within.
            const float x = static_cast<float>(col - 2), y = static_cast<float>(1 - row);
            // Each cell gets a random start phase, so the models do not wobble in step.
            meshrot[idx(col)][idx(row)] = static_cast<float>(platform::Rand(0, 359));
            if (TSprite* glow = sprites[idx(col)][idx(row)]) {
                PositionEntity(glow, x, y, 0);
                EntityBlend(glow, 3);
            }
            for (TMesh* m : {meshes[idx(col)][idx(row)], extrameshes[idx(col)][idx(row)]})
                if (m) {
                    PositionEntity(m, x, y, 0);
                    EntityShininess(m, 1);
                }
        }
    // The marker starts on column 0, row 0, matching xindex and yindex of 0. Its y is not eased on
    // its own, because Update sets cursory from camy.
    cursorx = -2;
    cursory = 1;
    cursortargetx = -2;
    PositionEntity(cursormesh, -2, 1, -0.2f);
    return 0;
}

// Calls freeEntityRef on the camera, light, sky and marker, and on all 150 cells of the three
// grids, including cells that were never filled.
int bestiary::Free() {
    freeEntityRef(cam);
    freeEntityRef(light);
    freeEntityRef(stars);
    freeEntityRef(cursormesh);
    for (int col = 0; col < kBestiaryColumns; ++col)
        for (int row = 0; row < kBestiaryRows; ++row) {
            freeEntityRef(meshes[idx(col)][idx(row)]);
            freeEntityRef(extrameshes[idx(col)][idx(row)]);
            freeEntityRef(sprites[idx(col)][idx(row)]);
        }
    return 0;
}

// Each direction fires on its fixed key code, its configured key, or the stick once the gate
// allows. step resets the gate and plays the sound even at the edge, where the move itself is
// refused. Opposite directions are both checked, so they cancel out if pressed in the same frame.
void bestiary::navigate() {
    // The stick steps only 11 frames after the last step of any kind.
    const auto stickReady = [this] { return usejoy == 1 && joytimer > kBestiaryStickGate; };
    const auto step = [this] {
        joytimer = 0;
        playSound(fliptileendsnd, 1, 1.0f);
    };
    if (platform::keyHit(38) > 0 || platform::keyHit(upkey) > 0 || (stickReady() && moveAxisY() < -jThreshhold)) {
        step();
        // camtargety always equals 1 - yindex: 1 is row 0 and -18 is row 19. Likewise,
        // cursortargetx equals xindex - 2.
        if (camtargety < 1) camtargety += 1, yindex -= 1;
    }
    if (platform::keyHit(40) > 0 || platform::keyHit(downkey) > 0 || (stickReady() && moveAxisY() > jThreshhold)) {
        step();
        if (camtargety > -18) camtargety -= 1, yindex += 1;
    }
    if (platform::keyHit(37) > 0 || platform::keyHit(leftkey) > 0 || (stickReady() && moveAxisX() < -jThreshhold)) {
        step();
        if (cursortargetx > -2) cursortargetx -= 1, xindex -= 1;
    }
    if (platform::keyHit(39) > 0 || platform::keyHit(rightkey) > 0 || (stickReady() && moveAxisX() > jThreshhold)) {
        step();
        if (cursortargetx < 2) cursortargetx += 1, xindex += 1;
    }
}

// Each camera axis moves a tenth of the way to its target. The camera then sits offset by +1.5 in
// x and -2.6 in z from the eased point, and the light sits on the point itself.
int bestiary::Update() {
    time += 1;
    joytimer += 1;
    camdx = (camtargetx - camx) * kBestiaryEase;
    camdy = (camtargety - camy) * kBestiaryEase;
    camdz = (camtargetz - camz) * kBestiaryEase;
    camx += camdx;
    camy += camdy;
    camz += camdz;
    if (cam) PositionEntity(cam, camx + 1.5f, camy, camz - 2.6f);
    if (light) PositionEntity(light, camx, camy, camz);
    cursory = camy;
    cursordx = (cursortargetx - cursorx) * kBestiaryEase;
    cursorx += cursordx;
    if (cursormesh) PositionEntity(cursormesh, cursorx, cursory, -0.2f);
    if (stars) TurnEntity(stars, 0, 0.01f, 0);
    const float t = static_cast<float>(time);
    for (int col = 0; col < kBestiaryColumns; ++col)
        for (int row = 0; row < kBestiaryRows; ++row) {
            TMesh* m = meshes[idx(col)][idx(row)];
            if (!m) continue;
            const float phi = meshrot[idx(col)][idx(row)];
            // Each frame adds at most 0.06 degrees per angle, and the amount swings with the sine
            // and cosine of phase + time. As a result, a model rocks around its start pose with a
            // 360-frame period instead of spinning.
            const float s = kBestiaryWobble * sinDeg(phi + t), c = kBestiaryWobble * cosDeg(phi + t);
            RotateEntity(m, EntityPitch(m) + s, EntityYaw(m) + c, EntityRoll(m) + s);
            // The second part takes its pitch and yaw from the main model so the two stay joined,
            // while its roll wobbles with phase minus time.
            if (TMesh* second = extrameshes[idx(col)][idx(row)])
                RotateEntity(second, EntityPitch(m) + s, EntityYaw(m) + c,
                             EntityRoll(second) + kBestiaryWobble * sinDeg(phi - t));
        }
    navigate();
    // The stick's fire button obeys the same gate as the stick steps.
    if (platform::keyHit(27) > 0 ||
        (usejoy == 1 && joytimer > kBestiaryStickGate && platform::joyHit(jFireRightButton, joystickport) > 0)) {
        playSound(incorrectsnd, 1, 1.0f);
        return 1;
    }
    return 0;
}

// Does nothing unless drawing goes to GL. Otherwise it leaves particletexid bound with linear
// filtering, blending set to add alpha-weighted source colour onto the frame, colour material and
// lighting on, and 2D texturing off.
void bestiary::dogl() {
    if (!platform::drawingToGl()) return;
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(particletexid));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    glEnable(GL_COLOR_MATERIAL);
    glDisable(GL_LIGHTING);
    glShadeModel(GL_SMOOTH);
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_LIGHTING);
}

int bestiary::draw2d() {
    using bestiary_page::text;
    resetDrawState();
    textScale(1);
    text("Bestiary", 400, 20);
    textScale(0.75f);
    platform::setColour(150, 150, 150);
    text("Enemy Name", 620, 150);
    text("Appears in", 620, 250);
    text("press esc to go back", 620, 500);
    text("to main menu", 620, 520);
    platform::setColour(255, 255, 255);
    drawTextRight("found " + std::to_string(enemiesfound) + "/100", 790 * screenScaleX, 10 * screenScaleY);
    const std::size_t col = idx(xindex), row = idx(yindex);
    const bool known = col < idx(kBestiaryColumns) && row < idx(kShownRows) && shownames[col][row] == 1;
    const auto& record = known ? enemyDescriptions[col][row] : nullptr;
    if (!known || !record) {
        text("???", 620, 180);
        text("???", 620, 280);
        return 0;
    }
    text(record->Name, 620, 180);
    text(record->name2, 620, 200);
    const std::string* lines[7] = {&record->level1, &record->level2, &record->level3, &record->level4,
                                   &record->level5, &record->level6, &record->level7};
    for (int i = 0; i < 7; ++i) text(*lines[i], 620, 280 + 20 * static_cast<float>(i));
    return 0;
}
