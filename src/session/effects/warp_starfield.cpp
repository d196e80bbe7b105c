// The warp starfield of open exits (declared in warppoint.h, state in app/warp_stars.h).
#include "app/degree_trig.h"
#include "app/draw_helpers.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/warp_stars.h"
#include "engine3d/commands.h"
#include "platform/window.h"
#include "session/effects/warppoint.h"
#include "session/quad_batch.h"

using platform::Rand;
using platform::Rnd;

namespace {
// A star starts somewhere up to one screen width before the centre, in a new direction.
void restartStar(int i, int width) {
    // A negative distance keeps a star invisible until it passes 250, so restarted stars come in
    // at staggered times.
    warpstardist[i] = static_cast<float>(Rand(-width, 0));
    warpstarangle[i] = static_cast<float>(Rand(0, 359));
}
}  // namespace

int resetWarpStars() {
    playSound(warpsnd, 1, 1);
    const int width = platform::graphicsWidth();
    for (int i = 0; i < kWarpStarCount; ++i) {
        warpstaralive[i] = 1;
        restartStar(i, width);
        // These random channels colour the star in the modes other than 2.
        warpstarrand1[i] = Rnd(0.0f, 1.0f);
        warpstarrand2[i] = Rnd(0.0f, 1.0f);
        warpstarrand3[i] = Rnd(0.0f, 1.0f);
        warpstarspeed[i] = Rnd(2.0f, 8.0f);
        // Alpha starts at 0 and builds up only on frames when the star is drawn.
        warpstaralpha[i] = 0;
    }
    warpstarcounter = 0;
    warpstarlist.clear();
    return 0;
}

int drawWarpStars(float alphaFactor, int mode, const player&, TEntity* centre) {
    const int width = platform::graphicsWidth();
    // Without a centre entity the field is centred on the world origin.
    const float cx = centre ? EntityX(centre, 1) : 0;
    const float cy = centre ? EntityY(centre, 1) : 0;
    const quadbatch::QuadUV whiteStar = quadbatch::atlasCell(3, 3);
    const quadbatch::QuadUV colourStar = quadbatch::atlasCell(0, 0);
    for (int i = 0; i < kWarpStarCount; ++i) {
        if (warpstaralive[i] != 1) continue;
        // Distance grows by the star's speed of 2 to 8, scaled to the screen, each frame.
        warpstardist[i] += warpstarspeed[i] * screenScaleX;
        // Only x gets the extra 100·screenScaleX: at angle 0 and distance 300, x = cx + 300 +
        // 100·screenScaleX.
        warpstarx[i] = cx + cosDeg(warpstarangle[i]) * (warpstardist[i] + 100 * screenScaleX);
        warpstary[i] = cy + sinDeg(warpstarangle[i]) * warpstardist[i];
        // Past one screen width a star restarts from the start range in mode 1 or above; below
        // mode 1 it stays dead until resetWarpStars.
        if (warpstardist[i] > static_cast<float>(width)) {
            if (mode >= 1) {
                restartStar(i, width);
                warpstaralpha[i] = 0;
            } else {
                warpstaralive[i] = 0;
            }
        }
        // Stars within 250 of the centre, including those still at a negative distance, are
        // neither drawn nor brightened.
        if (warpstardist[i] <= 250) continue;
        if (mode == 2) {
            warpstaralpha[i] += 0.05f;
            quadbatch::colour(1, 1, 1, warpstaralpha[i] * alphaFactor);
            // The size grows with travel: at speed 4 and distance 700, the radius is 10·(4 + 2) =
            // 60.
            const float radius = 10 * (warpstarspeed[i] + warpstardist[i] / 350);
            quadbatch::quad(warpstarx[i], warpstary[i], radius, 80, whiteStar, 90);
        } else {
            // Coloured stars gain alpha twice as fast but are drawn at half of it.
            warpstaralpha[i] += 0.1f;
            quadbatch::colour(warpstarrand1[i], warpstarrand2[i], warpstarrand3[i],
                              warpstaralpha[i] / 2 * alphaFactor);
            quadbatch::quad(warpstarx[i], warpstary[i], 100, 80, colourStar, warpstarangle[i]);
        }
    }
    return 0;
}

int updateWarpStars(float) {
    // The counter is only ever incremented here and cleared in resetWarpStars.
    ++warpstarcounter;
    resetDrawState();
    return 0;
}
