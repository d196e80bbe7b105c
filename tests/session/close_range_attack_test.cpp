// The close-range attack in a running session: starting a burst from the mouse, the close-range
// key and the gamepad, the energy it costs, overheating and its end, and what the blast does to
// enemies, enemy bullets and explosions.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "app/geometry.h"
#include "app/settings.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"
#include "session/effects/ctext.h"
#include "session/effects/explosion.h"
#include "session/newgame.h"
#include "session/player.h"
#include "running_session.h"
#include "test_enemy.h"

namespace {

using testsupport::TestEnemy;

// The controls the attack reads, put back after each test.
struct ControlSettings {
    // The default member initializers copy the current settings when the fixture is constructed,
    // before SetUp changes them, and the destructor writes them back after the test.
    int usejoy = ::usejoy, keysonly = ::keysonly, mousetype = ::mousetype, xbox = ::xbox;
    int joystickport = ::joystickport;
    float jThreshhold = ::jThreshhold;
    int up = jFireUpButton, down = jFireDownButton, left = jfireLeftButton, right = jFireRightButton;
    int pause = jsuicideButton;
    ~ControlSettings() {
        ::usejoy = usejoy;
        ::keysonly = keysonly;
        ::mousetype = mousetype;
        ::xbox = xbox;
        ::joystickport = joystickport;
        ::jThreshhold = jThreshhold;
        jFireUpButton = up;
        jFireDownButton = down;
        jfireLeftButton = left;
        jFireRightButton = right;
        jsuicideButton = pause;
    }
};

class CloseRangeAttack : public RunningSession {
protected:
    // The mouse-only controls are set before the base SetUp runs, so the session starts with them
    // in place.
    void SetUp() override {
        ::usejoy = 0;
        ::keysonly = 0;
        ::mousetype = 0;
        RunningSession::SetUp();
    }
    // The right mouse button (mouse type 0) pressed and released before the next tick.
    void click() {
        // A press and a release before the tick: the tick must still see the click.
        platform::pressMouseButton(2);
        platform::releaseMouseButton(2);
    }

    ControlSettings saved;
};

TEST_F(CloseRangeAttack, ABurstLastsFiveTicksCostsSevenAndAHalfAndItsBlastWindowFifteen) {
    // The expected values fit a burst costing 1.5 energy per tick: five ticks take 50 to 42.5.
    // Each tick without a burst then gives back 0.05, making 42.55. The blast window starts at 15
    // and is 10 five ticks later.
    g().powerradius = 50;
    click();
    s.tick();
    EXPECT_EQ(g().powerradiusactive, 1);
    EXPECT_EQ(g().powerradiustime, 4);
    EXPECT_EQ(g().powerradiusblasttime, 15);
    EXPECT_GT(g().CRAdisplayalpha, 0.85f);  // the frame fades it
    s.tick(4);
    EXPECT_EQ(g().powerradiusactive, 1);
    EXPECT_FLOAT_EQ(g().powerradius, 42.5f);
    s.tick();
    EXPECT_EQ(g().powerradiusactive, 0);
    EXPECT_FLOAT_EQ(g().powerradius, 42.55f);
    EXPECT_EQ(g().powerradiusblasttime, 10);
}

TEST_F(CloseRangeAttack, ABurstAtEnergyFiveOverheatsAndTheEnergyIsRefilledToThirtyAtMinusOne) {
    // At 1.5 per tick, energy 5 becomes 0.5 after three ticks, and the fourth empties it.
    g().powerradius = 5;
    click();
    s.tick(3);
    EXPECT_FLOAT_EQ(g().powerradius, 0.5f);
    EXPECT_GE(g().overheattime, 0);
    s.tick();  // the fourth burst tick empties it
    EXPECT_EQ(g().powerradius, 0.0f);
    EXPECT_EQ(g().overheattime, -90);
    // A further burst tick at zero energy sets overheattime back to -90 instead of letting it
    // count down.
    s.tick();  // and the fifth sets the overheat again
    EXPECT_EQ(g().overheattime, -90);
    EXPECT_EQ(g().closerangealpha, 0.3f);

    s.tick(10);
    // The click during the overheat must not start a burst. CRAdisplayalpha is cleared first so
    // the check shows the ring still reacts to it.
    click();  // no burst while overheated, though the ring shows
    g().CRAdisplayalpha = 0;
    s.tick();
    EXPECT_EQ(g().powerradiusactive, 0);
    EXPECT_GT(g().CRAdisplayalpha, 0.85f);  // the frame fades it

    while (g().overheattime < -2) s.tick();
    EXPECT_LT(g().powerradius, 5.0f);
    s.tick();  // -1: refilled
    EXPECT_EQ(g().overheattime, 0);
    // At -1 the energy is set to 30, and that tick's 0.05 of regain gives 30.05.
    EXPECT_NEAR(g().powerradius, 30.05f, 1e-4f);
}

TEST_F(CloseRangeAttack, EnergyAboveFiftyEndsAnOverheatAtOnce) {
    // Energy above 50 ends even a long overheat within one tick, and shows the "Chill!" text.
    g().overheattime = -50;
    g().powerradius = 60;
    s.tick();
    EXPECT_EQ(g().overheattime, 0);
    EXPECT_TRUE(hasText("Chill!"));
}

TEST_F(CloseRangeAttack, OnAPuckChallengeBurstsCostNothing) {
    // On a puck challenge, five burst ticks leave the energy at exactly 5 and start no overheat.
    s.stage().practiceusepuck = 1;
    g().powerradius = 5;
    click();
    s.tick(5);
    EXPECT_FLOAT_EQ(g().powerradius, 5.0f);
    EXPECT_GE(g().overheattime, 0);
}

TEST_F(CloseRangeAttack, WhichControlsStartABurst) {
    struct Case {
        const char* what;
        int keysonly, mousetype, tutorialBlock;
        int mouseButton;  // 0: the close-range key instead
        bool starts;
    };
    // Mouse type 0 bursts on the right button and type 1 on the left. The close-range key works in
    // both modes. The tutorial block stops the mouse and the key unless keys-only is on.
    const Case cases[] = {
        {"right button, mouse type 0", 0, 0, 0, 2, true},
        {"left button, mouse type 0", 0, 0, 0, 1, false},
        {"left button, mouse type 1", 0, 1, 0, 1, true},
        {"close-range key with the mouse", 0, 0, 0, 0, true},
        {"close-range key, keys only", 1, 0, 0, 0, true},
        {"right button in the tutorial block", 0, 0, 1, 2, false},
        {"close-range key in the tutorial block", 0, 0, 1, 0, false},
        {"close-range key, keys only, tutorial block", 1, 0, 1, 0, true},
    };
    for (const Case& c : cases) {
        ::keysonly = c.keysonly;
        ::mousetype = c.mousetype;
        s.stage().tut_disableCRA = c.tutorialBlock;
        // Thirty ticks let the previous case's burst end, and the flushes drop any hits left over,
        // so each case starts clean.
        s.tick(30);  // any burst of the last case is over
        platform::flushMouse();
        platform::flushKeys();
        if (c.mouseButton != 0) {
            platform::pressMouseButton(c.mouseButton);
            platform::releaseMouseButton(c.mouseButton);
        } else {
            platform::pressKey(closerangekey);
            platform::releaseKey(closerangekey);
        }
        s.tick();
        EXPECT_EQ(g().powerradiusactive == 1, c.starts) << c.what;
    }
}

class GamepadAttack : public CloseRangeAttack {
protected:
    // The base SetUp runs first, and the joystick settings are then switched on over it. The saved
    // member restores them after the test.
    void SetUp() override {
        CloseRangeAttack::SetUp();
        ::usejoy = 1;
        ::xbox = 1;
        ::jThreshhold = 0.5f;
        jFireUpButton = 0;
        jFireDownButton = 1;
        jfireLeftButton = 2;
        jFireRightButton = 3;
        jsuicideButton = 7;
        ::joystickport = platform::addJoystickPort();
    }
    void press(int button) {
        platform::pressJoyButton(::joystickport, button);
        platform::releaseJoyButton(::joystickport, button);
    }
    // The trigger is the pad's Z axis.
    void trigger(float z) { platform::setJoyAxis(::joystickport, platform::JoyAxis::Z, z); }
};

TEST_F(GamepadAttack, TheTriggerMustReturnInsideTheDeadZoneBeforeTheNextBurst) {
    // 0.9 is past the 0.5 threshold, so a burst starts and the trigger counts as held.
    trigger(0.9f);
    s.tick();
    EXPECT_EQ(g().powerradiusactive, 1);
    EXPECT_EQ(g().triggerreleased, 0);
    s.tick(20);  // held down: the burst ends and no other starts
    EXPECT_EQ(g().powerradiusactive, 0);
    // -0.2 lies inside the dead zone and marks the trigger as released, without starting a burst.
    trigger(-0.2f);
    s.tick();
    EXPECT_EQ(g().triggerreleased, 1);
    EXPECT_EQ(g().powerradiusactive, 0);
    // Past the threshold on the negative side also fires: either direction counts.
    trigger(-0.9f);
    s.tick();
    EXPECT_EQ(g().powerradiusactive, 1);
}

TEST_F(GamepadAttack, AFaceButtonStartsABurstButFirePauseAndButtonsEightAndNineDoNot) {
    struct Case {
        int button;
        bool starts, showsRing;
    };
    // Button 4 starts a burst. Fire button 3 and pause button 7 only show the ring, and buttons 8
    // and 9 do neither.
    for (const Case c : {Case{4, true, true}, Case{3, false, true}, Case{7, false, true}, Case{8, false, false},
                         Case{9, false, false}}) {
        // Thirty ticks let any earlier burst end before the next button is pressed.
        s.tick(30);
        g().CRAdisplayalpha = 0;
        press(c.button);
        s.tick();
        EXPECT_EQ(g().powerradiusactive == 1, c.starts) << c.button;
        EXPECT_EQ(g().CRAdisplayalpha > 0.85f, c.showsRing) << c.button;
    }
}

TEST_F(CloseRangeAttack, TheBlastClearsBulletsAndHurtsEnemiesWithin120OfTheShip) {
    struct Case {
        const char* what;
        int isbullet, clearable, iscrveg;
        float energy, offset;
        bool destroyed;
        int combo;  // a survivor adds its chinkDamage (3 here); a kill is booked elsewhere
    };
    // Enemies are placed 80 to the right of the ship, inside the reach of 120, or 200 away,
    // outside it. Survivors inside the reach add their chinkDamage of 3 to the combo and set
    // combotime to 40. The pushable case expects the enemy to survive with no combo.
    const Case cases[] = {
        {"clearable bullet", 1, 1, 0, 50, 80, true, 0},
        {"bullet that cannot be cleared", 1, 0, 0, 5, 80, false, 3},
        {"weak enemy", 0, 1, 0, 2, 80, true, 0},
        {"strong enemy", 0, 1, 0, 5, 80, false, 3},
        {"pushable vegetable", 0, 1, 1, 2, 80, false, 0},
        {"enemy out of reach", 0, 1, 0, 2, 200, false, 0},
    };
    for (const Case& c : cases) {
        auto enemy = TestEnemy::Create(shipX() + c.offset, shipY());
        enemy->isbullet = c.isbullet;
        enemy->clearable = c.clearable;
        enemy->iscrveg = c.iscrveg;
        enemy->energy = c.energy;
        enemy->chinkDamage = 3;
        // Each case starts with the combo at 0, so the check counts only this enemy's effect.
        g().enemylist.addLast(enemy);
        g().combo = 0;
        g().powerradiusblasttime = 2;  // one tick of blast left after the step's decrement
        s.tick();
        EXPECT_EQ(!g().enemylist.contains(enemy), c.destroyed) << c.what;
        if (!c.destroyed) {
            EXPECT_EQ(g().combo, c.combo) << c.what;
        }
        if (c.combo > 0) {
            EXPECT_EQ(g().combotime, 40) << c.what;
        }
        // Survivors are freed and taken off the list, so the next case sees only its own enemy.
        if (g().enemylist.contains(enemy)) {
            enemy->Free();
            g().enemylist.remove(enemy);
        }
    }
}

TEST_F(CloseRangeAttack, TheBlastBlowsNearbyExplosionsThirtyUnitsAwayOnce) {
    auto near = explosion::Create(shipX() + 100, shipY(), 255, 0, 0, 16, 7, 1, 0, 0);
    auto far = explosion::Create(shipX() + 300, shipY(), 255, 0, 0, 16, 7, 1, 0, 0);
    g().explosionlist.addLast(near);
    g().explosionlist.addLast(far);
    // A window of 3 leaves the blast active during this tick.
    g().powerradiusblasttime = 3;
    s.tick();
    EXPECT_EQ(near->blown, 1);
    EXPECT_EQ(far->blown, 0);
    const float distance = pointDistance(near->x, near->y, shipX(), shipY());
    // The near explosion was 100 away and is pushed 30 further, so it ends just beyond 129.
    EXPECT_GT(distance, 129.0f);
    const float movedTo = near->x;
    s.tick();  // blown once only
    // On the next tick it moves less than 30, so the push is not applied a second time.
    EXPECT_LT(std::fabs(near->x - movedTo), 30.0f);
}

}  // namespace
