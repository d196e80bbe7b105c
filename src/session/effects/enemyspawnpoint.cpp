/*
 * Runs a spawn marker's countdown. Each Update lowers length and derives the target's size, alpha,
 * colour and glow from it. When length reaches 0, Update releases the held enemy and plays one of
 * three spawn sounds; big markers also throw sparks and a flash into the glow-piece list.
 * drawparticles ages the motes Update emits and draws the target and glow quads. Update's finish
 * test waits for those motes to be gone, so both must keep being called.
 */
#include "session/effects/enemyspawnpoint.h"

#include <array>

#include "app/degree_trig.h"
#include "app/sound_helpers.h"
#include "platform/draw2d_state.h"
#include "session/effects/glshrap.h"
#include "session/effects/line_state.h"
#include "session/effects/particle.h"
#include "session/quad_batch.h"

using platform::Rand;
using platform::Rnd;

int enemyspawnpoint::Create(float nx, float ny, int warning, std::shared_ptr<enemybase> held, int sizeClass) {
    // A warning of 0 or less would divide by zero and never count down to the release.
    if (warning <= 0) warning = 1;
    x = nx;
    y = ny;
    length = warning;
    startlength = static_cast<float>(warning);
    enemy = std::move(held);
    size2 = sizeClass;
    // Class 2 gives sizemulti 1.5 and class 3 gives 2.5; classes below 2 keep 1, which turns off
    // the sparks and flash in Update.
    if (sizeClass >= 2) sizemulti = static_cast<float>(sizeClass) - 0.5f;
    // Spreads the green-to-red change over the warning: a warning of 60 gives colmod 4.25, applied
    // as 4 per tick after truncation.
    colmod = 255.0f / static_cast<float>(warning);
    return 0;
}

int enemyspawnpoint::createent() { return 0; }

int enemyspawnpoint::Free() { return 0; }

int enemyspawnpoint::drawlines() {
    if (dolines == 1) {
        platform::setLineWidth(1);
        setLineColour(1, 1, 1, 1);
    }
    return 0;
}

int enemyspawnpoint::Update(EnemyList& enemylist, GlShrapList& glshriplist, int) {
    --length;
    ++time;

    if (length > 10) {
        // The target shrinks as length falls: warning 100 at length 50 gives size 1 + 50/30, about
        // 2.67.
        size = startlength * 0.01f + static_cast<float>(length) / 30;
        Alpha = 0.6f;
    } else if (length == 10) {
        Alpha = 1;  // the flash
    } else {
        // After the flash, each tick subtracts this marker's random alphamod and adds its szmod,
        // so the target widens as it fades.
        Alpha -= alphamod;
        size += szmod;
    }

    g -= static_cast<int>(colmod);
    r += static_cast<int>(colmod);

    if (length > 10) {
        if (blobalpha < 0.5f) blobalpha += 0.009f;
        blobsize += 0.01f;
    } else {
        blobalpha -= 0.1f;
        if (blobsize > 0) blobsize -= 0.01f;
    }

    // length falls by one each tick and Create makes it at least 1, so this branch runs exactly
    // once.
    if (length == 0) {
        if (enemy) enemylist.addLast(enemy);
        const int which = Rand(1, 3);
        playSound(which == 1 ? spawnsnd : which == 2 ? spawn2snd : spawn3snd, 1, 1);
    }

    // Runs every tick from length 4 onward, through the fade, for markers with sizemulti over 1.
    // Each tick picks five points at a random angle and a radius up to 70 × sizemulti. Each point
    // gets a white spark and a red one at three times its scale.
    if (length < 5 && sizemulti > 1) {
        for (int i = 0; i < 5; ++i) {
            const int d = Rand(0, 359);
            const auto e = static_cast<float>(static_cast<int>(static_cast<float>(Rand(0, 70)) * sizemulti));
            const float s = Rnd(0.1f, 1.0f);
            const float px = x + e * sinDeg(static_cast<float>(d));
            const float py = -y + e * cosDeg(static_cast<float>(d));
            // glshrap moves x by cos(Angle) and y by sin(Angle); cos(90 - d) = sin d and sin(90 -
            // d) = cos d match the offset above, so each spark flies outward.
            const auto heading = static_cast<float>(90 - d);
            for (auto [red, green, blue, scale] : {std::array<float, 4>{1, 1, 1, s}, std::array<float, 4>{1, 0, 0, 3 * s}}) {
                auto spark = glshrap::Create(px, py, heading, red, green, blue, scale, 0, 0, 0);
                spark->z = 120;
                spark->speedmod = 0.15f;
                glshriplist.addLast(spark);
            }
        }
    }

    if (length == 0 && sizemulti > 1) {
        // Blue is sizemulti - 1, so a class-3 flash (blue 1.5) burns whiter than a class-2 one
        // (0.5).
        auto flash = glshrap::Create(x, -y, 0, 1, Alpha * 0.5f, sizemulti - 1, 20, 0, 0, 0);
        flash->moving = 0;
        flash->Alpha = 2.0f;
        glshriplist.addLast(flash);
    }

    // Every 12th tick while more than 20 ticks remain, two motes are added at the same angle, time
    // + partmod, which advances 120 per emission. Big markers add two more at random angles. For
    // an ordinary marker moteRadius is 0.
    if (length > 20 && time % 12 == 0) {
        const float moteRadius = (sizemulti - 1) * 50;
        const auto moteAngle = static_cast<float>(time + partmod);
        partlist.addLast(particle::Create(x, y, moteAngle, moteRadius, size2, 0));
        partlist.addLast(particle::Create(x, y, moteAngle, moteRadius, size2, 0));
        if (sizemulti > 1) {
            for (int i = 0; i < 2; ++i) {
                const auto a = static_cast<float>(Rand(0, 359));
                partlist.addLast(particle::Create(x, y, a, moteRadius, size2, 0));
            }
        }
        partmod += 120;
    }

    // All four conditions must hold. After the release, blobalpha and Alpha fall every tick until
    // both are below 0.
    return (partlist.empty() && length < 0 && Alpha < 0 && blobalpha < 0) ? 1 : 0;
}

int enemyspawnpoint::drawparticles() {
    // Motes age here, once per drawn frame, not in Update.
    for (auto& mote : partlist)
        if (mote->update() == 1) partlist.remove(mote);

    const float wy = -y;
    quadbatch::colour(1, 1, 1, Alpha * 0.6f);
    quadbatch::quad(x, wy, sizemulti * size * 10, 0, quadbatch::atlasCell(2, 0));

    const bool big = size2 >= 2;
    if (big) quadbatch::colour(1, Alpha * 0.5f, sizemulti - 1, blobalpha * 1.3f);
    else quadbatch::colour(1, Alpha * 0.5f, 0, blobalpha * 0.35f);
    const quadbatch::QuadUV glow = quadbatch::atlasCell(0, 0);
    quadbatch::quad(x, wy, sizemulti * blobsize * 30, 0, glow);
    // Big markers draw a second glow of blobsize × 30 inside the wide one of sizemulti × blobsize
    // × 30.
    if (big) quadbatch::quad(x, wy, blobsize * 30, 0, glow);
    return 0;
}
