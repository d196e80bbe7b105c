// The ship: keyboard, gamepad and keys-only controls, knock-back, the canmove pin, the spin-out,
// the attack ring's motion and quads, and the collision box.
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

#include "app/settings.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "null_platform.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/random.h"
#include "session/player.h"
#include "session/quad_batch.h"
#include "template_models.h"

namespace {

// Arrow key codes fed to the simulated keyboard.
constexpr int kLeft = 37, kUp = 38, kRight = 39, kDown = 40;

// Fixture: a ship at (100, 200) with its models, settings reset and the random source seeded, able
// to move and steer from the start.
class PlayerTest : public ::testing::Test {
protected:
    testsupport::NullPlatform platform_;
    testsupport::TemplateModels models_{&newplayerbody2mesh, &newplayerspikes3mesh};
    std::shared_ptr<player> p;

    void SetUp() override {
        resetSettingsGlobals();
        platform::seedRnd(1);
        p = player::Create(100, 200);
        p->createent();
        p->Updatecollrect();  // x, y in world units from the start, as after every tick
        p->canmove = 1;
        p->allowmove = 1;
    }

    // Frees the ship and resets settings again, so a test may call TearDown then SetUp to start
    // each case afresh.
    void TearDown() override {
        p->Free();
        resetSettingsGlobals();
    }

    // Every tick passes the same three arguments; the first two are the aim point in world units,
    // as the mouse test shows.
    void tick(int n = 1) {
        for (int i = 0; i < n; ++i) p->Update(0, 0, 100);
    }

    // Holds the keys for one tick, then lets them go.
    void tickHolding(std::initializer_list<int> keys) {
        for (int k : keys) platform::pressKey(k);
        tick();
        for (int k : keys) platform::releaseKey(k);
    }
};

// ---- Keyboard --------------------------------------------------------------------------------

TEST_F(PlayerTest, HeldKeyAcceleratesToFourUnitsPerTickAndKeepsIt) {
    // A held key adds 0.9 a tick: 0.9, 1.8, 2.7, 3.6, and then 4.5 is held to 4.0; each case
    // restarts from rest via TearDown and SetUp.
    struct Case {
        int key;
        float dirX, dirY;  // arena direction of the key
    };
    for (const Case& c : {Case{kLeft, -1, 0}, Case{kRight, 1, 0}, Case{kUp, 0, -1}, Case{kDown, 0, 1}}) {
        SCOPED_TRACE(c.key);
        TearDown();
        SetUp();
        platform::pressKey(c.key);
        for (float speed : {0.9f, 1.8f, 2.7f, 3.6f, 4.0f, 4.0f, 4.0f}) {
            const float x0 = p->x, y0 = p->y;
            tick();
            EXPECT_NEAR(p->xvel, c.dirX * speed, 1e-5f);
            EXPECT_NEAR(p->yvel, c.dirY * speed, 1e-5f);
            // The model moves in world units: x as the arena, y opposite.
            EXPECT_NEAR(p->x - x0, c.dirX * speed, 1e-4f);
            EXPECT_NEAR(p->y - y0, -c.dirY * speed, 1e-4f);
        }
        platform::releaseKey(c.key);
    }
}

TEST_F(PlayerTest, ConfiguredKeysSteerLikeTheArrows) {
    // Key 65 is made left and 87 up, so holding both for one tick gives -0.9 on each axis and sets
    // both flags.
    leftkey = 65;
    upkey = 87;
    platform::pressKey(65);
    platform::pressKey(87);
    tick();
    EXPECT_FLOAT_EQ(p->xvel, -0.9f);
    EXPECT_FLOAT_EQ(p->yvel, -0.9f);
    EXPECT_EQ(p->leftdown, 1);
    EXPECT_EQ(p->updown, 1);
}

TEST_F(PlayerTest, ReleasedShipSlowsByPointNinePerTickAndStopsBelowHalf) {
    platform::pressKey(kRight);
    tick(6);
    platform::releaseKey(kRight);
    std::vector<float> speeds;
    for (int i = 0; i < 5; ++i) {
        tick();
        speeds.push_back(p->xvel);
    }
    // From 4.0 each released tick takes 0.9 off: 3.1, 2.2, 1.3, then 0.4 is below half and snaps
    // to 0.
    const std::vector<float> expected = {3.1f, 2.2f, 1.3f, 0.0f, 0.0f};
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(speeds[i], expected[i], 1e-5f) << i;
}

// A one-tick tap against the motion leaves 2.5; released, 0.7 would step to -0.2 and straight
// back to 0.7 if the negative step followed the positive one, and the ship would drift forever.
TEST_F(PlayerTest, ShipComesToRestAfterATapAgainstItsMotion) {
    platform::pressKey(kRight);
    tick(6);
    platform::releaseKey(kRight);
    tickHolding({kLeft});
    EXPECT_NEAR(p->xvel, 2.5f, 1e-5f);
    // 2.5 falls to 1.6 and 0.7; the next step would give -0.2, which is below half in size and
    // becomes 0.
    for (float speed : {1.6f, 0.7f, 0.0f, 0.0f}) {
        tick();
        EXPECT_NEAR(p->xvel, speed, 1e-5f);
    }
}

TEST_F(PlayerTest, KeysSetTheirFlagsButNoVelocityWithoutAllowmove) {
    struct Case {
        int key;
        int player::*flag;
    };
    // With allowmove 0 each key still sets its flag for that tick, but neither velocity nor
    // position changes.
    p->allowmove = 0;
    for (const Case& c : {Case{kLeft, &player::leftdown}, Case{kRight, &player::rightdown},
                          Case{kUp, &player::updown}, Case{kDown, &player::downdown}}) {
        SCOPED_TRACE(c.key);
        const float x0 = p->x, y0 = p->y;
        tickHolding({c.key});
        EXPECT_EQ((*p).*c.flag, 1);
        EXPECT_EQ(p->xvel, 0.0f);
        EXPECT_EQ(p->yvel, 0.0f);
        EXPECT_EQ(p->x, x0);
        EXPECT_EQ(p->y, y0);
        tick();
        EXPECT_EQ((*p).*c.flag, 0) << "the flags hold for the tick only";
    }
}

TEST_F(PlayerTest, VerticalKeysDoNothingWhileYMovementIsLocked) {
    // With Y movement locked, up sets neither its flag nor velocity while right still reaches 2.7
    // after three ticks.
    p->allowYmovement = 0;
    platform::pressKey(kUp);
    platform::pressKey(kRight);
    tick(3);
    EXPECT_EQ(p->updown, 0);
    EXPECT_EQ(p->yvel, 0.0f);
    EXPECT_EQ(p->rightdown, 1);
    EXPECT_NEAR(p->xvel, 2.7f, 1e-5f);
}

TEST_F(PlayerTest, MouseModeAimsAtTheAimPoint) {
    // The hull stands at world (100, -200); the aim point straight to its right.
    p->Update(300, -200, 100);
    // The aim point is 200 units straight to the right of the hull, which gives an angle of 90;
    // the mouse aim alone does not shoot.
    EXPECT_FLOAT_EQ(p->Angle, 90.0f);
    EXPECT_EQ(p->shooting, 0);
}

// ---- Keys only -------------------------------------------------------------------------------

TEST_F(PlayerTest, KeysOnlyAimFollowsShootKeysThenMovementThenTheLastDirection) {
    struct Step {
        std::vector<int> keys;
        float angle;
        int shooting;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // Each step holds its keys for one tick and checks angle, shooting and lastangle: shoot keys
    // set the angle and fire, released keys keep the last angle, movement alone faces the motion
    // without firing, and a shoot key outranks movement.
    const std::vector<Case> cases = {
        {"nothing held keeps the start direction", {{{}, 0, 0}, {{}, 0, 0}}},
        {"shoot right, then released", {{{76}, 90, 1}, {{}, 90, 0}, {{}, 90, 0}}},
        {"shoot up and left", {{{73, 74}, -45, 1}, {{}, -45, 0}}},
        {"shoot down", {{{75}, -180, 1}}},
        {"movement faces the way it goes", {{{kLeft}, -90, 0}, {{}, -90, 0}}},
        {"a shoot key beats movement", {{{kLeft, 75}, -180, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        keysonly = 1;
        for (const Step& s : c.steps) {
            for (int k : s.keys) platform::pressKey(k);
            tick();
            for (int k : s.keys) platform::releaseKey(k);
            EXPECT_FLOAT_EQ(p->Angle, s.angle);
            // The angle must never be left at 999.
            EXPECT_NE(p->Angle, 999.0f);
            EXPECT_EQ(p->shooting, s.shooting);
            EXPECT_EQ(p->lastangle, static_cast<int>(s.angle));
        }
    }
}

TEST_F(PlayerTest, KeysOnlyAimVectorGrowsToTenAndRelaxesByOnePointOne) {
    keysonly = 1;
    platform::pressKey(76);
    tick(8);
    // 2.2 after the first tick, then 1.1 a tick: 2.2 + 7 × 1.1 = 9.9 after eight, and 10 is the
    // most it reaches.
    EXPECT_NEAR(p->shotxvel, 9.9f, 1e-5f);  // 2.2, then 1.1 more a tick
    tick(2);
    EXPECT_FLOAT_EQ(p->shotxvel, 10.0f);
    platform::releaseKey(76);
    tick();
    // Released, it loses 1.1 a tick: 10 to 8.9, and after nine more ticks it has reached zero
    // rather than going negative.
    EXPECT_NEAR(p->shotxvel, 8.9f, 1e-5f);
    tick(9);
    EXPECT_EQ(p->shotxvel, 0.0f);
}

// ---- Gamepad ---------------------------------------------------------------------------------

class GamepadTest : public PlayerTest {
protected:
    int port = 0;
    enum Button { kFireUp = 1, kFireDown = 2, kFireLeft = 3, kFireRight = 4 };

    // Turns the gamepad on, attaches a simulated joystick and maps both sticks, the 0.25 threshold
    // and the four fire buttons.
    void SetUp() override {
        PlayerTest::SetUp();
        usejoy = 1;
        port = platform::addJoystickPort();
        joystickport = port;
        jMoveXAxis = "joyx";
        jMoveYAxis = "joyy";
        jFireXAxis = "joyz";
        jFireYAxis = "joyr";
        jThreshhold = 0.25f;
        jFireUpButton = kFireUp;
        jFireDownButton = kFireDown;
        jfireLeftButton = kFireLeft;
        jFireRightButton = kFireRight;
    }
    void TearDown() override {
        // Ports are cleared before the base teardown frees the ship.
        platform::clearJoystickPorts();
        PlayerTest::TearDown();
    }
    void stick(platform::JoyAxis axis, float v) { platform::setJoyAxis(port, axis, v); }
};

TEST_F(GamepadTest, MoveStickSetsVelocityOnlyOutsideTheThreshold) {
    struct Case {
        float axis;
        float velocity;
    };
    // Velocity is the axis times 4 once its size exceeds 0.25: 0.5 gives 2.0, -0.3 gives -1.2, 1.0
    // gives 4.0, while exactly ±0.25 and 0.2 give 0.
    for (const Case& c : {Case{0.5f, 2.0f}, Case{-0.3f, -1.2f}, Case{1.0f, 4.0f}, Case{0.25f, 0.0f},
                          Case{-0.25f, 0.0f}, Case{0.2f, 0.0f}}) {
        SCOPED_TRACE(c.axis);
        stick(platform::JoyAxis::X, c.axis);
        stick(platform::JoyAxis::Y, c.axis);
        tick();
        EXPECT_FLOAT_EQ(p->xvel, c.velocity);
        EXPECT_FLOAT_EQ(p->yvel, c.velocity);
    }
}

TEST_F(GamepadTest, MoveStickLeavesVelocityAtZeroWithoutAllowmoveOrYMovement) {
    stick(platform::JoyAxis::X, 1.0f);
    stick(platform::JoyAxis::Y, 1.0f);
    // With Y locked only x moves; with allowmove also off the x stick gives no velocity and no
    // motion.
    p->allowYmovement = 0;
    tick();
    EXPECT_FLOAT_EQ(p->xvel, 4.0f);
    EXPECT_EQ(p->yvel, 0.0f);
    p->allowmove = 0;
    const float x0 = p->x;
    tick();
    EXPECT_EQ(p->xvel, 0.0f);
    EXPECT_EQ(p->x, x0);
}

TEST_F(GamepadTest, AimStickAtRestFacesTheMovementWithoutFiring) {
    struct Case {
        float mx, my, angle;
    };
    // Gamepad angles: 180 up, 90 right (here as -270), 0 down.
    for (const Case& c : {Case{1, 0, -270}, Case{0, -1, -180}, Case{0, 1, 0}, Case{-1, 0, -90}}) {
        SCOPED_TRACE(c.angle);
        stick(platform::JoyAxis::X, c.mx);
        stick(platform::JoyAxis::Y, c.my);
        tick();
        // With the aim stick centred the ship faces its motion in gamepad angles, and no shot is
        // fired.
        EXPECT_NEAR(p->Angle, c.angle, 1e-4f);
        EXPECT_EQ(p->shooting, 0);
    }
}

TEST_F(GamepadTest, AimStickAimsAndFires) {
    stick(platform::JoyAxis::X, 1);  // moving right does not matter once the aim stick is out
    stick(platform::JoyAxis::Z, 0);
    stick(platform::JoyAxis::R, -1);
    // The aim stick pushed fully up gives 180 and fires, regardless of the move stick; 0.2 on both
    // aim axes counts as released.
    tick();
    EXPECT_FLOAT_EQ(p->Angle, 180.0f);
    EXPECT_EQ(p->shooting, 1);
    stick(platform::JoyAxis::Z, 0.2f);  // back inside the square dead zone
    stick(platform::JoyAxis::R, 0.2f);
    tick();
    EXPECT_EQ(p->shooting, 0);
}

TEST_F(GamepadTest, FireButtonsAimWithDiagonalsOverridingSingleButtons) {
    struct Case {
        std::vector<int> buttons;
        float angle;
    };
    const std::vector<Case> cases = {
        {{kFireUp}, 180},           {{kFireDown}, 0},          {{kFireLeft}, 270},
        {{kFireRight}, 90},         {{kFireUp, kFireLeft}, 225}, {{kFireUp, kFireRight}, 135},
        {{kFireDown, kFireLeft}, 315}, {{kFireDown, kFireRight}, 45},
    };
    // Holding the aim stick up shows the buttons taking priority over it.
    stick(platform::JoyAxis::R, -1);  // the buttons override the aim stick too
    for (const Case& c : cases) {
        SCOPED_TRACE(c.angle);
        for (int b : c.buttons) platform::pressJoyButton(port, b);
        tick();
        for (int b : c.buttons) platform::releaseJoyButton(port, b);
        EXPECT_FLOAT_EQ(p->Angle, c.angle);
        EXPECT_EQ(p->shooting, 1);
    }
}

TEST_F(GamepadTest, NothingMovesWithoutAnAttachedJoystick) {
    // With the gamepad mode on and no joystick attached, the held arrow keys neither move the ship
    // nor set its flags.
    platform::clearJoystickPorts();
    platform::pressKey(kRight);
    platform::pressKey(kDown);
    const float x0 = p->x, y0 = p->y;
    tick(5);
    EXPECT_EQ(p->x, x0);
    EXPECT_EQ(p->y, y0);
    EXPECT_EQ(p->xvel, 0.0f);
    EXPECT_EQ(p->rightdown, 0);
}

// ---- Knock-back, pin, spin-out ---------------------------------------------------------------

TEST_F(PlayerTest, KnockBackDecaysByAQuarterAndPushesTheShip) {
    struct Case {
        float start;
        std::vector<float> after;
    };
    // The knock-back shrinks by 0.25 a tick toward zero and stops there: 1.0 reaches 0 in four
    // ticks, -0.6 goes -0.35, -0.1, 0, and 0.25 is gone in one; each tick moves x by minus its
    // value and y by its value.
    for (const Case& c : {Case{1.0f, {0.75f, 0.5f, 0.25f, 0.0f}}, Case{-0.6f, {-0.35f, -0.1f, 0.0f}},
                          Case{0.25f, {0.0f}}}) {
        SCOPED_TRACE(c.start);
        p->reboundxvel = p->reboundyvel = c.start;
        for (float v : c.after) {
            const float x0 = p->x, y0 = p->y;
            tick();
            EXPECT_NEAR(p->reboundxvel, v, 1e-6f);
            EXPECT_NEAR(p->reboundyvel, v, 1e-6f);
            EXPECT_NEAR(p->x - x0, -v, 1e-4f);
            EXPECT_NEAR(p->y - y0, v, 1e-4f);
        }
    }
}

TEST_F(PlayerTest, WithoutCanmoveTheShipIsPinnedAndStill) {
    // With canmove 0, x and y are held at 800 and -600, velocity and flags are zeroed, and the
    // model stays at its start.
    p->canmove = 0;
    p->xvel = 3;
    p->reboundxvel = 1;
    platform::pressKey(kRight);
    tick(3);
    EXPECT_EQ(p->x, 800.0f);
    EXPECT_EQ(p->y, -600.0f);
    EXPECT_EQ(p->xvel, 0.0f);
    EXPECT_EQ(p->rightdown, 0);
    EXPECT_FLOAT_EQ(EntityX(p->entity, 1), 100.0f);
    // The box follows the hull, not the pinned position.
    EXPECT_FLOAT_EQ(p->collrect.x, 98.0f);
    EXPECT_FLOAT_EQ(p->collrect.y, 198.0f);
}

TEST_F(PlayerTest, SpinOutTurnsFasterAndShrinksToNothingUntilReset) {
    // spin grows by spinvel and spinvel by 1 a tick: 10 then 10 + 11 = 21; Scale falls 9 to 8.9
    // the first tick and reaches 0 within the next 101.
    p->canmove = 0;  // as while dying: no controls, so Angle stays 0
    p->spinout = 1;
    tick();
    EXPECT_EQ(p->spin, 10);
    EXPECT_FLOAT_EQ(p->spinvel, 11.0f);
    EXPECT_FLOAT_EQ(p->Scale, 8.9f);
    EXPECT_NEAR(EntityRoll(p->entity), 10.0f, 1e-4f);
    tick();
    EXPECT_EQ(p->spin, 21);
    EXPECT_NEAR(EntityRoll(p->entity2), 21.0f, 1e-4f);
    tick(100);
    EXPECT_EQ(p->Scale, 0.0f);
    for (TMesh* m : {p->entity, p->entity2, p->shineent}) EXPECT_EQ(EntityScaleX(m), 0.0f);

    // Reset undoes the spin-out: scale 9, spinvel 10, and every model back to scale 9 and no roll.
    p->Reset();
    EXPECT_EQ(p->spinout, 0);
    EXPECT_FLOAT_EQ(p->Scale, 9.0f);
    EXPECT_FLOAT_EQ(p->spinvel, 10.0f);
    for (TMesh* m : {p->entity, p->entity2, p->shineent}) {
        EXPECT_FLOAT_EQ(EntityScaleX(m), 9.0f);
        EXPECT_FLOAT_EQ(EntityRoll(m), 0.0f);
    }
}

TEST_F(PlayerTest, FadesInByAFortiethPerTick) {
    p->palpha = 0;
    // palpha rises by 1/40 = 0.025 a tick; after 61 ticks it has reached at least 1 and then stays
    // put.
    tick();
    EXPECT_FLOAT_EQ(p->palpha, 0.025f);
    tick(60);
    const float settled = p->palpha;
    EXPECT_GE(settled, 1.0f);
    tick();
    EXPECT_EQ(p->palpha, settled);
}

// ---- Ring ------------------------------------------------------------------------------------

TEST_F(PlayerTest, RingTurnsHalfARoundRestsThenTurnsInARandomDirection) {
    // The two draws are read and the seed is restored, so the ship's turns consume the same
    // sequence and the test knows each answer ahead.
    platform::seedRnd(5);
    const int firstDraw = platform::Rand(0, 1);
    const int secondDraw = platform::Rand(0, 1);
    platform::seedRnd(5);

    int arrived = 0;
    for (int t = 1; t <= 100 && arrived == 0; ++t) {
        tick();
        if (p->canpause == 0) arrived = t;
    }
    ASSERT_GT(arrived, 0);
    EXPECT_GT(p->ringangle, 178.0f);
    EXPECT_EQ(p->pausering, 0);
    EXPECT_FLOAT_EQ(p->ringtarget, 180.0f);

    tick(120);  // the rest
    EXPECT_FLOAT_EQ(p->ringtarget, 180.0f);
    tick();
    // A first draw of 0 makes the next target 360, otherwise 0, and the check below proves the
    // turn took just one draw.
    EXPECT_FLOAT_EQ(p->ringtarget, firstDraw == 0 ? 360.0f : 0.0f);
    EXPECT_EQ(p->canpause, 1);
    EXPECT_EQ(platform::Rand(0, 1), secondDraw) << "one draw per turn";
}

TEST_F(PlayerTest, BackwardTurnStartsItsRestAtOnce) {
    // A turn from 180 back to 0 starts its rest at once and moves 18 units in its first tick, to
    // 162.
    p->ringangle = 180;
    p->ringtarget = 0;
    p->canpause = 1;
    tick();
    EXPECT_EQ(p->canpause, 0);
    EXPECT_EQ(p->pausering, 0);
    EXPECT_NEAR(p->ringangle, 162.0f, 1e-4f);
}

TEST_F(PlayerTest, RingQuadsGrowWithEnergyOverTheTrack) {
    struct Case {
        int energy;
        std::size_t quads;  // glow + 50 track + energy arcs (one at i = 0, then two per 4 points)
    };
    // Arcs are 1 + 2 × ((energy - 1) / 4) for energy from 1: energy 40 gives 1 + 2 × 9 = 19, so 1
    // glow + 50 track + 19 = 70; energy 0 gives none.
    for (const Case& c : {Case{0, 51}, Case{1, 52}, Case{4, 52}, Case{5, 54}, Case{40, 70}, Case{100, 100}}) {
        SCOPED_TRACE(c.energy);
        quadbatch::resetCounters();
        quadbatch::begin(quadbatch::Blend::Additive, 0);
        p->drawring(0.5f, c.energy, nullptr);
        quadbatch::end();
        EXPECT_EQ(quadbatch::counters().quads, c.quads);
        EXPECT_EQ(p->pwrrd, static_cast<float>(c.energy));
        EXPECT_EQ(p->rrad, 95.0f);
    }
}

TEST_F(PlayerTest, RingLinesWithoutGlDoNothing) {
    // Without GL, drawlines leaves pwrrd as it was.
    p->pwrrd = 40;
    p->drawlines();
    EXPECT_EQ(p->pwrrd, 40.0f);
}

// ---- Collision box ---------------------------------------------------------------------------

TEST_F(PlayerTest, CollisionBoxIsFourUnitsAroundTheHullInArenaCoordinates) {
    tick();
    // The box is 4 by 4, centred on the hull, with y flipped to arena coordinates: world (100,
    // -200) gives a corner at (98, 198).
    EXPECT_FLOAT_EQ(p->collrect.x, 98.0f);
    EXPECT_FLOAT_EQ(p->collrect.y, 198.0f);
    EXPECT_FLOAT_EQ(p->collrect.w, 4.0f);
    EXPECT_FLOAT_EQ(p->collrect.h, 4.0f);

    // Moving the model and recomputing takes x and y straight from it: world (300, -50) gives a
    // box corner at (298, 48).
    PositionEntity(p->entity, 300, -50, 0);
    p->Updatecollrect();
    EXPECT_FLOAT_EQ(p->x, 300.0f);
    EXPECT_FLOAT_EQ(p->y, -50.0f);
    EXPECT_FLOAT_EQ(p->collrect.x, 298.0f);
    EXPECT_FLOAT_EQ(p->collrect.y, 48.0f);
}

TEST_F(PlayerTest, ModelsStandAtTheStartAndFreeLeavesNone) {
    // The last position starts at the world start (100, -200); the e model stands at depth 5 and
    // the shine is 9.5 wide.
    EXPECT_FLOAT_EQ(p->lastx, 100.0f);
    EXPECT_FLOAT_EQ(p->lasty, -200.0f);
    EXPECT_FLOAT_EQ(EntityZ(p->e, 1), 5.0f);
    EXPECT_EQ(EntityScaleX(p->shineent), 9.5f);
    // Free nulls all five model and sprite handles.
    p->Free();
    EXPECT_EQ(p->entity, nullptr);
    EXPECT_EQ(p->shineent, nullptr);
    EXPECT_EQ(p->entity2, nullptr);
    EXPECT_EQ(p->e, nullptr);
    EXPECT_EQ(p->spr, nullptr);
    p->Free();  // a second Free touches nothing
}

}  // namespace
