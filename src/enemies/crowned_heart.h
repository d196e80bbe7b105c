#pragma once
// The crown of the final stage's two heart bosses (boss15c, caveboss): a top plate and three
// wing plates on each side over the heart, each with a translucent reflective shell. The plates
// are walls (collision type 2): the ship slides along them and the player's shots die on them,
// so the crown shields the heart from above and the sides.
// The wings spin in bursts: once the boss attacks, a closing phase of 100 ticks turns every left
// plate down and every right plate up by 0.1, 0.2 ... 10 degrees a tick (505 degrees, angles
// never wrapped); the following opening phase finds no plate past its limit and rests.
// World coordinates for placing (the boss passes its arena position); degrees.
#include <array>
#include <memory>

class TMesh;
class TTexture;

struct CrownedHeart {
    TMesh* topbit = nullptr;
    TMesh* leftbit1 = nullptr;
    TMesh* leftbit2 = nullptr;
    TMesh* leftbit3 = nullptr;
    TMesh* rightbit1 = nullptr;
    TMesh* rightbit2 = nullptr;
    TMesh* rightbit3 = nullptr;
    TMesh* shinetopbit = nullptr;
    TMesh* shineleftbit1 = nullptr;
    TMesh* shineleftbit2 = nullptr;
    TMesh* shineleftbit3 = nullptr;
    TMesh* shinerightbit1 = nullptr;
    TMesh* shinerightbit2 = nullptr;
    TMesh* shinerightbit3 = nullptr;
    float l1ang = 260, l2ang = 240, l3ang = 220;
    float r1ang = 280, r2ang = 300, r3ang = 320;
    float l1angmax = 260, l2angmax = 240, l3angmax = 220;
    float r1angmax = 280, r2angmax = 300, r3angmax = 320;
    float bladeang = 0;
    int opening = 0;
    int closing = 1;

    // The fourteen entities at world (x, -y, 0): the plates textured brushedtex with collision
    // type 2 (the top plate additive when topAdditive), the shells 0.1 larger with alpha 0.7,
    // each rolled to its starting angle (270 for the top ones).
    void build(float x, float y, bool topAdditive);
    // One tick of the wings (the boss calls it only while it attacks).
    void stepWings();
    // Every plate and shell at world (x, -y, z), the third wing plates 5 further out, tilted by
    // 22 sin(orbit / 4) about y and rolled to its angle.
    void place(float x, float y, float z, float orbit) const;
    // The session's cube map on the seven shells (face 6 while they take it, then 3 again).
    void showEnvironment(const std::shared_ptr<TTexture>& tex) const;
    // Frees every entity that exists.
    void free();

    // The plates with their shells, roll angles and x offsets, for walking them in order
    // (left 1..3, right 1..3, top).
    struct Plate {
        TMesh* const* mesh;
        TMesh* const* shell;
        const float* roll;
        float dx;
    };
    std::array<Plate, 7> plates() const;
};
