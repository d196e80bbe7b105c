#include "enemies/laser_beams.h"

#include <initializer_list>

#include "app/glow_lines.h"
#include "engine3d/commands.h"
#include "platform/draw2d_state.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/effects/line_state.h"

namespace {

constexpr float kHeadStep = 7;

// What both beams set when made: at (x, y), worth 10, no energy, an enemy bullet that shots
// pass through and the separation push leaves alone.
template <class Beam>
std::shared_ptr<Beam> makeBeam(float x, float y) {
    auto b = std::make_shared<Beam>();
    b->x = x;
    b->y = y;
    b->value = 10;
    b->energy = 0;
    b->isbullet = 1;
    b->collrect = rect{0, 0, 0, 0};
    b->canNudge = 0;
    b->bulletinv = 1;
    return b;
}

// The end markers: `entity` a cube scaled 10 at the head, `e` a cube at the tail, both hidden.
void makeEndMarkers(enemybase& b, float tailX, float tailY) {
    b.entity = CreateCube();
    ScaleEntity(b.entity, 10, 10, 10);
    PositionEntity(b.entity, b.x, -b.y, 0);
    b.e = CreateCube();
    PositionEntity(b.e, tailX, -tailY, 0);
    HideEntity(b.entity);
    HideEntity(b.e);
}

// A straight piece of glow from depth 50 at its first point to depth 80 at its second, in world
// units.
struct BeamLine {
    float x1, y1, x2, y2;
};

// One pass of a beam's glow: GL colour (0..255 channels saturate) and line width, then its lines.
void drawBeamPass(float r, float g, float b, float a, float width, std::initializer_list<BeamLine> lines) {
    setLineColour(r, g, b, a);
    platform::setLineWidth(width);
    for (const BeamLine& l : lines) drawGlowLine(l.x1, l.y1, 50, l.x2, l.y2, 80);
}

// A red spark at world (x, y) with a random whole angle 0..359.
std::shared_ptr<glshrap> redSpark(float x, float y, float scale, float speed) {
    const float angle = static_cast<float>(platform::Rand(0, 359));
    return glshrap::Create(x, y, angle, 255, 0, 0, scale, speed, 0, 0);
}

}  // namespace

std::shared_ptr<lasercannonbullet> lasercannonbullet::Create(float x, float y, const std::string&, float, float,
                                                             float) {
    auto b = makeBeam<lasercannonbullet>(x, y);
    b->x2 = x;
    return b;
}

int lasercannonbullet::Update(player&, EnemyList&, float, RescuableList&) {
    time += 1;
    x -= kHeadStep;
    dist += kHeadStep;
    x2 -= dist > 400 ? kHeadStep : 3;
    if (entity != nullptr) PositionEntity(entity, x, -y, 0);
    if (e != nullptr) PositionEntity(e, x2, -y, 0);
    const float halfHeight = btype == 1 ? 2 : 20;
    collrect = rect{x, y - halfHeight, x2 - x, 2 * halfHeight};
    return dist > 1500 ? 1 : 0;
}

int lasercannonbullet::checkcollisions(const rect&) { return 0; }

int lasercannonbullet::damage(float, ShrapList&, EnemyList&, GlShrapList&) { return 0; }

int lasercannonbullet::addeffects(ShrapList&, GlShrapList& glshriplist) {
    if (time % 4 != 0) return 0;
    const bool thin = btype == 1;
    const float ends[] = {x, x2};
    for (int i = 0; i < (thin ? 1 : 2); ++i) {
        auto spark = redSpark(ends[i], -y, thin ? 2.5f : 5.5f, 2);
        spark->moving = 0;
        glshriplist.addLast(spark);
    }
    return 0;
}

int lasercannonbullet::createEnt() {
    makeEndMarkers(*this, x, y);
    return 0;
}

int lasercannonbullet::drawlines(ShrapList&) {
    const float wy = -y;
    if (btype == 1) {
        drawBeamPass(255, 0, 0, 0.6f, 6, {{x, wy, x2, wy}});
        drawBeamPass(255, 255, 255, 1, 2, {{x, wy, x2, wy}});
    } else {
        drawBeamPass(255, 0, 0, 0.8f, 10, {{x, wy - 10, x2, wy - 10}, {x, wy + 10, x2, wy + 10}});
        drawBeamPass(255, 255, 255, 1, 10, {{x, wy, x2, wy}});
    }
    return 0;
}

std::shared_ptr<lasercannonbullet2> lasercannonbullet2::Create(float x, float y, const std::string&, float, float,
                                                               float) {
    auto b = makeBeam<lasercannonbullet2>(x, y);
    b->y2 = y;
    return b;
}

int lasercannonbullet2::Update(player&, EnemyList&, float, RescuableList&) {
    time += 1;
    y += kHeadStep;
    dist += kHeadStep;
    if (dist > 300) y2 += kHeadStep;
    if (entity != nullptr) PositionEntity(entity, x, -y, 0);
    if (e != nullptr) PositionEntity(e, x, -y2, 0);
    collrect = rect{x - 3, y2, 6, y - y2};
    return dist > 1200 ? 1 : 0;
}

int lasercannonbullet2::checkcollisions(const rect&) { return 0; }

int lasercannonbullet2::damage(float, ShrapList&, EnemyList&, GlShrapList&) { return 0; }

int lasercannonbullet2::addeffects(ShrapList&, GlShrapList& glshriplist) {
    auto spark = redSpark(x, -y, 2.5f, 0.1f);
    spark->Alpha = 2;
    spark->moving = 0;
    spark->speedmod = 0;
    spark->shrink = 1;
    spark->growmod *= 0.6f;
    glshriplist.addLast(spark);
    return 0;
}

int lasercannonbullet2::createEnt() {
    makeEndMarkers(*this, x, y2);
    return 0;
}

int lasercannonbullet2::drawlines(ShrapList&) {
    drawBeamPass(255, 0, 0, 0.4f, 6, {{x, -y, x, -y2}});
    drawBeamPass(255, 255, 255, 1, 2, {{x, -y, x, -y2}});
    return 0;
}
