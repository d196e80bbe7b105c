// newgame::draw: the session's frame. The 3D scene, then the raw-GL passes (one additive quad
// batch with the particle atlas, one alpha-blended batch, then lines), then the 2D overlay, then
// the flip. Some short-lived effects advance here, once per drawn frame, and run the same way
// headless because the null backend still calls draw every tick.
#include <GL/glew.h>

#include "app/achievement_logo.h"
#include "app/challenge_logo.h"
#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/game_textures.h"
#include "app/precaching.h"
#include "app/settings.h"
#include "engine3d/commands.h"
#include "engine3d/texture.h"
#include "enemies/enemybase.h"
#include "platform/clock.h"
#include "platform/draw2d_frame.h"
#include "platform/draw2d_state.h"
#include "platform/window.h"
#include "session/newgame.h"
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

void drawAdditivePass(newgame& g, borderbase& stage) {
    quadbatch::begin(quadbatch::Blend::Additive, particletexid);
    stage.updatewarppoints(g.glshriplist);
    for (std::shared_ptr<enemybase> enemy : g.enemylist) enemy->drawGL();
    g.p1->drawring(g.CRAdisplayalpha, static_cast<int>(g.powerradius), g.powerarray.data());
    quadbatch::end();
}

void drawAlphaPass() {
    quadbatch::begin(quadbatch::Blend::Alpha, particletexid);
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
    g.p1->drawlines();
    for (std::shared_ptr<enemybase> enemy : g.enemylist) enemy->drawlines(g.shraplist);
    if (platform::drawingToGl()) glEnable(GL_LIGHTING);
}

void drawOverlay(newgame& g, borderbase& stage) {
    resetDrawState();
    g.CRAdisplayalpha -= 0.015f;
    if (g.CRAdisplayalpha < 0.075f) g.CRAdisplayalpha = 0.075f;
    if (g.CRAdisplayalpha > 0.9f) g.CRAdisplayalpha = 0.9f;
    resetDrawState();

    platform::setImageFont(fontSmall);
    platform::setScale(0.6f, 0.6f);
    platform::setColour(255, 255, 255);
    if (precaching != 1) {
        stage.newaddtext(g.textlist, g.gametimer, g.combo, g.fps, g.score, g.nextmulti, g.level, g.sublevel,
                         g.lives, g.multiplier, g.enemiesshot, g.multipliercounter);
    } else {
        drawText("Precaching", 400, 300, 1);
    }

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
    countFrame(*this);
    drawAdditivePass(*this, stage);
    drawAlphaPass();
    drawLinePass(*this, stage);
    Begin2D();
    drawOverlay(*this, stage);
    End2D();
    platform::flip();
    return 0;
}
