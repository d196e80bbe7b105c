#pragma once
// particle: a mote of two concentric glow quads (white inside, red or blue outside) that
// spirals in towards its centre while it fades in, then out. The session's
// `spawnparticlelist` and each spawn marker's `partlist` hold them; update runs once per drawn
// frame inside the additive quad batch. Positions are world coordinates.
#include <memory>

class particle {
public:
    float x = 0, y = 0;
    float angle = 0;   // degrees around the centre
    float radius = 0;  // distance from the centre
    float oldx = 0, oldy = 0;  // the centre
    float Alpha = 0;
    float rot = 0;
    float size = 0, size2 = 0;  // radius factors of the inner and outer quad
    int fade = 0;    // 1 once full alpha was reached
    float dir = 0;   // +1 or -1
    int col = 0;     // 0: red outer quad, else blue

    // (x, y) is an arena point; the centre is kept in world orientation (x, -y).
    static std::shared_ptr<particle> Create(float x, float y, float angle, float radius, int size, int col);
    // One drawn frame; 1 when the mote is finished (its 45th update).
    int update();
};
