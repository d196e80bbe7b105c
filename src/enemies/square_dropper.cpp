/*
 * Drives the line-drawing dropper and the squares it lays. squaredropper::Update steps 5 units
 * along Angle and appends a dropsquare at the new position whenever attacktimer is a multiple of
 * firerate. It then rocks its model and returns 1 once moved reaches distance. A dropsquare has no
 * model: Update only advances two phase counters, which drawGL turns into a breathing additive
 * quad.
 */
#include "enemies/square_dropper.h"

#include <cmath>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "session/quad_batch.h"

namespace {

constexpr float kSquareDropperStep = 5;
constexpr int kSquareDropperPhaseStep = 6;
constexpr float kSquareDropperRock = 10;  // degrees of the dropper's rocking pitch
constexpr float kDropperBox = 20;
constexpr float kSquareBox = 10;
const ModelLook kDropperLook = {.mesh = &newsquaredroppermesh, .scale = {12, 12, 12}, .texture = &metaltex2tex};

// The square's quad: white (the colour saturates) at alpha 0.6, in front of the models.
constexpr float kSquareR = 150, kSquareG = 150, kSquareB = 255, kSquareAlpha = 0.6f;
constexpr float kSquareZ = 50;
constexpr float kBreathMid = 2.5f, kSquareDropperBreath = 0.5f;
constexpr float kHalfDiagonalPerScale = 5;
const quadbatch::QuadUV kSquareCell = quadbatch::cellUV(0.8f, 0.6f, 0.2f, 0.2f);

}  // namespace

std::shared_ptr<squaredropper> squaredropper::Create(float x, float y, const std::string&, float distance,
                                                     float angle, float rate) {
    auto d = std::make_shared<squaredropper>();
    d->x = x;
    d->y = y;
    d->distance = distance;
    d->Angle = angle;
    d->firerate = rate;
    d->collrect = rect{0, 0, 0, 0};
    d->value = 500;
    d->energy = 50;
    d->canNudge = 0;
    return d;
}

int squaredropper::Update(player&, EnemyList& enemylist, float, RescuableList&) {
    attacktimer += 1;
    // Moved grows as an int by exactly 5 a tick.
    moved += static_cast<int>(kSquareDropperStep);
    radius = kSquareDropperStep;
    x += sinDeg(Angle) * kSquareDropperStep;
    y += cosDeg(Angle) * kSquareDropperStep;
    // fmod lets a fractional firerate fire, e.g. 2.5 fires every 5 ticks. At firerate 4, squares
    // land on ticks 4, 8, 12 and so on, which is every 20 units.
    if (firerate > 0 && std::fmod(static_cast<float>(attacktimer), firerate) == 0)
        enemylist.addLast(dropsquare::Create(x, y, "", 0, 0, 0));
    orbit += kSquareDropperPhaseStep;
    if (entity != nullptr) {
        // Orbit grows by 6 a tick, so the pitch rocks between -10 and 10 degrees once every 60
        // ticks; the roll stays fixed at Angle - 90.
        RotateEntity(entity, kSquareDropperRock * sinDeg(static_cast<float>(orbit)), 0, Angle - 90);
        PositionEntity(entity, x, -y, 0);
    }
    collrect = centredBox(x, y, kDropperBox);
    // The run ends on the first tick where moved reaches distance, e.g. a distance of 100 takes 20
    // ticks.
    return static_cast<float>(moved) >= distance ? 1 : 0;
}

int squaredropper::createEnt() {
    entity = buildModel(kDropperLook, x, y);
    if (entity != nullptr) RotateEntity(entity, 0, 0, Angle - 90);
    return 0;
}

std::shared_ptr<dropsquare> dropsquare::Create(float x, float y, const std::string&, float, float, float) {
    auto s = std::make_shared<dropsquare>();
    s->x = x;
    s->y = y;
    s->isbullet = 1;
    s->collrect = rect{0, 0, 0, 0};
    s->value = 10;
    s->energy = 1;
    s->canNudge = 0;
    s->nomissiles = 1;
    return s;
}

int dropsquare::Update(player&, EnemyList&, float, RescuableList&) {
    Angle += kSquareDropperPhaseStep;
    orbit += kSquareDropperPhaseStep;
    collrect = centredBox(x, y, kSquareBox);
    return 0;
}

int dropsquare::createEnt() { return 0; }

int dropsquare::getEntity() { return 1; }

float dropsquare::getentityx() { return x; }

float dropsquare::getentityy() { return -y; }

int dropsquare::drawGL() {
    // For example, Angle 90 gives scale 3 and so a half diagonal of 15.
    scale = kBreathMid + kSquareDropperBreath * sinDeg(Angle);
    quadbatch::colour(kSquareR, kSquareG, kSquareB, kSquareAlpha);
    // Orbit and Angle both step by 6, so orbit - Angle keeps its starting difference and the quad
    // does not turn.
    quadbatch::quad(x, -y, kHalfDiagonalPerScale * scale, kSquareZ, kSquareCell, static_cast<float>(orbit) - Angle);
    return 0;
}
