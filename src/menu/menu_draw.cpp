// draw: one frame of the map. Every visual animation of the map advances here, once per drawn
// frame, from the frame clock bgtimer that Update advances.
#include "app/achievement_logo.h"
#include "app/degree_trig.h"
#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/settings.h"
#include "app/game_textures.h"
#include "app/kept_writes_notice.h"
#include "app/level_profiles.h"
#include "engine3d/commands.h"
#include "menu/newmenu.h"
#include "menu/strip_mesh.h"
#include "platform/clock.h"
#include "platform/draw2d_primitives.h"
#include "platform/draw2d_state.h"
#include "platform/random.h"
#include "platform/window.h"
#include "session/effects/tstreak.h"
#include "session/quad_batch.h"

namespace {

// Half width of the band around the camera's x in which things animate. A cursorx of 20 covers x
// from −20 to 60 inclusive.
constexpr float kWindowHalfWidth = 40;
// Depth values passed to particles for the hint pairs, the ship trail and the expert burst stars.
constexpr float kHintDepth = 100, kShipDepth = 210, kIconDepth = 200;
constexpr float kHintGrow = -0.01f;

bool inWindow(float x, float cursorx) { return x >= cursorx - kWindowHalfWidth && x <= cursorx + kWindowHalfWidth; }

// A null entity counts as outside. The x is read in world space.
bool entityInWindow(TEntity* e, float cursorx) { return e && inWindow(EntityX(e, 1), cursorx); }

// A direction the hint particles point along: the axis, and the sign of travel.
struct HintWay {
    bool vertical;
    float sign;
};

}  // namespace

// Uses grey for all three colour channels and passes zero for the remaining Create arguments.
void newmenu::addParticle(float x, float y, float depthValue, float angle, float size, float speed, float grow,
                          float life, float texx, float texy, float grey) {
    particleList.addLast(
        menuparticle::Create(x, y, depthValue, angle, 0, size, speed, grow, life, 0, texx, texy, grey, grey, grey));
}

// Emits nothing while zoomed in or at the setup or scores stop. Training emits pairs on both sides
// of x −50, and exit one pair to the right of −105. At a stage, pairs point right unless it is the
// furthest level, and left except at level 1 variants 0 and 2. From level 1 up they also point up
// or down within variants 0 to 2. Level 0 gets left and right only.
void newmenu::drawHintParticles() {
    if (camerazoomed != 0 || insetuparea == 1 || inscoresarea == 1) return;
    // A small and a large particle on the far side of (x, y), travelling one way.
    auto pair = [this](float x, float y, HintWay way, float smallFar, float largeFar, float smallSpeedMax,
                       float largeSpeedMax, float largeLife, float smallJitter, float largeJitter) {
        const float angle = way.vertical ? 90.0f : 0.0f;
        struct Piece {
            float far, jitter, size, speedMax, life, grey;
        };
        const Piece pieces[2] = {{smallFar, smallJitter, 0.4f, smallSpeedMax, 60, 1},
                                 {largeFar, largeJitter, 1, largeSpeedMax, largeLife, 0.8f}};
        for (const Piece& p : pieces) {
            // Start positions lie 5 to far units out along the travel sign, and speeds share that
            // sign, so both particles drift away from the stop.
            const float along = way.sign * platform::Rnd(5, p.far);
            const float across = platform::Rnd(-p.jitter, p.jitter);
            const float size = p.size + platform::Rnd(-0.1f, 0.2f);
            const float speed = way.sign * platform::Rnd(0.02f, p.speedMax);
            const float px = way.vertical ? x + across : x + along;
            const float py = way.vertical ? y + along : y + across;
            addParticle(px, py, kHintDepth, angle, size, speed, kHintGrow, p.life, 0, 0, p.grey);
        }
    };
    // The training and exit stops: from a fixed x, near offsets 3 to 20 (small) and 3 to 10 (large).
    auto areaPair = [this](float x, float sign) {
        const float smallX = x + sign * platform::Rnd(3, 20), smallY = platform::Rnd(-1, 1);
        const float smallSize = 0.4f + platform::Rnd(-0.1f, 0.2f), smallSpeed = sign * platform::Rnd(0.02f, 0.15f);
        addParticle(smallX, smallY, kHintDepth, 0, smallSize, smallSpeed, kHintGrow, 60, 0, 0, 1);
        const float largeX = x + sign * platform::Rnd(3, 10), largeY = platform::Rnd(-0.3f, 0.3f);
        const float largeSize = 1 + platform::Rnd(-0.1f, 0.2f), largeSpeed = sign * platform::Rnd(0.02f, 0.2f);
        addParticle(largeX, largeY, kHintDepth, 0, largeSize, largeSpeed, kHintGrow, 40, 0, 0, 0.8f);
    };
    if (intrainingarea == 1) {
        areaPair(-50, -1);
        areaPair(-50, 1);
        return;
    }
    if (inexitarea == 1) {
        areaPair(-105, 1);
        return;
    }
    // A stop with no point gets no hints.
    const auto& p = points[static_cast<std::size_t>(levelindex)][static_cast<std::size_t>(sublevelindex)];
    if (!p) return;
    const bool right = levelindex == 0 || levelindex < furthestlevel;
    const bool left = levelindex == 0 || levelindex >= 2 || (levelindex == 1 && sublevelindex == 1);
    if (right) pair(p->x, p->y, {false, 1}, 20, 10, 0.15f, 0.4f, 60, 1, 0.3f);
    if (left) pair(p->x, p->y, {false, -1}, 20, 10, 0.15f, 0.4f, 60, 1, 0.3f);
    if (levelindex == 0) return;
    if (sublevelindex < 2) pair(p->x, p->y, {true, 1}, 15, 9.5f, 0.15f, 0.4f, 60, 1, 0.3f);
    if (sublevelindex > 0) pair(p->x, p->y, {true, -1}, 15, 9.5f, 0.15f, 0.4f, 60, 1, 0.3f);
}

// Checks the first 45 icon slots. Icons inside the window wobble, with a phase from bgtimer plus
// their own iconrotation, and nearlevelcheck records 1 inside and 0 outside.
void newmenu::drawIcons() {
    const float bg = static_cast<float>(bgtimer);
    for (std::size_t k = 0; k < 45; ++k) {
        TMesh* icon = levelIcons[k];
        if (!icon) continue;
        if (entityInWindow(icon, cursorx)) {
            nearlevelcheck[k] = 1;
            const float e = 0.5f * bg + iconrotation[k];
            TurnEntity(icon, 0.05f * sinDeg(e), 0.1f * cosDeg(e), 0.05f * cosDeg(e));
        } else {
            nearlevelcheck[k] = 0;
        }
    }
    // Rows are slot, level, variant. These five slots are rechecked from their stop points,
    // overriding the icon test just made, but only when the point exists.
    const int flagged[5][3] = {{28, 10, 0}, {33, 11, 2}, {36, 12, 2}, {39, 13, 2}, {42, 14, 2}};
    for (const auto& f : flagged) {
        const auto& p = points[static_cast<std::size_t>(f[1])][static_cast<std::size_t>(f[2])];
        if (p) nearlevelcheck[static_cast<std::size_t>(f[0])] = inWindow(p->x, cursorx) ? 1 : 0;
    }
    auto phase = [&](int n) { return 0.5f * bg + iconrotation[static_cast<std::size_t>(n)]; };
    auto rotate = [this](int slot, float pitch, float yaw, float roll) {
        if (TMesh* icon = levelIcons[static_cast<std::size_t>(slot)]) RotateEntity(icon, pitch, yaw, roll);
    };
    // Slots 45 to 55 are set to absolute rotations every frame, not turned, whether or not they
    // are near the cursor.
    const float f0 = phase(0), f1 = phase(1), f2 = phase(2), f4 = phase(4);
    for (int slot : {45, 46}) rotate(slot, 6 * sinDeg(f0), 20 * cosDeg(f0), 10 * cosDeg(f0));
    rotate(47, 6 * sinDeg(f1), 66 * cosDeg(f1), 10 * cosDeg(f1));
    for (int slot : {48, 49}) rotate(slot, 6 * sinDeg(f2) + 20, 6 * cosDeg(f2), 10 * cosDeg(f2));
    for (int slot : {50, 52, 54, 55}) rotate(slot, 6 * sinDeg(f4), 6 * cosDeg(f2), 10 * cosDeg(f2));
    rotate(51, 6 * sinDeg(f4) + 20, 6 * cosDeg(f2), 10 * cosDeg(f2));
    rotate(53, 6 * sinDeg(f4), 6 * cosDeg(f2), 10 * cosDeg(f2) - 90);
}

// Keeps the star box on the camera while turning it slowly.
void newmenu::drawFloorAndSky() {
    const float bg = static_cast<float>(bgtimer);
    if (stars && cam) {
        PositionEntity(stars, EntityX(cam, 1), EntityY(cam, 1), EntityZ(cam, 1));
        TurnEntity(stars, 0.0025f, -0.01f, 0);
    }
    // Each floor tile sways by bgtimer and its index and moves along its own axes every frame.
    // Once its world x passes −150 it jumps back to x 365 at a random depth, so the tiles cycle
    // without end. Alpha swings between 0.1 and 0.7.
    for (std::size_t i = 0; i < flr.size(); ++i) {
        TMesh* tile = flr[i];
        if (!tile) continue;
        const float fi = static_cast<float>(i);
        RotateEntity(tile, 80, 44 * cosDeg(3 * bg + 4 * fi), 0.2f * sinDeg(4 * fi + bg));
        MoveEntity(tile, -0.2f, 0.5f * sinDeg(bg), 0);
        EntityAlpha(tile, 0.4f + 0.3f * sinDeg(4 * fi + bg));
        if (EntityX(tile, 1) < -150) PositionEntity(tile, 365, -24, static_cast<float>(platform::Rand(-100, 500)));
        UpdateNormals(tile);
    }
}

// The steps run in a fixed order: move the 3D entities and spawn particles, render the world, draw
// particles through the camera, then the 2D panels, the fade, the achievement logos and the
// notice. Panels drawn later appear on top of earlier ones.
void newmenu::drawFrame() {
    const float bg = static_cast<float>(bgtimer);
    // The start mesh bobs only while stage 0 variant 0 has never been visited.
    if (startmesh && levelProfiles[0][0].visited == 0) {
        PositionEntity(startmesh, -50, 6 + 0.5f * sinDeg(2 * bg), -200);
        const float a = 2 * bg + iconrotation[0];
        RotateEntity(startmesh, 2 * sinDeg(a), 2 * cosDeg(a), 2 * cosDeg(a));
    }
    for (std::size_t i = 0; i < biscuits.size(); ++i) {
        if (!entityInWindow(biscuits[i], cursorx)) continue;
        // Only biscuit 6 waves its surface, and it uses the millisecond clock rather than bgtimer.
        if (i == 6 && surf) waveStripMesh(biscuits[6], surf, depth, static_cast<float>(platform::millisecs()));
        const float b = 0.2f * bg + iconrotation[i];
        RotateEntity(biscuits[i], 45 * sinDeg(b), 20 * cosDeg(b), 20 * sinDeg(b));
    }
    const float c = 2 * bg + iconrotation[0];
    for (std::size_t l = 0; l < 15; ++l)
        for (std::size_t v = 0; v < 3; ++v) {
            if (TMesh* star = challengesprites[l][v]; entityInWindow(star, cursorx)) {
                RotateEntity(star, 2 * sinDeg(c), 2 * cosDeg(c), 2 * bg);
                const float x = EntityX(star, 1) + platform::Rnd(-0.5f, 0.5f);
                const float y = EntityY(star, 1) + platform::Rnd(-0.5f, 0.5f);
                const float size = platform::Rnd(0.1f, 0.2f);
                // Sparkle depth is 2 minus the star's world z, so a star at −200 gives 202.
                addParticle(x, y, 2 - EntityZ(star, 1), 0, size, 0, -0.01f, 60, 0, 0, 1);
            }
            for (TMesh* medal : {medalsprites[l][v], medalsprites2[l][v]})
                if (entityInWindow(medal, cursorx)) RotateEntity(medal, 8 * sinDeg(c), 8 * cosDeg(c), 0);
        }
    drawHintParticles();

    if (light && cam) PositionEntity(light, EntityX(cam, 1), EntityY(cam, 1), EntityZ(cam, 1), 1);
    if (playerIcon) {
        PositionEntity(playerIcon, playerx, playery, -210);
        RotateEntity(playerIcon, 10 * sinDeg(6 * bg), 10 * cosDeg(6 * bg), playerdirection - 90 + playerangle);
        const float x = EntityX(playerIcon, 1), y = EntityY(playerIcon, 1);
        addParticle(x, y, kShipDepth, 0, 0.8f, 0, -0.04f, 40, 0, 0, 1);
        addParticle(x, y, kShipDepth, 0, 0.6f, 0, -0.04f, 40, 0, 0.8f, 1);
    }
    if (playertail) playertail->add(playerx, playery);
    drawIcons();
    // Every 180 frames in expert mode, 36 directions 10° apart each get two stars with different
    // speeds and lives near (−50, −10): 72 particles per burst.
    if (expertmodeunlocked == 1 && bgtimer % 180 == 0) {
        for (int k = 0; k < 36; ++k) {
            for (const auto& [speed, life] : {std::pair{0.02f, 300.0f}, std::pair{0.015f, 350.0f}}) {
                const float x = -50 + platform::Rnd(-4, 4), y = -10 + platform::Rnd(-4, 4);
                auto star = menuparticle::Create(x, y, kIconDepth, 10.0f * static_cast<float>(k), 0, 0.4f, speed, 0,
                                                 life, 0, 0.4f, 0.8f, 1, 1, 1);
                star->texwidth = star->texheight = 0.1f;
                star->rotmod = 90;
                particleList.addLast(star);
            }
        }
    }
    animateDioramas();
    drawFloorAndSky();
    RenderWorld();

    quadbatch::useCamera(cam);
    quadbatch::begin(quadbatch::Blend::Additive, particletexid);
    // A particle is drawn once more on the frame its Update returns 1, then removed from the list.
    for (auto& p : particleList) {
        p->draw();
        if (p->Update() == 1) particleList.remove(p);
    }
    quadbatch::end();
    quadbatch::useCamera(nullptr);
    // Diorama lines are drawn after the batch has dropped the camera.
    drawDioramaLines();

    if (playertail) playertail->draw();
    Begin2D();
    panel.draw();
    graphpanel.draw();
    volumepanel.draw();
    controlpanel.draw();
    keyspanel.draw();
    joystickpanel.draw();
    credits_panel.draw();
    quitpanel.draw();
    challengepanel.draw();
    onlineproflepanel.draw();
    enterprofilepanel.draw();
    exppanel.draw();
    helppanel.draw();
    scorepanel.draw();
    achpanel.draw();
    tutorialpanel.draw();
    chalscorespanel.draw();
    submitpanel.draw();
    onlinepanel.draw();
    syncpanel.draw();
    tagspanel.draw();
    custompanel.draw();
    resetDrawState();
    // The fade covers the whole window in pixels, whatever its size.
    platform::setColour(0, 0, 0);
    platform::setAlpha(fadealpha);
    platform::drawRect(0, 0, static_cast<float>(platform::graphicsWidth()), static_cast<float>(platform::graphicsHeight()));
    resetDrawState();
    drawAchievementLogoList(StackPixels::Nearest);
    resetDrawState();
    drawKeptWritesNotice();
    End2D();
}

void newmenu::drawServiceWaitFrame(ServiceWaitStage stage) {
    drawFrame();
    Begin2D();
    resetDrawState();
    platform::setImageFont(fontSmall);
    // Text scale and position follow screenScaleX and screenScaleY, so the wait text keeps its
    // place at any window size.
    platform::setScale(0.5f * screenScaleX, 0.5f * screenScaleY);
    drawText(serviceWaitText(stage), 400 * screenScaleX, 580 * screenScaleY, 1);
    resetDrawState();
    End2D();
    // Flips here, so a caller waiting on a service gets a complete visible frame from one call.
    platform::flip();
}

int newmenu::draw() {
    drawFrame();
    platform::flip();
    // Key-panel input is read after the flip, once the frame is on screen.
    keyspanel.GetInput();
    return 0;
}
