#pragma once
// glsprite: a glow quad from the particle atlas. Behaviour 1 shoots out from its spawn point
// (a step that grows by the remaining speed each frame), shrinks and fades; after setup it
// spirals into the arena centre (world (800, -600)) instead. Update runs once per drawn frame
// inside the additive quad batch; a result of 1 ends it. World coordinates.
#include <memory>

#include "platform/random.h"

class glsprite {
public:
    int tex = 0;  // kept for the creator; the atlas is bound by the batch
    float x = 0, y = 0, z = 0;
    float angle = 0;
    float life = 1.5f;  // also the alpha
    float rot = platform::Rnd(-2.0f, 2.0f);
    float xscale = 1.0f, yscale = 1.0f;
    int r = 255, g = 255, b = 255;
    float radius = 0;  // behaviour 1: last step; behaviour 2: distance from the centre
    float speed = 0;
    float texoffsetx = 0, texoffsety = 0;
    float texwidth = 0.2f, texheight = 0.2f;
    int radiusthreshold = 0;  // the main quad shows only while radius exceeds it
    float oldx = 0, oldy = 0;
    int behaviour = 1;
    int modifyangle = 0;  // 1 or -1: the heading turns by speed each frame
    int canbudge = 1;     // 1: steady alpha, pushed by the attack blast; 0: flickering alpha
    int isthump = 0;      // 1: tinted, with a large white quad as well
    int thumpcol = 0;     // with isthump: 0 blue, else red

    // xscale = yscale = scale - speed / 3.5.
    static std::shared_ptr<glsprite> Create(float x, float y, int tex, float angle, float speed, float scale,
                                            float texoffsetx, float texoffsety);
    // Makes it a spiralling sprite: random angle and distance 100..800, behaviour 2.
    int setup();
    // One drawn frame; 1 when finished.
    int Update();
};
