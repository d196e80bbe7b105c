/*
 * Builds and steps the two lane enemies. Both start from makeLane with the same 5-energy,
 * un-nudged setup. Each tick Update moves the arena position, adds to the progress count in moved
 * and sets the 20 x 20 box on the un-bobbed (x, y), returning 1 at 1200, while the model is drawn
 * at a bobbed height. addeffects trails laneGlow sparks, and the spinner's cross takes its timing
 * from one of the two kCrossFire rows.
 */
#include "enemies/lane_enemies.h"

#include <array>
#include <initializer_list>
#include <memory>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemybullet.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"

namespace {

const ModelLook kPaddleLook = {.mesh = &newpaddleswitch2mesh, .scale = {12, 12, 12}, .texture = &metaltex2tex, .fx = 1};
const ModelLook kLaneEnemiesSpinnerLook = {.mesh = &new6cspinnermesh, .scale = {25, 25, 25}, .texture = &metaltex2tex, .fx = 1};

constexpr float kLaneEnemiesBox = 20;
constexpr int kLeavesAt = 1200;
constexpr float kPaddleBob = 15;
constexpr float kPaddleRadius = 2.5f;
constexpr float kPaddleStopDivisor = 2.5f;
constexpr float kSpinnerCreep = 2;
constexpr int kSpinnerStandsFor = 360;
constexpr float kSpinnerBob = 10;

// The spinner's cross: every `every` ticks while standing, four balls at `speed`; the cross
// turns by `turn` degrees every tick. The normal row, then the practice row.
struct CrossFire {
    int every;
    float speed;
    int turn;
};
// Normal row: a cross every 10 ticks while it turns 3 a tick, so successive volleys stand 30
// degrees apart. Practice row: every 5 ticks, turning 8, so volleys stand 40 degrees apart.
constexpr std::array<CrossFire, 2> kCrossFire = {{{10, 3, 3}, {5, 6, 8}}};

// The green glow both lane enemies trail: at world (wx, wy), a random whole angle, slowing.
void laneGlow(GlShrapList& glshriplist, float wx, float wy) {
    auto glow = glshrap::Create(wx, wy, static_cast<float>(platform::Rand(0, 359)), 0, 255, 0, 0.8f, 0.1f, 0, 0);
    glow->speedmod = 0.05f;
    glshriplist.addLast(glow);
}

// What both set when made: at (x, y) with their travel and heading, a 5-energy target the
// separation push leaves alone.
template <class Lane>
std::shared_ptr<Lane> makeLane(float x, float y, float distance, float angle, float rate, int value) {
    auto l = std::make_shared<Lane>();
    l->x = x;
    l->y = y;
    l->distance = distance;
    l->Angle = angle;
    l->firerate = rate;
    l->collrect = rect{0, 0, 0, 0};
    l->value = value;
    l->energy = 5;
    l->canNudge = 0;
    return l;
}

}  // namespace

std::shared_ptr<paddle> paddle::Create(float x, float y, const std::string&, float distance, float angle, float rate) {
    return makeLane<paddle>(x, y, distance, angle, rate, 50);
}

int paddle::Update(player&, EnemyList&, float, RescuableList&) {
    attacktimer += 1;
    // moved is a whole number, so adding 2.5 and truncating gains 2 a tick; the vertical branch
    // below adds 1 more.
    moved = static_cast<int>(static_cast<float>(moved) + xspd);
    radius = kPaddleRadius;
    // yvel builds by yvmod each tick until Stop, then drains by the same step and clamps at 0.
    // Example: distance 100 with Angle 0 moves 3 a tick, so moved reaches 40 (100 / 2.5) on tick
    // 14 with yvel at 2.1, and braking brings yvel back to 0 over roughly 14 more ticks.
    if (Stop == 0) {
        yvel += yvmod;
    } else {
        yvel -= yvmod;
        if (yvel < 0) yvel = 0;
    }
    x -= xspd2;
    if (Angle == 0) {
        y += yvel;
        moved += 1;
    } else if (Angle == 180) {
        y -= yvel;
        moved += 1;
    }
    if (static_cast<float>(moved) >= distance / kPaddleStopDivisor) Stop = 1;
    orbit += 6;
    if (entity != nullptr) {
        // The drawn height adds a 15-unit bob, but the box below stays on the un-bobbed y.
        RotateEntity(entity, 0, 2 * static_cast<float>(orbit), 20 * sinDeg(static_cast<float>(orbit / 2)));
        PositionEntity(entity, x, -(y + kPaddleBob * sinDeg(static_cast<float>(orbit))), 0);
    }
    collrect = centredBox(x, y, kLaneEnemiesBox);
    // With vertical travel (3 a tick) the paddle leaves after 400 ticks, 2200 units further left;
    // with any other Angle (2 a tick) it leaves after 600.
    return moved >= kLeavesAt ? 1 : 0;
}

int paddle::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // Uses the same bobbed world height as the model, so the glow follows the drawn paddle.
    laneGlow(glshriplist, x, -(y + kPaddleBob * sinDeg(static_cast<float>(orbit))));
    return 0;
}

int paddle::createEnt() {
    entity = buildModel(kPaddleLook, x, y);
    // Angle 0 turns the model by -90, and Angle 180 by 90.
    if (entity != nullptr) RotateEntity(entity, 0, 0, Angle - 90);
    return 0;
}

std::shared_ptr<l6cspinner> l6cspinner::Create(float x, float y, const std::string&, float distance, float angle,
                                               float rate) {
    return makeLane<l6cspinner>(x, y, distance, angle, rate, 600);
}

int l6cspinner::Update(player&, EnemyList& enemylist, float, RescuableList&) {
    attacktimer += 1;
    if (Stop == 0) {
        x -= kSpinnerCreep;
        moved += kSpinnerCreep;
    } else {
        stoptime += 1;
    }
    // Exact equality: a travel the steps of 2 never land on never stops the spinner.
    if (moved == distance) Stop = 1;
    // stoptime is never reset, so once it passes 360 this clears Stop on every later tick.
    if (stoptime > kSpinnerStandsFor) Stop = 0;
    Angle += 1;
    // Angle only drives this 10-unit bob; the shots and the box use the un-bobbed y.
    y2 = y + kSpinnerBob * sinDeg(Angle);
    const CrossFire& fire = kCrossFire[practice == 1 ? 1 : 0];
    if (Stop == 1 && attacktimer % fire.every == 0) {
        const auto o = static_cast<float>(orbit);
        // Four headings 90 degrees apart, offset 45 from orbit, all leaving from the un-bobbed
        // centre.
        for (float heading : {o + 45, o + 315, o + 225, o + 135}) {
            auto ball = enemybullet::Create(x, y, "ball", fire.speed, heading, 20);
            ball->radius = 30;
            ball->bl = 0;
            ball->rd = 1;
            enemylist.addLast(ball);
        }
    }
    // orbit turns every tick, whether standing or not, and the model is rotated by the same value.
    orbit -= fire.turn;
    if (entity != nullptr) {
        RotateEntity(entity, 0, 0, static_cast<float>(orbit));
        PositionEntity(entity, x, -y2, 0);
    }
    collrect = centredBox(x, y, kLaneEnemiesBox);
    return moved >= kLeavesAt ? 1 : 0;
}

int l6cspinner::addeffects(ShrapList&, GlShrapList& glshriplist) {
    // The glow sits at the un-bobbed position, not at the drawn y2.
    if (attacktimer % 2 == 0) laneGlow(glshriplist, x, -y);
    return 0;
}

int l6cspinner::createEnt() {
    entity = buildModel(kLaneEnemiesSpinnerLook, x, y);
    return 0;
}
