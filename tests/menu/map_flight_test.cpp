/*
 * Exercises the map navigation of newmenu one action at a time. placeAt puts the menu at a stop,
 * and move, confirm or kioskMode act on it. stopOf reads the stop back as a string, and the test
 * also checks camera target, shake and zoom. Each case resets the profiles, visits stages up to a
 * level index and builds a fresh menu. Targets preset to 1000 show which moves leave the camera
 * target alone.
 */
#include <gtest/gtest.h>

#include <string>

#include "menu_fixture.h"
#include "platform/keyboard.h"

namespace {

// A stop of the map: an area with its sub-stop, or a stage [level index, variant].
struct Stop {
    const char* area;  // "exit", "setup", "scores", "training" or "stage"
    int a = 0;         // sub-stop, or level index
    int b = 0;         // variant
};

// All four area flags are written. A stage leaves them all 0, which is how stopOf recognises it. A
// sub-stop is written only for its own area.
void placeAt(newmenu& m, const Stop& s) {
    const std::string area = s.area;
    m.inexitarea = area == "exit";
    m.insetuparea = area == "setup";
    m.inscoresarea = area == "scores";
    m.intrainingarea = area == "training";
    if (area == "setup") m.setupsublevel = s.a;
    if (area == "scores") m.scoressublevel = s.a;
    if (area == "training") m.trainingsublevel = s.a;
    if (area == "stage") {
        m.levelindex = s.a;
        m.sublevelindex = s.b;
    }
}

// Flags are checked in the order exit, setup, scores, training. A menu with none set reads as a
// stage at its level and variant indices.
std::string stopOf(const newmenu& m) {
    if (m.inexitarea == 1) return "exit";
    if (m.insetuparea == 1) return "setup " + std::to_string(m.setupsublevel);
    if (m.inscoresarea == 1) return "scores " + std::to_string(m.scoressublevel);
    if (m.intrainingarea == 1) return "training " + std::to_string(m.trainingsublevel);
    return "stage " + std::to_string(m.levelindex) + "," + std::to_string(m.sublevelindex);
}

struct MoveCase {
    const char* name;
    Stop from;
    MapMove move;
    int furthest;      // visited up to this level index (−1: nothing visited)
    int kiosk;         // 1: settingsactive 0
    int unlocked;      // expertmodeunlocked
    const char* to;    // the stop afterwards
    float tx, ty;      // camera target afterwards (NAN: unchanged)
    // A refused move sets this to 10. Staying put at the edge of a column leaves it at 0.
    int shake;         // camerashaketime afterwards
};

class MapFlight : public MenuTest {};

TEST_F(MapFlight, EveryMoveOfEveryStop) {
    // NaN never compares equal, so unchanged targets are detected with isnan.
    const float same = NAN;
    const MoveCase cases[] = {
        // Stage 1a.
        {"1a left", {"stage", 0}, MapMove::Left, 0, 0, 0, "training 0", -50, 0, 0},
        {"1a right, nothing further", {"stage", 0}, MapMove::Right, 0, 0, 0, "stage 0,0", same, same, 10},
        {"1a right", {"stage", 0}, MapMove::Right, 1, 0, 0, "stage 1,1", 10, 0, 0},
        {"1a up, nothing further", {"stage", 0}, MapMove::Up, 0, 0, 0, "stage 0,0", same, same, 0},
        {"1a up", {"stage", 0}, MapMove::Up, 1, 0, 0, "stage 1,2", 8, 16, 0},
        {"1a down, nothing further", {"stage", 0}, MapMove::Down, 0, 0, 0, "stage 0,0", same, same, 0},
        {"1a down", {"stage", 0}, MapMove::Down, 1, 0, 0, "stage 1,0", 15, -16, 0},
        // Stages of level index 1 and beyond.
        {"2b left", {"stage", 1, 1}, MapMove::Left, 2, 0, 0, "stage 0,0", -20, 0, 0},
        {"2a left goes to 1a", {"stage", 1, 0}, MapMove::Left, 2, 0, 0, "stage 0,0", -20, 0, 0},
        {"3c left", {"stage", 2, 2}, MapMove::Left, 2, 0, 0, "stage 1,2", 8, 16, 0},
        {"2b right", {"stage", 1, 1}, MapMove::Right, 2, 0, 0, "stage 2,1", 42, 0, 0},
        {"right at the furthest level", {"stage", 2, 1}, MapMove::Right, 2, 0, 0, "stage 2,1", same, same, 10},
        {"2b up", {"stage", 1, 1}, MapMove::Up, 1, 0, 0, "stage 1,2", 8, 16, 0},
        {"2c up stays", {"stage", 1, 2}, MapMove::Up, 1, 0, 0, "stage 1,2", same, same, 0},
        {"2b down", {"stage", 1, 1}, MapMove::Down, 1, 0, 0, "stage 1,0", 15, -16, 0},
        {"2a down stays", {"stage", 1, 0}, MapMove::Down, 1, 0, 0, "stage 1,0", same, same, 0},
        // Training.
        {"training left", {"training", 0}, MapMove::Left, 0, 0, 0, "scores 2", -75, 4, 0},
        {"training left in kiosk mode", {"training", 0}, MapMove::Left, 0, 1, 0, "training 0", same, same, 0},
        {"training right, 1a visited", {"training", 0}, MapMove::Right, 0, 0, 0, "stage 0,0", -20, 0, 0},
        {"training right, 1a unvisited", {"training", 0}, MapMove::Right, -1, 0, 0, "training 0", same, same, 10},
        {"training down, locked", {"training", 0}, MapMove::Down, 0, 0, 0, "training 0", -50, 0, 0},
        {"training down, unlocked", {"training", 0}, MapMove::Down, 0, 0, 1, "training 1", -50, -10, 0},
        {"training up from the switch", {"training", 1}, MapMove::Up, 0, 0, 1, "training 0", -50, 0, 0},
        {"training up, locked", {"training", 0}, MapMove::Up, 0, 0, 0, "training 0", -50, 0, 0},
        // Scores.
        {"scores 1 left", {"scores", 1}, MapMove::Left, 0, 0, 0, "setup 1", -90, -6, 0},
        {"scores 2 left", {"scores", 2}, MapMove::Left, 0, 0, 0, "setup 2", -90, 6, 0},
        {"scores 0 left", {"scores", 0}, MapMove::Left, 0, 0, 0, "setup 0", -90, -12, 0},
        {"scores left in kiosk mode", {"scores", 1}, MapMove::Left, 0, 1, 0, "scores 1", same, same, 0},
        {"scores right", {"scores", 3}, MapMove::Right, 0, 0, 0, "training 0", -50, 0, 0},
        {"scores up", {"scores", 1}, MapMove::Up, 0, 0, 0, "scores 2", same, 4, 0},
        {"scores up at the top", {"scores", 3}, MapMove::Up, 0, 0, 0, "scores 3", same, 12, 0},
        {"scores down", {"scores", 1}, MapMove::Down, 0, 0, 0, "scores 0", same, -12, 0},
        {"scores down at the bottom", {"scores", 0}, MapMove::Down, 0, 0, 0, "scores 0", same, -12, 0},
        // Setup.
        {"setup left", {"setup", 1}, MapMove::Left, 0, 0, 0, "exit", -105, 0, 0},
        {"setup 1 right", {"setup", 1}, MapMove::Right, 0, 0, 0, "scores 1", -75, -4, 0},
        {"setup 3 right", {"setup", 3}, MapMove::Right, 0, 0, 0, "scores 3", -75, 12, 0},
        {"setup up", {"setup", 2}, MapMove::Up, 0, 0, 0, "setup 3", same, 12, 0},
        {"setup down", {"setup", 1}, MapMove::Down, 0, 0, 0, "setup 0", same, -12, 0},
        // Exit.
        {"exit right", {"exit"}, MapMove::Right, 0, 0, 0, "setup 2", -90, 6, 0},
        {"exit left", {"exit"}, MapMove::Left, 0, 0, 0, "exit", same, same, 0},
        {"exit up", {"exit"}, MapMove::Up, 0, 0, 0, "exit", same, same, 0},
        {"exit down", {"exit"}, MapMove::Down, 0, 0, 0, "exit", same, same, 0},
    };
    for (const MoveCase& c : cases) {
        resetLevelProfiles();
        // furthest -1 skips visiting entirely, so even 1a is unvisited.
        if (c.furthest >= 0) visitUpTo(c.furthest);
        newmenu& m = build();
        m.expertmodeunlocked = c.unlocked;
        // kiosk is inverted here: kiosk 1 means settingsactive 0.
        m.settingsactive = c.kiosk == 1 ? 0 : 1;
        placeAt(m, c.from);
        // Targets of 1000 make an untouched target read back as 1000. Zoom and an idle time of 50
        // are preset so the test can show every move, refused or not, unzooms to -300 and resets
        // the idle timer to 0.
        m.targetx = 1000;
        m.targety = 1000;
        m.camerazoomed = 1;
        m.kioskmoderesettime = 50;
        m.move(c.move);
        EXPECT_EQ(stopOf(m), c.to) << c.name;
        EXPECT_FLOAT_EQ(m.targetx, std::isnan(c.tx) ? 1000.0f : c.tx) << c.name;
        EXPECT_FLOAT_EQ(m.targety, std::isnan(c.ty) ? 1000.0f : c.ty) << c.name;
        EXPECT_EQ(m.camerashaketime, c.shake) << c.name;
        EXPECT_EQ(m.camerazoomed, 0) << c.name;
        EXPECT_FLOAT_EQ(m.zoomtarget, -300) << c.name;
        EXPECT_EQ(m.kioskmoderesettime, 0) << c.name;
        m.freeall();
    }
}

// The ship angle follows each key in turn: left 180, up 90, down 270, right 0.
TEST_F(MapFlight, TheShipFacesTheLastMoveKey) {
    newmenu& m = build();
    for (auto [move, angle] : {std::pair{MapMove::Left, 180.0f}, std::pair{MapMove::Up, 90.0f},
                               std::pair{MapMove::Down, 270.0f}, std::pair{MapMove::Right, 0.0f}}) {
        m.move(move);
        EXPECT_FLOAT_EQ(m.playerangle, angle);
    }
}

// The refused move sets camerashaketime to 10. Over the next twelve steps, nine of them leave it
// above zero.
TEST_F(MapFlight, ARefusedMoveShakesTheCameraOnTheNextNineSteps) {
    newmenu& m = build();  // nothing visited: right from training is refused
    m.move(MapMove::Right);
    int shaken = 0;
    for (int step = 0; step < 12; ++step) {
        m.stepCameraAndShip();
        shaken += m.camerashaketime > 0 ? 1 : 0;
    }
    EXPECT_EQ(shaken, 9);
}

// The three particles differ only in texwidth (star) and constantalpha (steady). Down from
// training stays at the training stop and cuts nothing. Right to 1a cuts only the plain particle's
// life from 60 to 15.
TEST_F(MapFlight, MovingToAnotherStopCutsTheFadingParticlesOnly) {
    visitUpTo(0);
    newmenu& m = build();
    auto fading = menuparticle::Create(0, 0, 100, 0, 0, 1, 0, 0, 60, 0, 0, 0, 1, 1, 1);
    auto star = menuparticle::Create(0, 0, 100, 0, 0, 1, 0, 0, 60, 0, 0, 0, 1, 1, 1);
    star->texwidth = 0.1f;
    auto steady = menuparticle::Create(0, 0, 100, 0, 0, 1, 0, 0, 60, 0, 0, 0, 1, 1, 1);
    steady->constantalpha = 1;
    for (auto& p : {fading, star, steady}) m.particleList.addLast(p);
    m.move(MapMove::Down);  // within the training stop: nothing is cut
    EXPECT_FLOAT_EQ(fading->life, 60);
    m.move(MapMove::Right);  // to stage 1a
    EXPECT_FLOAT_EQ(fading->life, 15);
    EXPECT_FLOAT_EQ(star->life, 60);
    EXPECT_FLOAT_EQ(steady->life, 60);
}

// Nothing is visited, so confirming at 2b shakes by 10, keeps the stage panel hidden and does not
// zoom.
TEST_F(MapFlight, ConfirmOnAnUnvisitedStageBuzzesAndTheCardStaysShut) {
    newmenu& m = build();
    placeAt(m, {"stage", 1, 1});
    platform::pressKey(13);
    m.confirm();
    EXPECT_EQ(m.camerashaketime, 10);
    EXPECT_EQ(m.panel.Hidden, 1);
    EXPECT_EQ(m.camerazoomed, 0);
}

// shown returns 0 when the case holds. For most cases it returns the Hidden flag of the panel that
// should open. For the gallery it inverts dobestiary. For the kiosk setup and scores cases it
// inverts Hidden, so 0 means the panel stayed shut, with no zoom and a shake of 10.
TEST_F(MapFlight, ConfirmOpensThePanelOfTheStop) {
    struct Case {
        const char* name;
        Stop at;
        int kiosk;
        std::function<int(newmenu&)> shown;  // the Hidden flag of what should open (0), or a request
        int zoomed;
        int shake;
    };
    const Case cases[] = {
        {"stage", {"stage", 0}, 0, [](newmenu& m) { return m.panel.Hidden; }, 1, 0},
        {"stage, kiosk", {"stage", 0}, 1, [](newmenu& m) { return m.panel.Hidden; }, 1, 0},
        {"credits", {"setup", 0}, 0, [](newmenu& m) { return m.credits_panel.Hidden; }, 1, 0},
        {"controls", {"setup", 1}, 0, [](newmenu& m) { return m.controlpanel.Hidden; }, 1, 0},
        {"audio", {"setup", 2}, 0, [](newmenu& m) { return m.volumepanel.Hidden; }, 1, 0},
        {"graphics", {"setup", 3}, 0, [](newmenu& m) { return m.graphpanel.Hidden; }, 1, 0},
        {"setup, kiosk", {"setup", 1}, 1, [](newmenu& m) { return 1 - m.controlpanel.Hidden; }, 0, 10},
        {"trophies", {"scores", 0}, 0, [](newmenu& m) { return m.achpanel.Hidden; }, 1, 0},
        {"gallery", {"scores", 1}, 0, [](newmenu& m) { return 1 - m.dobestiary; }, 1, 0},
        {"online boards", {"scores", 2}, 0, [](newmenu& m) { return m.onlinepanel.Hidden; }, 1, 0},
        {"local scores", {"scores", 3}, 0, [](newmenu& m) { return m.scorepanel.Hidden; }, 1, 0},
        {"scores, kiosk", {"scores", 3}, 1, [](newmenu& m) { return 1 - m.scorepanel.Hidden; }, 0, 10},
        {"tutorial", {"training", 0}, 0, [](newmenu& m) { return m.tutorialpanel.Hidden; }, 1, 0},
        {"tutorial, kiosk", {"training", 0}, 1, [](newmenu& m) { return m.tutorialpanel.Hidden; }, 1, 0},
        {"expert switch", {"training", 1}, 0, [](newmenu& m) { return m.exppanel.Hidden; }, 1, 0},
        {"exit", {"exit"}, 0, [](newmenu& m) { return m.quitpanel.Hidden; }, 1, 0},
    };
    for (const Case& c : cases) {
        resetLevelProfiles();
        visitUpTo(0);
        newmenu& m = build();
        m.settingsactive = c.kiosk == 1 ? 0 : 1;
        placeAt(m, c.at);
        // targetx starts at 0, so a zoomed open can be seen to set it to 5.
        m.targetx = 0;
        platform::pressKey(13);
        m.confirm();
        // Keys are flushed so the pressed key does not carry into the next case.
        platform::flushKeys();
        EXPECT_EQ(c.shown(m), 0) << c.name;
        EXPECT_EQ(m.camerazoomed, c.zoomed) << c.name;
        EXPECT_EQ(m.camerashaketime, c.shake) << c.name;
        if (c.zoomed == 1) {
            EXPECT_FLOAT_EQ(m.targetx, 5) << c.name << ": the shift is 5 either way";
            EXPECT_FLOAT_EQ(m.zoomtarget, -235) << c.name;
        }
        m.freeall();
    }
}

TEST_F(MapFlight, KioskModeHidesTheSettingsIconsAndReturnsToTrainingAfter2400IdlePasses) {
    // With stages up to level index 2 visited, the menu moves from training to 1a. Pressing key
    // 122 then turns kiosk mode on, which sends the ship back to training 0 and hides icons 46–52.
    visitUpTo(2);
    newmenu& m = build();
    m.move(MapMove::Right);
    platform::pressKey(122);
    m.kioskMode();
    EXPECT_EQ(m.settingsactive, 0);
    EXPECT_EQ(stopOf(m), "training 0");
    for (int k = 46; k <= 52; ++k) EXPECT_TRUE(m.levelIcons[static_cast<std::size_t>(k)]->hide == 1) << k;

    // Two rights reach 2b, and confirming opens its stage panel before the idle passes.
    m.move(MapMove::Right);
    m.move(MapMove::Right);
    platform::pressKey(13);
    m.confirm();
    ASSERT_EQ(m.panel.Hidden, 0);
    int returns = 0;
    // The idle timer rises by one each pass. Kiosk mode returns to training exactly once, at pass
    // 2400, closing the panel and unzooming.
    for (int pass = 1; pass <= 2500; ++pass) {
        m.kioskmoderesettime += 1;
        const bool wasAtStage = m.intrainingarea == 0;
        m.kioskMode();
        if (wasAtStage && m.intrainingarea == 1) {
            ++returns;
            EXPECT_EQ(pass, 2400);
        }
    }
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(m.panel.Hidden, 1);
    EXPECT_EQ(m.camerazoomed, 0);

    // Key 122 is released and pressed again before kiosk mode turns off, which shows icons 46–52
    // again.
    platform::releaseKey(122);
    platform::pressKey(122);
    m.kioskMode();
    EXPECT_EQ(m.settingsactive, 1);
    for (int k = 46; k <= 52; ++k) EXPECT_FALSE(m.levelIcons[static_cast<std::size_t>(k)]->hide == 1) << k;
}

}  // namespace
