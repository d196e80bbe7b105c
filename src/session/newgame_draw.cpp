// newgame::draw: the session's frame. The 3D scene, then the raw-GL passes (one additive quad
// batch with the particle atlas, one alpha-blended batch, then lines), then the 2D overlay, then
// the flip. Some short-lived effects advance here, once per drawn frame, and run the same way
// headless because the null backend still calls draw every tick.
#include <GL/glew.h>

#include <algorithm>
#include <array>

#include "app/achievement_logo.h"
#include "app/challenge_logo.h"
#include "app/degree_trig.h"
#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/images.h"
#include "app/precaching.h"
#include "app/settings.h"
#include "engine3d/commands.h"
#include "engine3d/texture.h"
#include "enemies/enemybase.h"
#include "enemies/redplayer.h"
#include "platform/clock.h"
#include "platform/draw2d_frame.h"
#include "platform/draw2d_image.h"
#include "platform/draw2d_state.h"
#include "platform/window.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/warp_stars.h"
#include "platform/draw2d_primitives.h"
#include "platform/random.h"
#include "session/draw_sections.h"
#include "session/effects/ctext.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/effects/explosion.h"
#include "session/effects/flamering.h"
#include "session/effects/glshrap.h"
#include "session/effects/glsprite.h"
#include "session/effects/lightning.h"
#include "session/effects/particle.h"
#include "session/effects/pixelburst2d.h"
#include "session/effects/warppoint.h"
#include "panels/audio_panel.h"
#include "panels/panel_kit.h"
#include "panels/controls_panel.h"
#include "panels/gamepad_config_panel.h"
#include "panels/key_config_panel.h"
#include "panels/two_choice_panels.h"
#include "session/newgame.h"
#include "session/pickups/love_heart.h"
#include "session/props/hair.h"
#include "session/session_globals.h"
#include "session/ship_loss.h"
#include "session/shots/player_missile.h"
#include "stages/stage_params.h"
#include "session/player.h"
#include "session/quad_batch.h"
#include "stages/borderbase.h"

namespace {

void countFrame(newgame& g) {
    g.renders += 1;
    g.joypausedelaytime += 1;
    const int now = platform::millisecs();
    if (now - g.old_ms >= 1000) {
        g.old_ms = now;
        g.fps = g.renders;
        g.renders = 0;
    }
}

// The ship's hull in world coordinates (y up): the centre of the attack's pushes in the frame.
struct Hull {
    float x, y;
};
Hull hullOf(const newgame& g) { return {EntityX(g.p1->entity, 1), EntityY(g.p1->entity, 1)}; }

// How far from the hull the attack reaches glow pieces and sprites in the frame.
constexpr float kBlastReach = 200;

// During the attack's blast window a free piece within reach of the hull is blown away: it
// turns off the line to the ship, doubles its speed (outwards) and keeps it from then on.
// Returns true when the piece was a big explosion's emitter, which the blast ends.
bool blowPieceAway(const newgame& g, const Hull& hull, glshrap& piece) {
    if (piece.locked != 0 || piece.checkcol != 0 || piece.boundscheck5a != 0 || piece.blown != 0) return false;
    if (g.powerradiusblasttime <= 0 ||
        circleOverlapsRect(piece.x, -piece.y, 1, 1, hull.x, -hull.y, kBlastReach) == 0)
        return false;
    piece.moving = 1;
    piece.Angle = angleBetween(piece.x, piece.y, hull.x, hull.y) + 90 + static_cast<float>(platform::Rand(-2, 2));
    piece.speed = piece.speed > 0 ? piece.speed * 2 : piece.speed * -2;
    piece.constantspeed = 1;
    piece.blown = 1;
    piece.Angle += piece.speed;
    return piece.isbigex == 1;
}

// Glow pieces of the additive pass: boss-explosion pieces add explosions on wave ticks
// divisible by 8; each piece draws and advances; the attack's blast blows free pieces away; a
// lethal one that reaches the ship loses it.
void drawGlowPieces(newgame& g) {
    const Hull hull = hullOf(g);
    for (std::shared_ptr<glshrap> piece : g.glshriplist) {
        if (piece->isblood != 0) continue;
        if (piece->isbossex == 1 && g.gametimer % 8 == 0) {
            const int dx = platform::Rand(-80, 80);
            const int dy = platform::Rand(-80, 80);
            g.explosionlist.addLast(explosion::Create(piece->x + static_cast<float>(dx), piece->y + static_cast<float>(dy),
                                                      1.0f, 1.0f, 1.0f, 16, 8.0f, 0, 0, 0));
        }
        // A piece that ends this frame still meets the blast (which draws its turn), so the
        // random numbers of a frame do not depend on which pieces end in it; it no longer
        // hurts the ship.
        const bool ended = piece->Update(g.explosionlist) == 1;
        if (blowPieceAway(g, hull, *piece) || ended) {
            g.glshriplist.remove(piece);
            continue;
        }
        if (piece->checkcol == 1 && g.playerdying == 0 && piece->checkcollisions(*g.p1) == 1)
            loseShip(g, ShipLossCause::LethalSpark);
    }
}

// The close-range attack's push of a crushed vegetable: while the attack is active, one
// within 100 of the ship's arena point is sent straight away from it at 15 units per tick
// (its own movement turns this Angle into a step away from the ship).
constexpr float kVegetablePushReach = 100;
constexpr float kVegetablePushSpeed = 15;

void pushCrushedVegetable(const newgame& g, enemybase& en) {
    if (en.iscrveg != 1 || g.powerradiusactive != 1) return;
    const float hx = g.p1->x, hy = -g.p1->y;
    if (circleOverlapsRect(en.x, en.y, 1, 1, hx, hy, kVegetablePushReach) == 0) return;
    en.Angle = -angleBetween(en.x, en.y, hx, hy);
    en.speed = kVegetablePushSpeed;
}

// While the attack is active a sprite that may be budged and lies within reach of the hull
// turns off the line to the ship and speeds up by a fifth each frame.
void pushSpriteAway(const newgame& g, const Hull& hull, glsprite& sprite) {
    if (g.powerradiusactive != 1 || sprite.canbudge != 1) return;
    if (circleOverlapsRect(sprite.x, -sprite.y, 1, 1, hull.x, -hull.y, kBlastReach) == 0) return;
    sprite.angle = angleBetween(sprite.x, sprite.y, hull.x, hull.y) + 90 + static_cast<float>(platform::Rand(-2, 2));
    sprite.angle += sprite.speed;
    sprite.speed *= 1.2f;
}

void drawAdditivePass(newgame& g, borderbase& stage) {
    quadbatch::useCamera(g.cam);
    quadbatch::begin(quadbatch::Blend::Additive, particletexid);
    stage.updatewarppoints(g.glshriplist);
    for (std::shared_ptr<particle> mote : g.spawnparticlelist)
        if (mote->update() == 1) g.spawnparticlelist.remove(mote);
    for (std::shared_ptr<enemyspawnpoint> marker : g.spawnpointlist) marker->drawparticles();
    for (std::shared_ptr<flamering> ring : g.flameringlist)
        if (ring->Update(g.explosionlist) == 1) g.flameringlist.remove(ring);
    for (const std::shared_ptr<loveHeart>& heart : g.heartlist) heart->draw();
    drawGlowPieces(g);
    for (std::shared_ptr<enemybase> enemy : g.enemylist) {
        enemy->drawGL();
        pushCrushedVegetable(g, *enemy);
        if (enemy->isredplayer == 1 && g.powerradiusactive == 1)
            pushRival(*enemy, g.p1->reboundxvel, g.p1->reboundyvel, g.p1->x, -g.p1->y);
    }
    const Hull hull = hullOf(g);
    for (std::shared_ptr<glsprite> sprite : g.glspritelist) {
        pushSpriteAway(g, hull, *sprite);
        if (sprite->Update() == 1) g.glspritelist.remove(sprite);
    }
    g.p1->drawring(g.CRAdisplayalpha, static_cast<int>(g.powerradius), g.powerarray.data());
    if (exitsunlocked >= 1 && g.showWarpPoints == 0 && stage.bordershidden == 0)
        drawWarpStars(g.overlayfade, exitsunlocked, *g.p1, g.cam);
    quadbatch::end();
}

void drawAlphaPass(newgame& g) {
    quadbatch::begin(quadbatch::Blend::Alpha, particletexid);
    for (const std::shared_ptr<hair>& strand : g.hairlist) strand->draw();
    for (std::shared_ptr<glshrap> piece : g.glshriplist)
        if (piece->isblood == 1 && piece->Update(g.explosionlist) == 1) g.glshriplist.remove(piece);
    quadbatch::end();
}

void captureReflection(newgame& g) {
    if (!g.cube_tex) return;
    if (reflections != 0) {
        BackBufferToTex(g.cube_tex, 0, 0);
    } else if (g.updateBGs == 1) {
        BackBufferToTex(g.cube_tex, 0, 0);
        g.updateBGs = 0;
    }
    ScaleTexture(g.cube_tex, 20, -20);
}

void drawLinePass(newgame& g, borderbase& stage) {
    if (platform::drawingToGl()) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_LIGHTING);
    }
    captureReflection(g);
    stage.drawlines();
    for (std::shared_ptr<playerMissile> missile : g.missilelist) missile->drawstreak();
    g.p1->drawlines();
    for (std::shared_ptr<enemybase> enemy : g.enemylist) {
        enemy->drawlines(g.shraplist);
        enemy->drawbolts(g.glshriplist);
    }
    for (std::shared_ptr<lightning> bolt : g.lightninglist) {
        bolt->Draw(g.glshriplist);
        if (bolt->Update(0, 0) == 1) g.lightninglist.remove(bolt);
    }
    for (std::shared_ptr<enemyspawnpoint> marker : g.spawnpointlist) marker->drawlines();
    if (platform::drawingToGl()) glEnable(GL_LIGHTING);
}

// The pause menu, shown while none of its panels is open: the "paused" header plate and five
// buttons, the selected one pulsing. Laid out in the 800 × 600 design space and scaled to the
// window like the panels it opens.
void drawPauseMenu(newgame& g) {
    if (g.pausePanelOpen()) return;
    drawHeaderPlate(400 * screenScaleX, 175 * screenScaleY, 0.6f, 0.6f, "paused");
    pulseHighlight(g.pause_timer, g.pause_highlightstrength);
    constexpr const char* kLabels[] = {"resume", "control", "audio", "restart", "quit"};
    std::array<ButtonView, 5> buttons{};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const float y = 250.0f + 50.0f * static_cast<float>(i);
        buttons[i] = {400 * screenScaleX, y * screenScaleY, 0.45f, 0.5f, kLabels[i]};
    }
    drawButtons(buttons, g.pause_iconselected, g.pause_highlightstrength);
}

// The pause's dimming, its menu and its panels; the end-of-run fade to white, 0.01 more each
// frame.
void drawPausePanelsAndFade(newgame& g) {
    const auto width = static_cast<float>(platform::graphicsWidth());
    const auto height = static_cast<float>(platform::graphicsHeight());
    if (g.fadeoutscreen == 0 && gamePaused == 1) {
        platform::setColour(0, 0, 0);
        platform::setAlpha(0.5f);
        platform::drawRect(0, 0, width, height);
        resetDrawState();
        drawPauseMenu(g);
        resetDrawState();
        g.pause_audiopanel->draw();
        g.pause_controlspanel->draw();
        g.pause_joystickpanel->draw();
        g.pause_keyspanel->draw();
        g.pause_resetpanel->draw();
        g.pause_quitpanel->draw();
    }
    if (g.fadeoutscreen == 1) {
        resetDrawState();
        platform::setAlpha(g.fadeoutscreenalpha);
        platform::drawRect(0, 0, width, height);
        g.fadeoutscreenalpha += 0.01f;
    }
}

// The medal won in this stage, wobbling in the lower right corner while the exits are shown.
void drawMedalPopUp(const newgame& g) {
    const auto t = static_cast<float>(g.gametimer);
    platform::setScale(screenScaleX * (0.3f + 0.02f * sinDeg(3 * t)), screenScaleY * (0.3f + 0.02f * cosDeg(3 * t)));
    platform::setRotation(10 * sinDeg(2 * t));
    platform::drawImage(medalimg, 750 * screenScaleX, 550 * screenScaleY);
    resetDrawState();
    platform::setImageFont(fontSmall);
    platform::setScale(0.6f, 0.6f);
    drawText("medal", 750 * screenScaleX, 480 * screenScaleY, 1);
    platform::setScale(1, 1);
    drawText("get!", 750 * screenScaleX, 500 * screenScaleY, 1);
}

void newgameDrawDrawOverlay(newgame& g, borderbase& stage) {
    resetDrawState();
    g.CRAdisplayalpha -= 0.015f;
    if (g.CRAdisplayalpha < 0.075f) g.CRAdisplayalpha = 0.075f;
    if (g.CRAdisplayalpha > 0.9f) g.CRAdisplayalpha = 0.9f;
    resetDrawState();

    // The overlay fades in while extra exits are earned and out once the wave is over.
    if (exitsunlocked > 0 && g.levelOver == 0) g.overlayfade = std::min(g.overlayfade + 0.01f, 1.0f);
    if (g.levelOver == 1) g.overlayfade = std::max(g.overlayfade - 0.01f, 0.0f);
    if (g.showWarpPoints == 1) {
        g.bgfade = std::min(g.bgfade + 0.01f, 1.0f);
        if (g.showmedalicon == 1 && g.level < 16) drawMedalPopUp(g);
    }

    resetDrawState();
    if (warpstarcounter == 70) playSound(rezinsnd, 1, 1.0f);
    if (exitsunlocked == 0) {
        if (warpstarcounter < 70) warpfade = std::min(warpfade + 0.05f, 1.0f);
        else warpfade = std::max(warpfade - 0.025f, 0.0f);
    }
    platform::setColour(0, 0, 0);
    platform::setAlpha(warpfade);
    platform::setScale(1, 1);
    platform::drawRect(0, 0, 800 * screenScaleX, 600 * screenScaleY);
    resetDrawState();
    if (exitsunlocked == 0) updateWarpStars(warpfade);

    platform::setImageFont(fontSmall);
    platform::setScale(0.6f, 0.6f);
    platform::setColour(255, 255, 255);
    if (precaching != 1) {
        stage.newaddtext(g.textlist, g.gametimer, g.combo, g.fps, g.score, g.nextmulti, g.level, g.sublevel,
                         g.lives, g.multiplier, g.enemiesshot, g.multipliercounter);
    } else {
        drawText("Precaching", 400 * screenScaleX, 300 * screenScaleY, 1);
    }

    resetDrawState();
    if (g.showWarpPoints == 1) {
        platform::setScale(screenScaleX, screenScaleY);
        stage.drawExitText((g.camx - 1200) * screenScaleX, (300 - g.camy) * screenScaleY, g.level, g.sublevel,
                           g.practicemode, g.candrawexittext, g.thisrank);
    }
    platform::setBlend(3);
    // By reference: neither paint nor Update adds a text, so the list's storage stays put.
    for (const std::shared_ptr<cText>& text : g.textlist) {
        text->paint();
        if (text->Update(*g.p1, g.camx, g.camy, g.lastcamx, g.lastcamy) == 1) g.textlist.remove(text);
    }

    // The red flash of low energy or an overheated close-range attack.
    resetDrawState();
    platform::setColour(255, 0, 0);
    platform::setAlpha(0.75f * g.closerangealpha);
    platform::setScale(screenScaleX, screenScaleY);
    platform::setBlend(4);
    platform::drawRect(0, 0, 800 * screenScaleX, 600 * screenScaleY);
    resetDrawState();
    for (std::shared_ptr<Pixelburst2d> burst : g.burstlist)
        if (burst->Update() == 1) g.burstlist.remove(burst);
    resetDrawState();
    stage.addtutorialpanels(g.panellist, g.gametimer, g.burstlist);

    drawPausePanelsAndFade(g);

    resetDrawState();
    drawAchievementLogoList();
    resetDrawState();
    for (std::shared_ptr<challengeLogo> logo : g.challengeLogoList) logo->draw();
}

}  // namespace

int newgame::draw() {
    borderbase& stage = *currentStage();
    if (cube_tex) SetCubeFace(cube_tex, 3);
    RenderWorld();
    drawsections::done(drawsections::Section::Scene);
    countFrame(*this);
    drawAdditivePass(*this, stage);
    drawAlphaPass(*this);
    drawLinePass(*this, stage);
    drawsections::done(drawsections::Section::Passes);
    Begin2D();
    newgameDrawDrawOverlay(*this, stage);
    End2D();
    drawsections::done(drawsections::Section::Overlay);
    platform::flip();
    return 0;
}
