#pragma once
// The particles the stage dioramas send into the menu's particle list: the arguments of
// menuparticle::Create in their order, and the two finishes the dioramas use: a star (a
// 0.1 × 0.1 cell of the atlas, turned 90 degrees) and a steady one (constant alpha).
#include "menu/newmenu.h"

struct DioramaParticle {
    float x, y, depth, angle, spin, size, speed, grow, life, angmod, u, v, r, g, b;
};

inline void addDioramaParticle(newmenu& m, const DioramaParticle& p, bool star, bool steady) {
    auto particle = menuparticle::Create(p.x, p.y, p.depth, p.angle, p.spin, p.size, p.speed, p.grow, p.life,
                                         p.angmod, p.u, p.v, p.r, p.g, p.b);
    if (star) {
        particle->texwidth = particle->texheight = 0.1f;
        particle->rotmod = 90;
    }
    if (steady) particle->constantalpha = 1;
    m.particleList.addLast(particle);
}
