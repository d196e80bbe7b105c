// The cave boss's attack: nine patterns, each for one period of 1200 ticks (the first 1199),
// the ninth kept for good. Each also chooses how the orbs move. t is the boss's time, a its
// attack timer, both read after the tick's counters.
#include <array>

#include "app/degree_trig.h"
#include "app/geometry.h"
#include "enemies/caveboss.h"
#include "enemies/enemybullet.h"
#include "enemies/heart_boss.h"

namespace {

constexpr float kFixedY = 350;
constexpr float kCavebossPatternsLeftX = 4825, kCavebossPatternsRightX = 5175, kMiddleX = 5000;

// The shot every pattern fires, under a short name in a namespace of the file's own: the
// library compiles in unity batches. The patterns name it with a using-declaration.
namespace caveboss_patterns {

constexpr float kStart = 20;  // every bullet starts this far out along its angle

std::shared_ptr<enemybullet> fire(EnemyList& enemylist, float x, float y, const char* look, float speed, float angle) {
    auto shot = enemybullet::Create(x, y, look, speed, angle, kStart);
    enemylist.addLast(shot);
    return shot;
}

}  // namespace caveboss_patterns

float aimFrom(float x, float y, float px, float py) { return angleBetween(x, y, px, py) - 90; }

// Pattern 1's fan, by mainpattern: down-left, down, down-right, down.
constexpr std::array<std::array<float, 3>, 4> kFanAngles = {{{135, 120, 105}, {75, 90, 105}, {45, 60, 75}, {75, 90, 105}}};
constexpr std::array<float, 5> kFanSpeeds = {4, 4.25f, 4.5f, 4.75f, 5};

// The curtain streams of patterns 5 and 6 round an orb: offsets from the orb and the swing.
struct CurtainStream {
    float dxAmp;   // x offset = dxAmp sin(dxFreq t)
    float dxFreq;
    float dy;
    const char* look;
    bool centre;   // the orb's centre stream
};
constexpr std::array<CurtainStream, 5> kCurtain = {{{0, 0, 0, "ball", true},
                                                    {-15, 2, -30, "ball", false},
                                                    {15, 2, -30, "ball", false},
                                                    {-30, 4, -50, "", false},
                                                    {30, 4, -50, "", false}}};

}  // namespace

void caveboss::attack(EnemyList& enemylist, float px, float py) {
    switch (attackpattern) {
        case 0: return;
        case 1: orbaction = 0; patternOne(enemylist); return;
        case 2: orbaction = 2; patternTwo(enemylist); return;
        case 3: orbaction = 0; patternThree(enemylist); return;
        case 4: orbaction = 0; patternFour(enemylist); return;
        case 5: orbaction = 0; patternFive(enemylist); return;
        case 6: orbaction = 1; patternSix(enemylist); return;
        case 7: orbaction = 0; patternSeven(enemylist); return;
        case 8: orbaction = 0; patternEight(enemylist, px, py); return;
        default: orbaction = 0; patternNine(enemylist, px, py); return;
    }
}

// Orb bursts (ten ticks on, ten off) after 300 ticks, and a fan every 30 ticks of t.
void caveboss::patternOne(EnemyList& enemylist) {
    using caveboss_patterns::fire;
    const auto t = static_cast<float>(time);
    if (attacktimer > 300) {
        if (missbulletcount < 10) {
            for (int k = 0; k < 2; ++k) {
                const float turn = k == 0 ? 0.25f * t : -0.25f * t;
                for (int q = 0; q < 4; ++q)
                    fire(enemylist, orbx[static_cast<std::size_t>(k)], orby[static_cast<std::size_t>(k)], "ring", 4,
                         turn + 90 * static_cast<float>(q));
            }
        }
        missbulletcount += 1;
        if (missbulletcount == 20) missbulletcount = 0;
    }
    if (time % 30 == 0) {
        for (const float angle : kFanAngles[static_cast<std::size_t>(mainpattern)])
            for (const float s : kFanSpeeds) fire(enemylist, x, y, "ball", s, angle);
        mainpattern = (mainpattern + 1) % 4;
    }
}

// The orbs circle: a 12-ball ring from orb 0, four turning pairs from orb 1.
void caveboss::patternTwo(EnemyList& enemylist) {
    using caveboss_patterns::fire;
    if (attacktimer >= 1100) return;
    const auto t = static_cast<float>(time);
    if (time % 4 == 0)
        for (int i = 0; i < 12; ++i) fire(enemylist, orbx[0], orby[0], "ball", 3, 30 * static_cast<float>(i));
    if (time % 10 == 0)
        for (const float angle : {t - 5, t + 5, 85 - t, 95 - t, t + 175, t + 185, 265 - t, 275 - t})
            fire(enemylist, orbx[1], orby[1], "", 4, angle);
}

// A turning circle of slowly accelerating bullets round the boss; orb rings in turn.
void caveboss::patternThree(EnemyList& enemylist) {
    using caveboss_patterns::fire;
    const auto t = static_cast<float>(time);
    if (attacktimer < 900 && time % 4 == 0) {
        for (int i = 0; i <= 30; ++i) {
            const float fi = 12 * static_cast<float>(i);
            const float around = 2 * t + 90 - fi;
            fire(enemylist, x + 100 * sinDeg(around), y + 100 * cosDeg(around), "", 0.05f, fi)->doaccell = 1;
        }
    }
    if (time % 90 == 0) {
        const auto k = static_cast<std::size_t>(orbshoot);
        for (int i = 0; i < 18; ++i) fire(enemylist, orbx[k], orby[k], "ball", 4, 20 * static_cast<float>(i));
        orbshoot = 1 - orbshoot;
    }
}

// Orb rings in turn and two counter-turning fans from the boss.
void caveboss::patternFour(EnemyList& enemylist) {
    using caveboss_patterns::fire;
    if (attacktimer >= 1100) return;
    if (time % 90 == 0) {
        const auto k = static_cast<std::size_t>(orbshoot);
        for (int i = 0; i < 36; ++i) fire(enemylist, orbx[k], orby[k], "ball", 3, 10 * static_cast<float>(i));
        orbshoot = 1 - orbshoot;
    }
    if (time % 2 == 0) fireCounterTurningFans(enemylist, x, y, "ring", 4, 3.9f, attacktimer);
}

// Falling curtains from both orbs that survive the death clearing, and mirrored fans of four.
void caveboss::patternFive(EnemyList& enemylist) {
    using caveboss_patterns::fire;
    if (attacktimer >= 1100) return;
    const auto t = static_cast<float>(time);
    if (attacktimer % 2 == 0) {
        for (int k = 0; k < 2; ++k) {
            const auto ki = static_cast<std::size_t>(k);
            const float swing = k == 0 ? 90 + 15 * sinDeg(t) : 90 + 15 * sinDeg(-t);
            const float centreSwing = k == 0 ? swing : 90 + 10 * sinDeg(-t);
            for (const CurtainStream& s : kCurtain) {
                auto shot = fire(enemylist, orbx[ki] + s.dxAmp * sinDeg(s.dxFreq * t), orby[ki] + s.dy, s.look, 6,
                                 s.centre ? centreSwing : swing);
                shot->clearable = 0;
                if (s.centre) shot->gr = 0;
                if (s.centre || s.look[0] == '\0') shot->bl = 0;
            }
        }
    }
    if (attacktimer % 8 == 0) {
        const float w = 90 + 45 * sinDeg(3 * t);
        for (int i = 0; i < 4; ++i) {
            const float step = 45 * static_cast<float>(i);
            fire(enemylist, kMiddleX, kFixedY, "ball", 3, w - 67.5f + step);
            fire(enemylist, kMiddleX, kFixedY, "ball", 3, 180 - w - 67.5f + step);
        }
    }
}

// The orbs swap sides and fire only while they rest.
void caveboss::patternSix(EnemyList& enemylist) {
    using caveboss_patterns::fire;
    const auto t = static_cast<float>(time);
    if (attacktimer == 2) dotargets1 = 1;
    if (orbpausetime > 60 && time % 4 == 0)
        fireCounterTurningFans(enemylist, orbx[0], orby[0], "ring", 5, 9.9f, attacktimer);
    if (orbpausetime > 20 && orbpausetime < 100 && time % 2 == 0) {
        for (const CurtainStream& s : kCurtain)
            fire(enemylist, orbx[1] + s.dxAmp * sinDeg(s.dxFreq * t), orby[1] + s.dy, "", 16,
                 s.centre ? 90 + 10 * sinDeg(-t) : 90 + 15 * sinDeg(-t));
    }
}

// Sweeping lines from one orb, then after a pause from the other the other way; rings of 36.
void caveboss::patternSeven(EnemyList& enemylist) {
    using caveboss_patterns::fire;
    if (attacktimer >= 1100) return;
    const auto t = static_cast<float>(time);
    if (pausepattern <= 0 && time % 2 == 0) {
        const auto k = static_cast<std::size_t>(orbshoot);
        const auto count = static_cast<float>(patterncount);
        const float angle = pattern1 == 1 ? 225 - 10 * count : 315 + 10 * count;
        for (int i = 0; i <= 10; ++i) fire(enemylist, orbx[k], orby[k], "", 1.2f + 0.5f * static_cast<float>(i), angle);
        patterncount += 1;
    }
    pausepattern -= 1;
    if (patterncount >= 20) {
        patterncount = 0;
        pausepattern = 120;
        pattern1 = 1 - pattern1;
        orbshoot = 1 - orbshoot;
    }
    if (time > 300 && time % 60 == 0)
        for (int i = 0; i < 36; ++i) fire(enemylist, x, y, "ball", 4, t + 10 * static_cast<float>(i));
}

// Twin fountains at the sides, rings of 36 and a diamond of four at the ship.
void caveboss::patternEight(EnemyList& enemylist, float px, float py) {
    using caveboss_patterns::fire;
    const auto t = static_cast<float>(time);
    if (time % 4 == 0) {
        for (int i = 0; i <= 25; ++i) {
            const float angle = 10 * sinDeg(t / 2) + 14.4f * static_cast<float>(i);
            fire(enemylist, kCavebossPatternsLeftX, kFixedY, "ring", 6, angle);
            fire(enemylist, kCavebossPatternsRightX, kFixedY, "ring", 6, angle);
        }
    }
    if (time % 60 == 0)
        for (int i = 0; i < 36; ++i) fire(enemylist, x, y, "ball", 4, 0.7f * t + 10 * static_cast<float>(i));
    if (time % 90 == 0) {
        const float aim = aimFrom(x, y, px, py);
        for (const auto& [dx, dy] : {std::pair{0.0f, 0.0f}, {-20.0f, -30.0f}, {20.0f, -30.0f}, {0.0f, -60.0f}})
            fire(enemylist, x + dx, y + dy, "ball", 5, aim);
    }
}

// The last stand: a turning ring of 36 every 4 ticks and an aimed ring bullet from each orb.
void caveboss::patternNine(EnemyList& enemylist, float px, float py) {
    using caveboss_patterns::fire;
    if (time % 4 != 0) return;
    const auto t = static_cast<float>(time);
    for (int i = 0; i < 36; ++i) fire(enemylist, x, y, "ball", 4, t + 10 * static_cast<float>(i));
    for (std::size_t k = 0; k < 2; ++k) fire(enemylist, orbx[k], orby[k], "ring", 5, aimFrom(orbx[k], orby[k], px, py));
}
