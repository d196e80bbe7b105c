/*
 * Drives the winged core. Update lowers the circle's centre ypos to 500, waits 120 ticks, then
 * advances attacktimer each tick and passes attack the aim at the ship. attack picks the volley
 * from attackpattern and the 400-tick attacktimer. Every shot goes through fire, which puts the
 * bullet in the enemy list and hands it back so its life or turn can be set. The heart model, its
 * flash and the crown are posed every tick, and addeffects adds sparks during three of the
 * patterns.
 */
#include "enemies/boss15c.h"

#include <array>

#include "app/degree_trig.h"
#include "app/geometry.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "enemies/heart_boss.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/player.h"

using platform::Rand;

namespace {

constexpr float kBoss15cCentreX = 5000;
constexpr float kBoss15cHoverY = 500;
constexpr float kBoss15cDescentStep = 2;
constexpr int kBoss15cWaitTicks = 120;
constexpr int kBoss15cPatternLength = 400;
constexpr float kBoss15cRadius = 50;
constexpr float kBoss15cEnergy = 750;
constexpr int kBoss15cValue = 50000;
constexpr float kBoss15cHeartRaise = 10;
constexpr std::array<float, 3> kBoss15cPink = {255, 33, 221};
constexpr HeartBeat kCoreBeat = {40, 10, 45, true, 0, false};

// The shot every pattern fires, under a short name in a namespace of the file's own: the
// library compiles in unity batches. attack names it with a using-declaration.
namespace boss15c_shots {

// Returns the shot so a caller can set life or anglemod on a bullet that is already in the list.
std::shared_ptr<enemybullet> fire(EnemyList& enemylist, float x, float y, const char* look, float speed, float angle,
                                  float start) {
    auto shot = enemybullet::Create(x, y, look, speed, angle, start);
    shot->thedist = 0;
    enemylist.addLast(shot);
    return shot;
}

}  // namespace boss15c_shots

// Pattern 2's swinging spray: base heading and turn; the last one leaves from (5000, 500).
struct SprayRow {
    float base, anglemod;
    bool fixedPoint;
};
// The first four rows get anglemod +0.8 and the last four -0.8, so the two halves of each volley
// curl opposite ways; with no swing their bases span 320 through 0 and 165 to 225.
constexpr std::array<SprayRow, 8> kSpray = {{{330, 0.8f, false},
                                             {320, 0.8f, false},
                                             {340, 0.8f, false},
                                             {0, 0.8f, false},
                                             {165, -0.8f, false},
                                             {185, -0.8f, false},
                                             {205, -0.8f, false},
                                             {225, -0.8f, true}}};

}  // namespace

std::shared_ptr<boss15c> boss15c::Create(float x, float y, const std::string&, float speed, float angle, float) {
    auto b = std::make_shared<boss15c>();
    // orbit is drawn once here and then feeds both the heart's pose and the crown's turn each
    // Update.
    b->orbit = Rand(0, 359);
    b->speed = speed;
    b->Angle = angle;
    b->x = x;
    b->y = y;
    b->energy = kBoss15cEnergy;
    b->value = kBoss15cValue;
    b->radius = kBoss15cRadius;
    b->radius2 = kBoss15cRadius;
    b->canHitTraps = 1;
    b->isbigheart = 1;
    b->sendEnemyTexture = 1;
    // The box stays empty until the first Update places it round the heart.
    b->collrect = rect{0, 0, 0, 0};
    return b;
}

int boss15c::createEnt() {
    // The heart is built only when its template mesh is loaded; the crown is built either way.
    if (bigheartmesh != nullptr) {
        entity = CopyMesh(bigheartmesh);
        ScaleEntity(entity, 40, 40, 40);
        PositionEntity(entity, x, -y, 0);
        EntityShininess(entity, 1);
        EntityColor(entity, kBoss15cPink[0], kBoss15cPink[1], kBoss15cPink[2]);
    }
    crown.build(x, y, true);
    return 0;
}

int boss15c::Update(player& p1, EnemyList& enemylist, float, RescuableList&) {
    // ypos starts at 0 and climbs 2 a tick, so startstuff turns 1 on the 250th update. The second
    // check lets the step that reaches exactly 500 end the descent in that same update.
    if (startstuff == 0) {
        if (ypos < kBoss15cHoverY) ypos += kBoss15cDescentStep;
        if (ypos >= kBoss15cHoverY) startstuff = 1;
    }
    // Called every update, so the circle's centre follows ypos down as it descends.
    circleHeart(*this, kBoss15cCentreX, ypos, radius2);
    if (startstuff == 1) {
        begintimer += 1;
        // attackpattern is set only from 0, so once the patterns cycle, begintimer keeps counting
        // without resetting them.
        if (begintimer >= kBoss15cWaitTicks) {
            beginattack = 1;
            if (attackpattern == 0) attackpattern = 1;
        }
    }
    if (startstuff == 1 && beginattack == 1) crown.stepWings();
    poseHeart(entity, x, y - kBoss15cHeartRaise, 0, orbit, kCoreBeat);
    showHeartFlash(entity, flash, kBoss15cPink);
    crown.place(x, y, 0, static_cast<float>(orbit));
    collrect = rect{x - 30, y - 30, 60, 50};
    // time counts from creation, unlike attacktimer. Pattern 3, pattern 4's aimed pair and the
    // spark swing all key on time.
    time += 1;
    if (beginattack == 1) {
        attacktimer += 1;
        // The tick that reaches 400 resets the timer before attack runs, so the new pattern sees t
        // = 0 and fires its opening volley at once.
        if (attacktimer == kBoss15cPatternLength) {
            attackpattern += 1;
            attacktimer = 0;
        }
    }
    // The ship's y is passed negated. Before the first pattern, attackpattern 0 falls to default
    // and nothing fires.
    attack(enemylist, angleBetween(x, y, p1.x, -p1.y) - 90);
    return 0;
}

void boss15c::attack(EnemyList& enemylist, float aim) {
    using boss15c_shots::fire;
    const int t = attacktimer;
    const auto T = static_cast<float>(time);
    switch (attackpattern) {
        case 1:
            if (t % 4 == 0) {
                // The fan centre swings around 90. With the sine at 0, the four balls head 22.5,
                // 67.5, 112.5 and 157.5, 45 degrees apart.
                const float a = 90 + 30 * sinDeg(8 * T);
                for (const float off : {-67.5f, -22.5f, 22.5f, 67.5f}) fire(enemylist, x, y, "ball", 4, a + off, 20);
            }
            break;
        case 2:
            // t = 0, 6, ..., 294 gives 50 volleys of eight, and the pattern rests for its last 100
            // ticks.
            if (t % 6 == 0 && t < 300) {
                const float swing = 30 * sinDeg(2 * T);
                for (const SprayRow& row : kSpray) {
                    auto shot = row.fixedPoint ? fire(enemylist, kBoss15cCentreX, kBoss15cHoverY, "", 4, row.base + swing, 20)
                                               : fire(enemylist, x, y + 10, "", 4, row.base + swing, 20);
                    shot->life = 600;
                    shot->anglemod = row.anglemod;
                }
            }
            break;
        case 3:
            // Keyed on time rather than t, so the aimed triple keeps its phase across pattern
            // changes; Rand(-2, 2) jitters each heading.
            if (time % 4 == 0)
                for (const float off : {0.0f, 45.0f, -45.0f})
                    fire(enemylist, x, y, "", 4, aim + off + static_cast<float>(Rand(-2, 2)), 50);
            break;
        case 4:
            // Every 30 ticks the ring changes side. Side 1 puts 36 balls 75 out round (4800, 400),
            // all heading 90 with anglemod -0.68 (-0.85 x 0.8); side 0 uses (5200, 400) and +0.68.
            if (t % 30 == 0) {
                side = 1 - side;
                const float cx = side == 1 ? 4800.0f : 5200.0f;
                const float curl = side == 1 ? -0.85f : 0.85f;
                for (int i = 0; i < 36; ++i) {
                    const float a = 10 * static_cast<float>(i);
                    fire(enemylist, cx + 75 * sinDeg(a), 400 + 75 * cosDeg(a), "ball", 7, 90, 20)->anglemod =
                        curl * 0.8f;
                }
            }
            if (time % 4 == 0)
                for (const float off : {5.0f, -5.0f})
                    fire(enemylist, x, y, "", 4, aim + off + static_cast<float>(Rand(-2, 2)), 50);
            break;
        case 5:
            // Fires at t = 0, 60, ..., 300, six bursts on alternating sides. Each burst is 36
            // headings 10 degrees apart at four speeds, 144 bullets from (cx, 500).
            if (t < 320 && t % 60 == 0) {
                side = 1 - side;
                const float cx = side == 1 ? 4800.0f : 5200.0f;
                for (int i = 0; i < 36; ++i)
                    for (const float s : {3.0f, 4.0f, 5.0f, 6.0f}) fire(enemylist, cx, 500, "", s, 10 * static_cast<float>(i), 20);
            }
            break;
        // Patterns 6 and 7 share this spinning cross, so it lasts 800 ticks.
        case 6:
        case 7:
            if (t % 2 == 0) {
                const float s = 360 * sinDeg(T);
                for (const float off : {0.0f, 90.0f, 180.0f, 270.0f}) fire(enemylist, x, y + 10, "ball", 5, s + off, 20);
            }
            break;
        case 8:
            // shooting8 is 1 on entry, so t = 0 turns it off and the 18-shot fans fall in t 50-99,
            // 150-199, 250-299 and 350-399. The eight toggles in each pass return it to its entry
            // value.
            if (t % 50 == 0) shooting8 = 1 - shooting8;
            if (shooting8 == 1 && t % 10 == 0)
                for (int i = 0; i < 18; ++i)
                    fire(enemylist, x, y + 10, "", 7,
                         10 + 8 * static_cast<float>(i) + 33 * sinDeg(0.15f * static_cast<float>(t)), 20);
            break;
        case 9:
            // This only restarts the cycle. attacktimer was just reset to 0, so this update fires
            // nothing and pattern 1 resumes at t = 1.
            attackpattern = 1;
            break;
        default:
            break;
    }
}

int boss15c::damage(float amount, ShrapList&, EnemyList&, GlShrapList&) {
    energy -= amount;
    flash = 1;
    // Returns 1 once energy is at or below 0; flash is left for showHeartFlash in the next Update.
    return energy <= 0 ? 1 : 0;
}

int boss15c::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList& glshriplist) {
    heartBlast(explosionlist, glshriplist, x, y, 100);
    return 0;
}

// Two lethal sparks every other tick during patterns 1, 4 and 8.
int boss15c::addeffects(ShrapList&, GlShrapList& glshriplist) {
    if (attackpattern != 1 && attackpattern != 4 && attackpattern != 8) return 0;
    if (time % 2 != 0) return 0;
    const auto T = static_cast<float>(time);
    // The two headings always add to 180, so the sparks mirror each other about 90 as time swings
    // them by up to 60 degrees.
    for (const float angle : {30 + 60 * sinDeg(T), 150 + 60 * sinDeg(-T)}) {
        auto spark = glshrap::Create(x, -y + 10, angle, 1, 1, 1, 20, 8, 0, 0);
        spark->checkcol = 1;
        spark->speedmod = 0;
        spark->Alpha *= 4;
        spark->rotating = 1;
        spark->shrink = 1;
        glshriplist.addLast(spark);
    }
    return 0;
}

int boss15c::gettex(const std::shared_ptr<TTexture>& tex) {
    crown.showEnvironment(tex);
    return 0;
}

int boss15c::Free() {
    // The base is freed first, then the crown's own models.
    enemybase::Free();
    crown.free();
    return 0;
}
