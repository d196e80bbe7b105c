/*
 * Builds and animates one exit. Create sets its position, maps the colour code to a display
 * colour, flags the retry exit and makes the trigger box. createent and setupexitstars make the
 * entities; Update turns the rings and streams the arrows each tick; drawglparticles moves the
 * motes, draws them into the quad batch and emits sparkles; Free releases every entity. Update,
 * drawglparticles and Free check entities for null, so they also work on an exit whose question
 * mark was never made.
 */
#include "session/effects/warppoint.h"

#include <algorithm>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "app/entity_refs.h"
#include "session/effects/glshrap.h"
#include "session/quad_batch.h"

using platform::Rand;
using platform::Rnd;

namespace {
constexpr int kMotes = 50;
constexpr int kArrows = 6;
// Arena point that the arrows start from.
constexpr float kWarppointArenaCentreX = 800, kWarppointArenaCentreY = 600;

struct ExitColour {
    int codeR, codeG, codeB;
    int r, g, b;
};
// Maps a colour code to a display colour; a code not in this table leaves r, g and b at 0.
constexpr ExitColour kExitColours[] = {
    {255, 0, 0, 0, 255, 0},    // into variant a: green
    {0, 255, 0, 255, 255, 0},  // into variant b: yellow
    {0, 0, 255, 255, 0, 0},    // into variant c: red
};

// Blend mode 3 is additive, as it is for the tube in trail3d.
TSprite* additiveSprite(const TextureRef& texture, float sx, float sy, float x, float y, float z) {
    TSprite* s = CreateSprite();
    EntityTexture(s, texture);
    ScaleSprite(s, sx, sy);
    PositionEntity(s, x, y, z);
    EntityBlend(s, 3);
    return s;
}
}  // namespace

std::shared_ptr<warppoint> warppoint::Create(float x, float y, int r, int g, int b, int drawparticles) {
    auto w = std::make_shared<warppoint>();
    w->x = x;
    w->y = y;
    w->drawparticles = drawparticles;
    // The codes are distinct, so at most one entry matches, even without a break.
    for (const ExitColour& c : kExitColours) {
        if (r == c.codeR && g == c.codeG && b == c.codeB) {
            w->r = c.r;
            w->g = c.g;
            w->b = c.b;
        }
    }
    // The white code matches no table entry, so the retry exit stays black and shows only the disc
    // and rings.
    if (r == 255 && g == 255 && b == 255) {  // the retry exit of challenge play
        w->drawstuff = 0;
        w->drawparticles = 0;
    }
    // The trigger box is centred on (x, y).
    w->collrect = rect::Create(x - 50, y - 50, 100, 100);
    return w;
}

int warppoint::setupexitstars() {
    // The question mark is made only when its template exists; the label sprite is made either
    // way.
    if (questionmesh) {
        exitstar = CopyMesh(questionmesh);
        ScaleEntity(exitstar, 25, 25, 25);
        EntityTexture(exitstar, metaltex2tex);
        EntityShininess(exitstar, 1);
        // The mark sits 70 to the right of the exit centre and 70 above it in world space.
        PositionEntity(exitstar, x + 70, -y + 70, -90);
        EntityAlpha(exitstar, 0.8f);
        EntityFX(exitstar, 1);
        EntityBlend(exitstar, 3);
    }
    exitstartex = CreateSprite();
    EntityTexture(exitstartex, newtex);
    ScaleSprite(exitstartex, 12, 10);
    PositionEntity(exitstartex, x + 70, -y + 70, -100);
    EntityFX(exitstartex, 1);
    return 0;
}

int warppoint::createent() {
    bgspr = CreateSprite();
    EntityTexture(bgspr, p1bgtex);
    ScaleSprite(bgspr, 200, 200);
    PositionEntity(bgspr, x, -y, 0);
    MeshCullRadius(bgspr, 150);

    for (int i = 0; i < 5; ++i) {
        // The ring sizes are 40, 43, 52, 67 and 88, with alpha 1, 0.8, 0.6, 0.4 and 0.2.
        const auto size = static_cast<float>(3 * i * i + 40);
        ring[i] = additiveSprite(exitringtex, size, size, x, -y, -15);
        EntityAlpha(ring[i], 1 - static_cast<float>(i) / 5);
        MeshCullRadius(ring[i], 200);
    }

    if (drawparticles == 1) {
        for (int i = 0; i < kMotes; ++i) {
            entvel[i] = 0;
            // A negative radius puts a mote on the far side of the centre.
            entrad[i] = static_cast<float>(Rand(-50, 100));
            entalpha[i] = 0;
            entscale[i] = 0;
            entangle[i] = static_cast<float>(Rand(0, 359));
            // Angle 0 lies straight up in world space, because sin gives x and cos gives y.
            entx[i] = x + sinDeg(entangle[i]) * entrad[i];
            enty[i] = -y + cosDeg(entangle[i]) * entrad[i];
        }
    }

    const float direction = 180 - angleBetween(kWarppointArenaCentreX, kWarppointArenaCentreY, x, y);
    for (int i = 0; i < kArrows; ++i) {
        arrowang[i] = direction;
        // The arrows start at 50, 70, ..., 150 from the arena centre, spaced 20 apart along one
        // direction.
        arrowrad[i] = static_cast<float>(i * 20 + 50);
        arrowalpha[i] = 0;
        arrowx[i] = kWarppointArenaCentreX + sinDeg(direction) * arrowrad[i];
        arrowy[i] = kWarppointArenaCentreY + cosDeg(direction) * arrowrad[i];
        arrows[i] = additiveSprite(arrowtex, 10, 15, x, -y, 0);
        EntityColor(arrows[i], static_cast<float>(r), static_cast<float>(g), static_cast<float>(b));
        // A smaller, uncoloured copy sits under each coloured arrow; both are placed in Update.
        arrows2[i] = additiveSprite(arrowtex, 9, 14, x, -y, 0);
        RotateSprite(arrows[i], direction);
        RotateSprite(arrows2[i], direction);
    }
    return 0;
}

int warppoint::Update() {
    ++time;
    if (exitstar) {
        RotateEntity(exitstar, 10 * sinDeg(ringang), ringang, 0);
        // The mark keeps turning while hidden, so it is only hidden when the exit has no
        // particles.
        if (drawparticles == 0) HideEntity(exitstar);
    }
    if (exitstartex) {
        ScaleSprite(exitstartex, 16 + 2 * sinDeg(3 * ringang), 9 + cosDeg(3 * ringang));
        RotateSprite(exitstartex, 10 * sinDeg(4 * ringang));
        // The label is animated but hidden on every tick.
        HideEntity(exitstartex);
    }

    const bool shown = drawstuff != 0 && drawparticles != 0;
    for (int i = 0; i < kArrows; ++i) {
        // Arrows move out 0.85 per tick and fade in below 150. Past 150 they fade by 0.02 per
        // tick: starting at 0.6 they reach 0 before 180, after which they jump back to 60.
        arrowrad[i] += 0.85f;
        if (arrowrad[i] > 150) {
            arrowalpha[i] -= 0.02f;
            if (arrowrad[i] > 180) arrowrad[i] = 60;
        } else {
            arrowalpha[i] += 0.05f;
        }
        arrowalpha[i] = std::clamp(arrowalpha[i], 0.0f, 0.6f);
        arrowx[i] = kWarppointArenaCentreX + sinDeg(arrowang[i]) * arrowrad[i];
        arrowy[i] = kWarppointArenaCentreY + cosDeg(arrowang[i]) * arrowrad[i];
        for (TSprite* s : {arrows[i], arrows2[i]}) {
            if (!s) continue;
            PositionEntity(s, arrowx[i], -arrowy[i], 0);
            RotateSprite(s, arrowang[i] - 90);
            // The retry exit's drawstuff changes with the mode, so the arrows come back too.
            if (shown) ShowEntity(s);
            else HideEntity(s);
        }
        // Coloured arrows peak at 0.36 alpha and the white copies at 1.2.
        if (arrows[i]) EntityAlpha(arrows[i], arrowalpha[i] * 0.6f);
        if (arrows2[i]) EntityAlpha(arrows2[i], arrowalpha[i] * 2);
    }

    // Rings turn 0.5 degrees per tick, with even and odd rings turning opposite ways.
    ringang += 0.5f;
    for (int i = 0; i < 5; ++i)
        if (ring[i]) RotateSprite(ring[i], i % 2 == 0 ? ringang : -ringang);
    return 0;
}

int warppoint::drawglparticles(GlShrapList& glshriplist) {
    // Sparkles fall on every other tick, within 20 of the mark's global position, and only when
    // the exit has particles.
    if (exitstar && drawparticles == 1 && time % 2 == 0) {
        const float sx = EntityX(exitstar, 1) + Rnd(-20.0f, 20.0f);
        const float sy = EntityY(exitstar, 1) + Rnd(-20.0f, 20.0f);
        auto sparkle = glshrap::Create(sx, sy, 0, 1, 1, 1, 1, 0, 0, 0);
        sparkle->shrink = 1;
        sparkle->growmod = 0.05f;
        sparkle->moving = 0;
        sparkle->z = 100;
        glshriplist.addLast(sparkle);
    }
    if (drawparticles != 1) return 0;

    const quadbatch::QuadUV cell = quadbatch::atlasCell(0, 0);
    for (int i = 0; i < kMotes; ++i) {
        // Motes spiral in: the radius shrinks by a speed that gains 0.03 per tick, and the angle
        // advances by twice that speed. Beyond 75 a mote grows by 15 per tick up to 20; inside 75
        // it shrinks.
        if (entrad[i] > 75) entscale[i] += 15;
        else entscale[i] -= entvel[i] / 3.5f;
        entscale[i] = std::clamp(entscale[i], 0.0f, 20.0f);
        entrad[i] -= entvel[i];
        entalpha[i] += 0.1f;
        const bool odd = i % 2 == 1;
        if (odd) entalpha[i] = std::min(entalpha[i], 0.5f);
        // After passing 50 beyond the centre, a mote respawns at a radius of 79 to 120 with zero
        // speed, size and alpha.
        if (entrad[i] < -50) {
            entrad[i] = static_cast<float>(100 + Rand(-21, 20));
            entscale[i] = 0;
            entalpha[i] = 0;
            entangle[i] = static_cast<float>(Rand(0, 359));
            entvel[i] = 0;
        }
        entvel[i] += 0.03f;
        entangle[i] += 2 * entvel[i];
        entx[i] = x + sinDeg(entangle[i]) * entrad[i];
        enty[i] = -y + cosDeg(entangle[i]) * entrad[i];
        // Motes keep moving while hidden, so they reappear mid-flight when drawstuff returns to 1.
        if (drawstuff != 1) continue;
        // Odd motes are capped at 0.5 alpha and drawn white at double that. Even motes draw in the
        // display colour with a white core a third of their size.
        if (odd) {
            quadbatch::colour(1, 1, 1, entalpha[i] * 2);
            quadbatch::quad(entx[i], enty[i], entscale[i], 30, cell, entangle[i]);
        } else {
            quadbatch::colour(static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), entalpha[i]);
            quadbatch::quad(entx[i], enty[i], 1.5f * entscale[i], 30, cell, entangle[i]);
            quadbatch::colour(1, 1, 1, 0.8f);
            quadbatch::quad(entx[i], enty[i], 0.5f * entscale[i], 30, cell, entangle[i]);
        }
    }
    return 0;
}

// Releases every entity this exit created, whether made in createent or in setupexitstars.
int warppoint::Free() {
    freeEntityRef(exitstar);
    freeEntityRef(exitstartex);
    freeEntityRef(bgspr);
    for (auto& s : ring) freeEntityRef(s);
    for (auto& s : arrows) freeEntityRef(s);
    for (auto& s : arrows2) freeEntityRef(s);
    return 0;
}
