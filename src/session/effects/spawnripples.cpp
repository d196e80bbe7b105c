/*
 * Ripple rings at one point. Create zeroes the sizes and sets every alpha to 1.5, and createent
 * makes one sprite for each of the 30 slots. Update starts a new ring every 10 ticks, grows and
 * fades each ring that has started, and reports 1 once ring 19, the last to start, has faded.
 */
#include "session/effects/spawnripples.h"

#include "app/game_textures.h"
#include "engine3d/commands.h"
#include "app/entity_refs.h"

std::shared_ptr<spawnripples> spawnripples::Create(float x, float y) {
    auto s = std::make_shared<spawnripples>();
    s->x = x;
    s->y = y;
    s->size.fill(0);
    s->grow.fill(0);
    s->Alpha.fill(1.5f);
    return s;
}

int spawnripples::createent() {
    for (int i = 0; i < kRings; ++i) {
        TSprite* ring = CreateSprite();
        EntityTexture(ring, exitringtex);
        ScaleSprite(ring, size[i], size[i]);
        PositionEntity(ring, x, y, 1);
        EntityBlend(ring, 3);
        EntityAlpha(ring, 1);
        MeshCullRadius(ring, 200);
        rings[i] = ring;
    }
    return 0;
}

int spawnripples::Update() {
    ++Timer;
    // count stops at 19, so only rings 0 to 19 ever start. Ring 0 starts on tick 1 because
    // grow[count] is set on every update.
    if (Timer % 10 == 0 && count < 19) ++count;
    grow[count] = 1;
    for (int i = 0; i < kRings; ++i) {
        if (grow[i] != 1) continue;
        Alpha[i] -= 0.03f;
        size[i] += 3;
        if (TSprite* ring = rings[i]) {
            ScaleSprite(ring, size[i], size[i]);
            PositionEntity(ring, x, y, 1);
            EntityAlpha(ring, Alpha[i]);
            // The index offset keeps the rings turning out of step with each other.
            RotateSprite(ring, static_cast<float>(i * 10 + Timer));
        }
    }
    // Ring 19 starts on tick 190 and fades from 1.5 at 0.03 per tick, so about 50 ticks later the
    // result becomes 1.
    return Alpha[19] > 0 ? 0 : 1;
}

int spawnripples::Free() {
    for (TSprite*& ring : rings) freeEntityRef(ring);
    return 0;
}
