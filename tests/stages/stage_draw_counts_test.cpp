// How many random numbers each stage draws, counted against the generator itself: the set-up
// (createent and the set-up call of the script), a wave tick of the script, a tick of the
// effects and of the backdrop, the exit phase's scattering and a kill's pick-up kind. A stage's
// own draws are written out from its rules; what the markers, enemies, trails and sparks it
// makes draw for themselves is measured by making the same objects alone, so each row pins the
// stage's own work, not theirs. Where a rule states the order of its draws (a spawn's point, a
// pick-up's kind, a cheer), the same seed is replayed in that order.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>
#include <string>
#include <vector>

#include "app/degree_trig.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/box13a.h"
#include "enemies/circling_gunners.h"
#include "enemies/comet_firefly.h"
#include "enemies/dnastrand.h"
#include "enemies/drifting_rocks.h"
#include "enemies/electrode.h"
#include "enemies/enemybullet.h"
#include "enemies/falcon_sun.h"
#include "enemies/grunt.h"
#include "enemies/gunners.h"
#include "enemies/homing_chasers.h"
#include "enemies/homing_craft.h"
#include "enemies/bouncers.h"
#include "enemies/insects.h"
#include "enemies/level14_gunners.h"
#include "enemies/lightning_trailers.h"
#include "enemies/looping_star.h"
#include "enemies/mouse.h"
#include "enemies/shuriken_generator.h"
#include "enemies/snake.h"
#include "enemies/spiker.h"
#include "enemies/spinner2.h"
#include "enemies/splitter.h"
#include "enemies/spreader.h"
#include "enemies/steering_craft.h"
#include "enemies/steering_hunters.h"
#include "enemies/woodlouse.h"
#include "enemies/arena_crossers.h"
#include "session/effects/ctext.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/effects/glshrap.h"
#include "session/effects/trail3d.h"
#include "session/effects/warppoint.h"
#include "stages/borderbase.h"
#include "stages/exit_phase.h"
#include "stages/level10c.h"
#include "stages/level3b.h"
#include "stages/level3c.h"
#include "stages/level15c.h"
#include "stages/level5b.h"
#include "stages/level5c.h"
#include "stages/level6c.h"
#include "stages/stage_params.h"
#include "stages/stage_table.h"
#include "platform/random.h"
#include "draw_count.h"
#include "template_models.h"
#include "wave_probe.h"

namespace {

using testsupport::drawsMadeBy;

// Every template model and border, so that every stage and enemy finds what it copies.
std::vector<TMesh**> drawCountTemplates() {
    std::vector<TMesh**> slots;
#define BLORPTIDE_DRAW_COUNT_SLOT(global, file) slots.push_back(&global);
    BLORPTIDE_TEMPLATE_MODELS(BLORPTIDE_DRAW_COUNT_SLOT)
    BLORPTIDE_TEMPLATE_BORDERS(BLORPTIDE_DRAW_COUNT_SLOT)
#undef BLORPTIDE_DRAW_COUNT_SLOT
    for (int i = 0; i < kBorderMeshCount; ++i) slots.push_back(&bordermeshes[static_cast<std::size_t>(i)]);
    slots.push_back(&bosssphere);
    return slots;
}

// A stage by its name ("1a" .. "15c"), from the session's table.
std::shared_ptr<borderbase> drawCountStage(const std::string& name) {
    const int level = std::stoi(name);
    const int variant = name.back() - 'a';
    return makeStageForCell(level - 1, variant);
}

// A spawn marker as the wave scripts make one (what it draws for itself).
void drawCountMarker() { (void)std::make_shared<enemyspawnpoint>(); }

class StageDrawCounts : public ::testing::Test {
protected:
    void SetUp() override {
        resetStageParams();
        backgrounds = 1;
    }
    void TearDown() override {
        resetStageParams();
        backgrounds = 1;
    }
    // The stage built as the session builds it: createent, then the set-up call.
    std::shared_ptr<borderbase> built(const std::string& name, int practicemode) {
        auto stage = drawCountStage(name);
        stage->practicemode = practicemode;
        stage->createent();
        testsupport::WaveProbe(*stage).call(-1, 0, 0);
        return stage;
    }

    testsupport::TemplateModels world{drawCountTemplates()};
};

// ---------------------------------------------------------------------------------------------
// The set-up: the backdrop's objects (with the setting on) and the draws of the set-up call.

struct DrawCountSetUp {
    const char* stage;
    int normal, normalBare;        // the normal version, backdrop setting on / off
    int challenge, challengeBare;  // the challenge
    int trails = 0;                // ribbons made with the setting on (their own draws are measured)
};

const DrawCountSetUp kDrawCountSetUps[] = {
    {"1a", 30 * 6 + 30 * 5 + 1, 1, 30 * 6 + 30 * 5 + 1, 1},  // rocks, tiles; the side of the set-up call
    {"2a", 20 * 2, 0, 20 * 2, 0, 20},                           // each ribbon's green, then its angle
    {"2b", 25 * 6, 0, 25 * 6, 0},
    {"2c", 50 * 6 + 2, 2, 50 * 6 + 2, 2},  // strands; the side and lane of the set-up call
    {"3a", 100 * 7, 0, 100 * 7, 0},
    {"3b", 40 * 6, 0, 40 * 6, 0, 40},  // each ribbon's colour, angle, turn and radius
    {"3c", 0, 0, 1, 1},                // the challenge's wanted vegetable
    {"4a", 9 * 6, 0, 9 * 6, 0},
    {"4b", 0, 0, 0, 0},
    {"4c", 25 * 4, 0, 25 * 4, 0},
    {"5a", 30 * 13, 0, 30 * 13, 0},  // pivot and rock of each of the 30
    {"5b", 30 * 7, 0, 30 * 7, 0},
    {"5c", 10 * 3, 0, 10 * 3, 0},
    {"6a", 0, 0, 0, 0},
    {"6b", 0, 0, 50 * 5, 50 * 5},  // the challenge's hearts, setting or not
    {"6c", 0, 0, 0, 0},
    {"7a", 0, 0, 0, 0},
    {"7b", 0, 0, 0, 0},
    {"7c", 30 * 7, 0, 30 * 7, 0},
    {"8a", 50 * 5, 0, 50 * 5, 0},
    {"8b", 11 * 6, 0, 11 * 6, 0},
    {"8c", 25 * 7, 0, 25 * 7, 0},
    {"9a", 15 * 6, 0, 15 * 6, 0},
    {"9b", 0, 0, 0, 0},
    {"9c", 0, 0, 0, 0},
    {"10a", 0, 0, 0, 0},
    {"10b", 25 * 7, 0, 25 * 7, 0},
    {"10c", 25 * 7, 0, 25 * 7, 0},
    {"11a", 36 + 50 * 3, 36, 36 + 50 * 3, 36},  // the ring's 36 angles, then the rocks
    {"11b", 30 * 7, 0, 30 * 7, 0},
    {"11c", 50 * 7, 0, 50 * 7, 0},
    {"12a", 50 * 7 + 1, 1, 50 * 7 + 1, 1},  // the lasers' point of the set-up call
    {"12b", 25 * 7, 0, 25 * 7, 0},
    {"12c", 0, 0, 0, 0},
    {"13a", 30 * 6, 0, 30 * 6, 0},
    {"13b", 0, 0, 0, 0},
    {"13c", 0, 0, 0, 0},
    {"14a", 50 * 6, 0, 50 * 6, 0},  // fixed glow colour: no draw for it
    {"14b", 30 * 7 + 1, 1, 1, 1},   // debris in the normal version; the spawn point of the set-up call
    {"14c", 0, 0, 0, 0},
    {"15a", 25 * 7, 0, 25 * 7, 0},
    {"15b", 0, 0, 0, 0},
    {"15c", 100 * 5, 0, 100 * 5, 0},
};

TEST_F(StageDrawCounts, SetUpDrawsWhatTheStageRulesSayAndNothingElse) {
    const int perTrail = drawsMadeBy([] { (void)trail3d::Create(50, 255, 100, 0); });
    for (const DrawCountSetUp& row : kDrawCountSetUps) {
        for (const int practicemode : {0, 1}) {
            for (const int setting : {1, 0}) {
                SCOPED_TRACE(::testing::Message() << row.stage << " practicemode " << practicemode << " setting " << setting);
                backgrounds = setting;
                resetStageParams();
                std::shared_ptr<borderbase> stage;
                const int made = drawsMadeBy([&] { stage = built(row.stage, practicemode); });
                const int own = practicemode == 0 ? (setting == 1 ? row.normal : row.normalBare)
                                                  : (setting == 1 ? row.challenge : row.challengeBare);
                EXPECT_EQ(made, own + (setting == 1 ? row.trails * perTrail : 0));
                stage->Free();
            }
        }
    }
}


// ---------------------------------------------------------------------------------------------
// One call of the wave script. `others` makes the markers and enemies the call spawns, so that
// their own draws are measured; `markers` is how many markers the call adds.

struct DrawCountTick {
    const char* stage;
    int practicemode;
    int tick;
    int own;      // the script's own draws on this tick
    int markers;  // markers the call adds
    std::function<void()> others;
    std::function<void(borderbase&)> prepare = {};
};

template <typename Enemy, typename... Args>
std::function<void()> drawCountMarked(int count, Args... args) {
    return [=] {
        for (int i = 0; i < count; ++i) {
            drawCountMarker();
            (void)Enemy::Create(args...);
        }
    };
}
template <typename Enemy, typename... Args>
std::function<void()> drawCountStraight(int count, Args... args) {
    return [=] {
        for (int i = 0; i < count; ++i) (void)Enemy::Create(args...);
    };
}
std::function<void()> drawCountBoth(std::function<void()> a, std::function<void()> b) {
    return [a, b] {
        a();
        b();
    };
}
const std::function<void()> kDrawCountNothing = [] {};
void drawCountUnlocked(borderbase&) { exitsunlocked = 1; }

const DrawCountTick kDrawCountTicks[] = {
    // The side of every call; a lone grunt, a wedge of three, a line of seven.
    {"1a", 0, 31, 1, 0, kDrawCountNothing},
    {"1a", 0, 30, 1, 1, drawCountMarked<grunt>(1, 800.0f, 280.0f, "grunt1", 1.5f, 0.0f, 0.0f)},
    {"1a", 0, 520, 1, 3, drawCountMarked<grunt>(3, 800.0f, 280.0f, "grunt1", 1.5f, 0.0f, 0.0f)},
    {"1a", 0, 1250, 1, 7, drawCountMarked<grunt>(7, 470.0f, 600.0f, "grunt2", 1.0f, 0.0f, 0.0f)},
    // The bonus stream's distance along its edge.
    {"1a", 0, 2404, 2, 1, drawCountMarked<grunt>(1, 800.0f, 930.0f, "grunt1", 1.2f, 0.0f, 0.0f), drawCountUnlocked},
    // The angle of every running call, also while the sweep overrides it.
    {"2a", 0, 13, 1, 1, drawCountMarked<grunt>(1, 800.0f, 600.0f, "grunt6", 1.5f, 0.0f, 0.0f)},
    {"2a", 0, 1800, 1, 2,
     drawCountBoth(drawCountMarked<grunt>(1, 800.0f, 600.0f, "grunt6", 1.5f, 0.0f, 0.0f),
                   drawCountMarked<minigunner>(1, 800.0f, 600.0f, "grunt6", 0.1f, 0.0f, 15.0f))},
    {"2a", 1, 7, 1, 2, drawCountMarked<grunt>(2, 800.0f, 600.0f, "grunt6", 3.0f, 0.0f, 0.0f)},  // and its twin
    {"2a", 0, 2405, 1, 1, drawCountMarked<grunt>(1, 800.0f, 600.0f, "grunt6", 2.5f, 0.0f, 0.0f), drawCountUnlocked},
    // A point of five for each spinner, of two for each grunt.
    {"2b", 0, 13, 1, 1, drawCountMarked<spinner2>(1, 560.0f, 580.0f, "", 1.3f, 0.0f, 0.0f)},
    {"2b", 0, 780, 2, 2,
     drawCountBoth(drawCountMarked<spinner2>(1, 560.0f, 580.0f, "", 1.3f, 0.0f, 0.0f),
                   drawCountMarked<grunt>(1, 1015.0f, 270.0f, "grunt8", 2.0f, 135.0f, 0.0f))},
    {"2b", 0, 600, 0, 1, drawCountMarked<tank>(1, 1130.0f, 270.0f, "", 0.0f, 0.0f, 5.0f)},
    // The side and lane of every call; a column for each long-side spawn.
    {"2c", 0, 1, 2, 0, kDrawCountNothing},
    {"2c", 0, 40, 2, 1, drawCountMarked<splitter>(1, 460.0f, 360.0f, "grunt12", 1.2f, 0.0f, 0.0f)},
    {"2c", 0, 1800, 4, 2,
     drawCountBoth(drawCountMarked<splitter>(1, 460.0f, 360.0f, "grunt12", 0.8f, 90.0f, 0.0f),
                   drawCountMarked<spreader>(1, 460.0f, 360.0f, "grunt12", 0.0f, 90.0f, 8.0f))},
    {"2c", 0, 2405, 4, 0, kDrawCountNothing, drawCountUnlocked},
    {"2c", 0, 2404, 4, 1, drawCountMarked<dnastrand>(1, 430.0f, 360.0f, "grunt12", 1.4f, 0.0f, 0.0f),
     drawCountUnlocked},
    // A column for each rule; the tough grunt's x, then its y.
    {"3a", 0, 60, 2, 2, drawCountMarked<grunt>(2, 800.0f, 300.0f, "grunt3", 2.0f, 0.0f, 0.0f)},
    {"3a", 0, 1300, 3, 3, drawCountMarked<grunt>(3, 800.0f, 300.0f, "grunt3", 2.2f, 0.0f, 0.0f)},
    {"3a", 0, 2410, 1, 2, drawCountMarked<grunt>(2, 800.0f, 300.0f, "grunt3", 2.5f, 0.0f, 0.0f), drawCountUnlocked},
    // The corner of every moving call.
    {"3b", 0, 1, 1, 0, kDrawCountNothing},
    {"3b", 0, 20, 1, 1, drawCountMarked<mouse>(1, 616.0f, 431.0f, "grunt2", 1.2f, 0.0f, 0.0f)},
    {"3b", 1, 10, 1, 1, drawCountMarked<mouse>(1, 750.0f, 230.0f, "grunt1", 1.2f, 0.0f, 60.0f)},
    // One point of eight per running call.
    {"3c", 0, 6, 1, 1, drawCountMarked<grunt>(1, 935.0f, 275.0f, "grunt12", 1.8f, 0.0f, 0.0f)},
    {"3c", 0, 660, 1, 2,
     drawCountBoth(drawCountMarked<evillauncher>(1, 935.0f, 275.0f, "", 0.0f, 0.0f, 50.0f),
                   drawCountMarked<grunt>(1, 935.0f, 275.0f, "grunt12", 1.8f, 0.0f, 0.0f))},
    // The pair turns without a draw; a grunt of the ring draws its half's angle and two radii,
    // a turret its half's angle.
    {"4a", 0, 4, 0, 1, drawCountMarked<grunt>(1, 800.0f, 970.0f, "grunt10", 1.5f, 0.0f, 0.0f)},
    {"4a", 0, 1080, 4, 2,
     drawCountBoth(drawCountMarked<grunt>(1, 800.0f, 970.0f, "grunt10", 1.5f, 0.0f, 0.0f),
                   drawCountMarked<ringshot>(1, 800.0f, 970.0f, "", 0.0f, 0.0f, 12.0f))},
    {"4a", 0, 2520, 0, 2,
     drawCountBoth(drawCountMarked<grunt>(1, 800.0f, 970.0f, "grunt10", 1.5f, 0.0f, 0.0f),
                   drawCountMarked<ringshot>(1, 800.0f, 970.0f, "", 0.0f, 0.0f, 8.0f)),
     drawCountUnlocked},
    // A side area: which, then x and y; the columns' points.
    {"4b", 0, 4, 3, 1, drawCountMarked<grunt>(1, 530.0f, 600.0f, "grunt13", 0.5f, 0.0f, 0.0f)},
    {"4b", 0, 440, 3, 2,
     drawCountBoth(drawCountMarked<ringshot>(1, 1110.0f, 600.0f, "", 0.0f, 0.0f, 20.0f),
                   drawCountMarked<grunt>(1, 480.0f, 600.0f, "grunt13", 1.5f, 0.0f, 0.0f))},
    {"4b", 1, 50, 2, 1, drawCountMarked<spiker>(1, 520.0f, 600.0f, "grunt12", 1.5f, 90.0f, 0.0f)},
    // An end: side, x, y; the electrodes' y near the axis; the challenge's sparks' headings.
    {"4c", 0, 10, 3, 1, drawCountMarked<grunt>(1, 270.0f, 600.0f, "grunt7", 3.5f, 0.0f, 0.0f)},
    {"4c", 0, 700, 3, 2,
     drawCountBoth(drawCountMarked<grunt>(1, 270.0f, 600.0f, "grunt7", 3.5f, 0.0f, 0.0f),
                   drawCountMarked<electrode>(1, 270.0f, 600.0f, "", 6.0f, 0.0f, 0.0f))},
    {"4c", 0, 1225, 1, 1, drawCountMarked<electrode>(1, 270.0f, 600.0f, "", 5.0f, 0.0f, 0.0f)},
    {"4c", 1, 101, 1, 0, drawCountStraight<enemybullet2>(1, 800.0f, 600.0f, "", 3.0f, 0.0f, 0.0f)},
    // The swarm: each grunt's point, then its marker's own point.
    {"5a", 0, 200, 31 * 4, 31, drawCountMarked<grunt>(31, 800.0f, 600.0f, "grunt4", 1.5f, 0.0f, 0.0f)},
    {"5a", 0, 240, 2, 1, drawCountMarked<spreader>(1, 500.0f, 600.0f, "grunt12", 0.0f, 90.0f, 8.0f)},
    {"5a", 0, 918, 1, 1, drawCountMarked<asteroid1>(1, 733.0f, 600.0f, "grunt3", -2.5f, 270.0f, 0.0f)},
    // The spiker: side, offset, heading; a spinner: x, heading; a small swooper likewise.
    {"5b", 0, 104, 3, 1, drawCountMarked<spiker>(1, 600.0f, 715.0f, "rocket", 0.8f, 180.0f, 0.0f)},
    {"5b", 0, 108, 2, 1, drawCountMarked<spinner14a>(1, 800.0f, 714.0f, "rocket", 2.6f, 180.0f, 0.0f),
     [](borderbase& s) { dynamic_cast<level5b&>(s).enemyturn = 1; }},
    {"5b", 0, 630, 2, 1, drawCountMarked<miniswooper>(1, 800.0f, 540.0f, "rocket", 0.8f, 180.0f, 0.0f)},
    // The opening spinners: x, y, heading.
    {"5c", 0, 102, 3, 1, drawCountMarked<spinner14a>(1, 700.0f, 600.0f, "rocket", 2.5f, 180.0f, 0.0f)},
    // The entry of every moving call; a short snake's length; the centre snakes' heading.
    {"6a", 0, 1, 1, 0, kDrawCountNothing},
    {"6a", 0, 50, 2, 1, drawCountMarked<snake>(1, 800.0f, 270.0f, "grunt1", 1.5f, 90.0f, 6.0f)},
    {"6a", 0, 1300, 1, 2,
     drawCountBoth(drawCountMarked<snake>(1, 800.0f, 270.0f, "grunt2", 1.0f, 90.0f, 10.0f),
                   drawCountMarked<lightningInv>(1, 800.0f, 270.0f, "grunt1", 1.5f, 90.0f, 0.0f))},
    {"6a", 0, 2405, 2, 1, drawCountMarked<snake2>(1, 800.0f, 600.0f, "rocket", 2.0f, 90.0f, 0.0f), drawCountUnlocked},
    {"6a", 1, 50, 2, 1, drawCountMarked<snake>(1, 800.0f, 270.0f, "grunt1", 2.0f, 90.0f, 6.0f)},
    // A gate; a comet's angle; a circling firefly's offset, heading and way.
    {"6b", 0, 10, 1, 1, drawCountMarked<firefly>(1, 800.0f, 300.0f, "grunt1", 1.2f, 0.0f, 0.0f)},
    {"6b", 0, 200, 2, 2,
     drawCountBoth(drawCountMarked<firefly>(1, 800.0f, 300.0f, "grunt1", 1.2f, 0.0f, 0.0f),
                   drawCountMarked<comet>(1, 1100.0f, 600.0f, "grunt1", 1.5f, 0.0f, 0.0f))},
    {"6b", 0, 1208, 3, 1, drawCountMarked<firefly>(1, 10.0f, 300.0f, "grunt1", 1.5f, 270.0f, 1.0f)},
    // One point of four for each insect and each falcon.
    {"6c", 0, 36, 2, 2,
     drawCountBoth(drawCountMarked<bug8a>(1, 720.0f, 375.0f, "grunt12", 1.2f, 0.0f, 0.0f),
                   drawCountMarked<bluefalcon>(1, 780.0f, 270.0f, "grunt12", 0.6f, 265.0f, 0.0f))},
    // A jet: x, then y.
    {"7a", 0, 8, 2, 1, drawCountMarked<jet9a>(1, 490.0f, 475.0f, "", 1.5f, 188.0f, 60.0f)},
    // One point of three for a star or a sun.
    {"7b", 0, 12, 1, 1, drawCountMarked<star8b>(1, 800.0f, 374.0f, "grunt12", 1.1f, 0.0f, 0.0f)},
    {"7b", 0, 1210, 1, 1, drawCountMarked<sun8b>(1, 800.0f, 374.0f, "grunt12", 1.9f, 0.0f, 0.0f)},
    // A column; the lower corner drawn on every tick of its window.
    {"7c", 0, 8, 1, 1, drawCountMarked<spiker>(1, 560.0f, 350.0f, "grunt12", 1.5f, 90.0f, 0.0f)},
    {"7c", 0, 905, 1, 0, kDrawCountNothing},
    {"7c", 0, 920, 2, 2,
     drawCountBoth(drawCountMarked<spiker>(1, 560.0f, 350.0f, "grunt12", 1.5f, 90.0f, 0.0f),
                   drawCountMarked<bouncer>(1, 560.0f, 850.0f, "grunt12", 4.0f, 90.0f, 0.0f))},
    {"7c", 1, 1408, 1, 1, drawCountMarked<spiker>(1, 560.0f, 350.0f, "grunt12", 1.5f, 90.0f, 0.0f)},
    // One arc angle for each spawn; the challenge's carriers' circle angle.
    {"8a", 0, 30, 2, 2, drawCountMarked<ladybug>(2, 800.0f, 430.0f, "", 1.7f, 0.0f, 0.0f)},
    {"8a", 0, 660, 2, 2,
     drawCountBoth(drawCountMarked<woodlouse>(1, 800.0f, 740.0f, "", 0.5f, -90.0f, 10.0f),
                   drawCountMarked<ladybug>(1, 800.0f, 430.0f, "", 1.7f, 0.0f, 0.0f))},
    {"8a", 1, 20, 1, 1, drawCountMarked<watercarrier>(1, 1250.0f, 600.0f, "", 1.8f, 0.0f, 10.0f)},
    // The ring angle.
    {"8b", 0, 4, 1, 1, drawCountMarked<ship9c>(1, 1200.0f, 600.0f, "grunt12", 1.5f, 0.0f, 0.0f)},
    // A ring point; the challenge's arm point and the ball's turn.
    {"9a", 0, 56, 1, 1, drawCountMarked<ship8c>(1, 800.0f, 1050.0f, "", 1.3f, 270.0f, 60.0f)},
    {"9a", 1, 702, 2, 0, drawCountStraight<enemybullet>(1, 800.0f, 300.0f, "ball", 1.0f, 90.0f, 20.0f)},
    // One of the five points for the first generator only.
    {"9b", 0, 120, 1, 3, drawCountMarked<newGenerator>(3, 800.0f, 350.0f, "", 0.6f, 300.0f, 2.0f)},
    // The challenge's point of the call: a side, then a place along it.
    {"9b", 1, 14, 2, 1, drawCountMarked<grunt>(1, 460.0f, 360.0f, "grunt1", 1.5f, 0.0f, 0.0f)},
    // The gunner's offset, then its quarter.
    {"10c", 0, 30, 2, 1, drawCountMarked<gunner10c>(1, 1165.0f, 600.0f, "grunt2", 0.5f, 0.0f, 5.0f)},
    {"10c", 1, 30, 2, 1, drawCountMarked<gunner10c>(1, 1165.0f, 600.0f, "grunt2", 0.5f, 0.0f, 5.0f)},
    // A rock's offset along its line; the vortex's angle.
    {"11a", 0, 16, 1, 0, drawCountStraight<asteroid11a>(1, 800.0f, 1100.0f, "", 4.0f, -90.0f, 20.0f)},
    {"11a", 0, 1230, 2, 0,
     drawCountBoth(drawCountStraight<asteroid11a>(1, 800.0f, 1100.0f, "", 4.0f, -90.0f, 20.0f),
                   drawCountStraight<vortexasteroid>(1, 500.0f, 4.0f, "rocket", 1.5f, 0.0f, 0.0f))},
    // In the challenge a rock A and a rock B on every 16th tick of the first window.
    {"11a", 1, 16, 2, 0, drawCountStraight<asteroid11a>(2, 800.0f, 1100.0f, "", 4.0f, -90.0f, 20.0f)},
    // An angle on the line's side or the other.
    {"11b", 0, 10, 1, 1, drawCountMarked<grunt>(1, 1130.0f, 600.0f, "grunt14", 1.2f, 0.0f, 0.0f)},
    {"11b", 0, 1208, 1, 1, drawCountMarked<grunt>(1, 470.0f, 600.0f, "grunt1", 0.5f, 0.0f, 0.0f)},
    // A centre snake's speed and heading; a hand snake's distance, speed and heading.
    {"11c", 0, 3, 2, 1, drawCountMarked<snake2>(1, 800.0f, 600.0f, "rocket", 1.0f, 0.0f, 0.0f)},
    {"11c", 0, 605, 3, 1, drawCountMarked<snake2>(1, 800.0f, 600.0f, "rocket", 1.0f, 0.0f, 0.0f)},
    // The lasers' point of every call; a splitter's rim angle.
    {"12a", 0, 1, 1, 0, kDrawCountNothing},
    {"12a", 0, 20, 2, 1,
     drawCountBoth(drawCountStraight<enemybullet>(1, 1180.0f, 600.0f, "", 3.0f, 200.0f, 20.0f),
                   drawCountMarked<splitter>(1, 1180.0f, 600.0f, "12b", 1.2f, 180.0f, 0.0f))},
    // One of six.
    {"12b", 0, 3, 1, 1, drawCountMarked<blobcage>(1, 585.0f, 450.0f, "12c", 2.5f, 0.0f, 0.0f)},
    {"12b", 1, 20, 1, 1, drawCountMarked<threeway>(1, 1180.0f, 600.0f, "grunt12", 0.0f, 0.0f, 12.0f)},
    // An angle for each spawn.
    {"12c", 0, 12, 1, 1, drawCountMarked<grunt>(1, 1100.0f, 600.0f, "grunt14", 1.2f, 0.0f, 0.0f)},
    {"12c", 1, 4, 1, 1, drawCountMarked<grunt>(1, 1100.0f, 600.0f, "grunt14", 1.2f, 0.0f, 0.0f)},
    {"12c", 0, 1260, 2, 2,
     drawCountBoth(drawCountMarked<grunt>(1, 1150.0f, 600.0f, "grunt14", 1.2f, 0.0f, 0.0f),
                   drawCountMarked<bomb>(1, 1150.0f, 600.0f, "grunt14", 1.2f, 0.0f, 0.0f))},
    // No draw in the normal script; the challenge's orbiter's fire rate, then its marker's x.
    {"13a", 0, 10, 0, 4, drawCountMarked<spinner2>(4, 900.0f, 850.0f, "13b", 1.25f, -90.0f, 0.0f)},
    {"13a", 1, 9, 2, 1, drawCountMarked<orbiter2>(1, 0.0f, 0.0f, "", 3.0f, 0.0f, 15.0f)},
    // An arm point.
    {"13b", 0, 4, 1, 1, drawCountMarked<blobcage>(1, 450.0f, 505.0f, "grunt1", 4.0f, 0.0f, 0.0f)},
    // An edge: side, place, then the box's heading and size.
    {"13c", 0, 10, 4, 1, drawCountMarked<box13a>(1, 600.0f, 225.0f, "grunt1", 1.8f, 180.0f, 15.0f)},
    // A line when either, then the distance along it.
    {"14a", 0, 4, 2, 1, drawCountMarked<spinner14a>(1, 600.0f, 400.0f, "grunt1", 1.0f, 0.0f, 0.0f)},
    {"14a", 0, 440, 2, 2,
     drawCountBoth(drawCountMarked<laser14a>(1, 1000.0f, 800.0f, "", 0.0f, 0.0f, 40.0f),
                   drawCountMarked<spinner14a>(1, 600.0f, 400.0f, "grunt13", 1.5f, 0.0f, 0.0f))},
    // The spawn point of every call.
    {"14b", 0, 1, 1, 0, kDrawCountNothing},
    {"14b", 0, 200, 1, 1, drawCountMarked<spinner14b>(1, 320.0f, 270.0f, "grunt12", 0.7f, 0.0f, 0.0f)},
    // The challenge: the spawn point every call draws, then an offset for each stream due.
    {"14b", 1, 4, 2, 0, drawCountStraight<flamingcauli>(1, 800.0f, 100.0f, "", 4.0f, 0.0f, 20.0f)},
    {"14b", 1, 404, 3, 0, drawCountStraight<flamingcauli>(2, 800.0f, 100.0f, "", 4.0f, 0.0f, 20.0f)},
    // The bonus run's angle and radius.
    {"14c", 0, 2402, 2, 1, drawCountMarked<grunt>(1, 1175.0f, 600.0f, "grunt1", 3.0f, 0.0f, 8.0f), drawCountUnlocked},
    // The vortex's asteroids' angles.
    {"15b", 0, 20, 1, 0, drawCountStraight<vortexasteroid>(1, 700.0f, 1.0f, "rocket", 1.5f, 0.0f, 0.0f)},
    {"15b", 0, 640, 2, 0, drawCountStraight<vortexasteroid>(2, 700.0f, 3.0f, "rocket", 1.5f, 0.0f, 0.0f)},
    // The falling shots (x, y, then their drift), a ring grunt's angle and radius, a flank
    // grunt's side, distance and y.
    {"15c", 0, 101, 6, 0, drawCountStraight<enemybullet>(2, 1420.0f, 200.0f, "fall", 3.0f, 180.0f, 20.0f)},
    {"15c", 0, 801, 8, 1,
     drawCountBoth(drawCountStraight<enemybullet>(2, 1420.0f, 200.0f, "fall", 3.0f, 180.0f, 20.0f),
                   drawCountMarked<grunt>(1, 1975.0f, 600.0f, "grunt1", 3.2f, 0.0f, 8.0f))},
    {"15c", 0, 2001, 3, 1, drawCountMarked<grunt>(1, 2800.0f, 600.0f, "grunt13", 3.2f, 0.0f, 8.0f)},
};

TEST_F(StageDrawCounts, AWaveTickDrawsTheScriptsOwnNumbersBesideWhatItsSpawnsDraw) {
    for (const DrawCountTick& row : kDrawCountTicks) {
        SCOPED_TRACE(::testing::Message() << row.stage << " practicemode " << row.practicemode << " tick " << row.tick);
        resetStageParams();
        auto stage = built(row.stage, row.practicemode);
        if (row.prepare) row.prepare(*stage);
        testsupport::WaveProbe lists(*stage);
        const int made = drawsMadeBy([&] { lists.call(row.tick); });
        EXPECT_EQ(lists.spawns.count(), static_cast<std::size_t>(row.markers));
        EXPECT_EQ(made, row.own + drawsMadeBy(row.others));
        stage->Free();
    }
}

// ---------------------------------------------------------------------------------------------
// One tick of the effects (addeffects) and of the backdrop (backgrounds, setting on), right
// after the set-up.

struct DrawCountEffects {
    const char* stage;
    int practicemode;
    int own;  // the stage's own draws
    std::function<void()> others;
    std::function<void(borderbase&)> prepare = {};
};

std::function<void()> drawCountSparks(int count) {
    return [count] {
        for (int i = 0; i < count; ++i) (void)glshrap::Create(800, -600, 0, 1, 1, 1, 1, 1, 0, 0);
    };
}

const DrawCountEffects kDrawCountEffectRows[] = {
    {"1a", 0, 16 * 3, drawCountSparks(16)},  // four passes at four jets: angle, green, depth
    {"5c", 0, 2, drawCountSparks(1)},       // the edge spark's place and angle
    {"5c", 1, 2, drawCountSparks(1), [](borderbase& s) { dynamic_cast<level5c&>(s).time = 2000; }},
    {"5c", 1, 54, drawCountSparks(54), [](borderbase& s) { dynamic_cast<level5c&>(s).time = 3000; }},
    {"5c", 1, 0, kDrawCountNothing, [](borderbase& s) { dynamic_cast<level5c&>(s).time = 3001; }},
    {"6c", 0, 2 * 2, drawCountSparks(2)},  // each beam's spark: place, angle
    {"6c", 0, 2 * 2 + 2, drawCountSparks(4), [](borderbase& s) { dynamic_cast<level6c&>(s).ftime = 7; }},
    {"7b", 0, 3, drawCountSparks(2)},                // one place for both lines, an angle each
    {"8b", 0, 4 + 2 + 3, drawCountSparks(10)},       // the four beams' orange, the two glows
    {"9a", 0, 2 + 2 + 3 + 7 * 7, drawCountSparks(30)},  // hub glows, seven passes of arm sparks
    {"9c", 0, 3, drawCountSparks(2)},                // one scale, two angles
    {"10a", 0, 1, drawCountSparks(1)},
    {"10b", 0, 4, drawCountSparks(4)},
    {"11b", 1, 4, drawCountSparks(4)},  // each fuse's pulse on every 16th tick
    {"11c", 0, 2, drawCountSparks(2)},
    {"14b", 0, 7 * 3 + 1 + 4, drawCountSparks(7 * 3 + 1 + 4)},  // the arms' tips, the core
    {"14b", 1, 1 + 4, drawCountSparks(1 + 4)},
    {"15a", 0, 4, drawCountSparks(4)},  // each fuse's pulse on every 16th tick
    {"15b", 0, 2, drawCountSparks(2)},
    {"15c", 0, 3,
     [] {
         for (int i = 0; i < 3; ++i) (void)flameexplosion::Create(5000, -600, 0, 1, 1, 1, 80, 0, 0, 0);
     },
     [](borderbase& s) { dynamic_cast<level15c&>(s).phase = 2; }},
};

TEST_F(StageDrawCounts, AnEffectsTickDrawsTheStagesOwnNumbersBesideWhatItsSparksDraw) {
    for (const DrawCountEffects& row : kDrawCountEffectRows) {
        SCOPED_TRACE(::testing::Message() << row.stage << " practicemode " << row.practicemode);
        resetStageParams();
        auto stage = built(row.stage, row.practicemode);
        if (row.prepare) row.prepare(*stage);
        GlShrapList sparks;
        FlameRingList rings;
        ExplosionList explosions;
        const int made = drawsMadeBy([&] { stage->addeffects(sparks, rings, explosions); });
        EXPECT_EQ(made, row.own + drawsMadeBy(row.others));
        stage->Free();
    }
}

struct DrawCountBackdrop {
    const char* stage;
    int own;
};

// Each glow's flicker; 15a's turrets also pick their first new target and shot pattern.
const DrawCountBackdrop kDrawCountBackdrops[] = {
    {"1a", 0},   {"5c", 10},  {"7c", 30},  {"8b", 11},  {"8c", 15},  {"9a", 15},  {"10b", 25},
    {"10c", 25}, {"11a", 50}, {"11b", 30}, {"11c", 50}, {"12a", 50}, {"13a", 30}, {"14b", 30},
    {"15a", 25 + 2},
};

TEST_F(StageDrawCounts, ABackdropTickDrawsOneFlickerForEachGlow) {
    for (const DrawCountBackdrop& row : kDrawCountBackdrops) {
        SCOPED_TRACE(row.stage);
        resetStageParams();
        auto stage = built(row.stage, 0);
        EXPECT_EQ(drawsMadeBy([&] { stage->backgrounds(0, 0, 0); }), row.own);
        stage->Free();
    }
}

// ---------------------------------------------------------------------------------------------
// Order: where a rule draws two or more numbers for one spawn in a stated order, the spawn's
// marker stands where the numbers of the same seed, read in that order, put it.

struct DrawCountOrder {
    const char* stage;
    int practicemode;
    int tick;
    std::function<std::pair<float, float>(borderbase&)> replay;  // draws as the rule says
};

float drawCountPick(std::initializer_list<float> values, int i) { return *(values.begin() + i); }

const DrawCountOrder kDrawCountOrders[] = {
    // A jet: x first, then y.
    {"7a", 0, 8,
     [](borderbase&) {
         const float x = drawCountPick({490, 1100}, platform::Rand(0, 1));
         const float y = drawCountPick({475, 603, 731, 859}, platform::Rand(0, 3));
         return std::pair{x, y};
     }},
    // A side area: which, then x, then y.
    {"4b", 0, 4,
     [](borderbase&) {
         const bool left = platform::Rand(0, 1) == 1;
         const auto x = static_cast<float>((left ? 530 : 1110) + platform::Rand(-50, 50));
         const auto y = static_cast<float>(600 + platform::Rand(-110, 110));
         return std::pair{x, y};
     }},
    // An end of the tunnel: side, then x, then y.
    {"4c", 0, 10,
     [](borderbase&) {
         const float end = platform::Rand(0, 1) == 0 ? 270.0f : 1310.0f;
         const auto x = end + static_cast<float>(platform::Rand(-50, 50));
         const auto y = static_cast<float>(600 + platform::Rand(-80, 80));
         return std::pair{x, y};
     }},
    // A gunner: its offset r, then its quarter k.
    {"10c", 0, 30,
     [](borderbase& stage) {
         const auto r = static_cast<float>(platform::Rand(-30, 30));
         const auto k = static_cast<float>(platform::Rand(0, 3));
         const float a = 90 * k + dynamic_cast<level10c&>(stage).ballsrot + r;
         return std::pair{std::trunc(800 + 365 * cosDeg(a)), std::trunc(600 + 365 * sinDeg(a))};
     }},
    // A spinner on either line: the line, then the distance along it.
    {"14a", 0, 4,
     [](borderbase&) {
         const float theta = angleBetween(480, 500, 702, 290) - 90;
         const bool lineB = platform::Rand(0, 1) == 1;
         const auto r = static_cast<float>(platform::Rand(100, 200));
         const float bx = lineB ? 900.0f : 480.0f, by = lineB ? 920.0f : 500.0f;
         return std::pair{static_cast<float>(static_cast<int>(bx + r * cosDeg(theta))),
                          static_cast<float>(static_cast<int>(by + r * sinDeg(theta)))};
     }},
};

TEST_F(StageDrawCounts, DrawsForOneSpawnComeInTheOrderItsRuleStates) {
    for (const DrawCountOrder& row : kDrawCountOrders) {
        for (const std::uint64_t seed : {3u, 11u, 29u, 101u, 977u}) {
            SCOPED_TRACE(::testing::Message() << row.stage << " seed " << seed);
            resetStageParams();
            auto stage = built(row.stage, row.practicemode);
            testsupport::WaveProbe lists(*stage);
            platform::seedRnd(seed);
            lists.call(row.tick);
            ASSERT_FALSE(lists.spawns.empty());
            platform::seedRnd(seed);
            const auto [x, y] = row.replay(*stage);
            EXPECT_FLOAT_EQ(lists.spawns.first()->x, x);
            EXPECT_FLOAT_EQ(lists.spawns.first()->y, y);
            stage->Free();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The exit phase: the draws of the ticks that fade the border and raise the exits, with the
// backdrop setting on less those with it off, are the backdrop's scattering.

struct DrawCountScatter {
    const char* stage;
    int practicemode;
    int own;
};

const DrawCountScatter kDrawCountScatters[] = {
    {"3a", 0, 100 * 7},  // each cube: place, speed, turn
    {"4a", 0, 9 * 6},    // each tube: place, turn
    {"5b", 1, 30 * 7},   // each pillar: place, speed, turn
    {"8a", 0, 50 * 7},   // each petal: place, speed, turn
    {"13a", 0, 30 * 7},  // each cube: place, speed, turn
};

TEST_F(StageDrawCounts, TheExitPhaseScattersTheBackdropWithTheDrawsOfItsRule) {
    for (const DrawCountScatter& row : kDrawCountScatters) {
        SCOPED_TRACE(row.stage);
        int made[2] = {0, 0};
        for (const int setting : {0, 1}) {
            backgrounds = setting;
            resetStageParams();
            auto stage = built(row.stage, row.practicemode);
            made[setting] = drawsMadeBy([&] {
                for (int t = 0; t < 40 && stage->bordershidden == 0; ++t) stage->Update(nullptr, 2500, 0, 1);
            });
            EXPECT_EQ(stage->bordershidden, 1);
            stage->Free();
        }
        EXPECT_EQ(made[1] - made[0], row.own);
    }
}

// ---------------------------------------------------------------------------------------------
// The exits raised on the tick the border hides: each exit draws its ring angle as it is made,
// and createent draws the 50 motes (radius, then angle) of each exit with particles, so the
// order a stage's rule builds its exits in decides which numbers each gets. The same seed is
// replayed in the rule's order. A rule also says whether the exits run on that same tick.

struct DrawCountExits {
    const char* stage;
    ExitBuildOrder order;
    bool runFromHidingTick;
};

constexpr auto kSideLast = ExitBuildOrder::sideExitsLast;
constexpr auto kAsMade = ExitBuildOrder::sideExitsAsMade;
constexpr auto kMadeOrder = ExitBuildOrder::madeOrder;

const DrawCountExits kDrawCountExits[] = {
    {"1a", kSideLast, false},  {"2a", kSideLast, false},  {"2b", kSideLast, false},  {"2c", kSideLast, false},
    {"3a", kSideLast, false},  {"3b", kSideLast, false},  {"3c", kSideLast, false},  {"4a", kSideLast, false},
    {"4b", kSideLast, false},  {"4c", kSideLast, false},  {"6a", kSideLast, false},  {"6b", kSideLast, false},
    {"6c", kSideLast, false},  {"7a", kSideLast, false},  {"7b", kSideLast, false},  {"7c", kSideLast, false},
    {"8a", kSideLast, false},  {"9a", kSideLast, false},  {"9b", kSideLast, false},  {"11a", kSideLast, false},
    {"14c", kSideLast, false}, {"8b", kSideLast, true},   {"10a", kSideLast, true},  {"10b", kSideLast, true},
    {"8c", kAsMade, true},     {"10c", kAsMade, true},    {"11b", kAsMade, true},    {"12c", kAsMade, true},
    {"13a", kAsMade, true},    {"13b", kAsMade, true},    {"14a", kAsMade, true},    {"14b", kAsMade, true},
    {"9c", kMadeOrder, true},  {"11c", kMadeOrder, true}, {"12a", kMadeOrder, true}, {"12b", kMadeOrder, true},
    {"13c", kMadeOrder, true}, {"15a", kSideLast, true},  {"15b", kSideLast, true},  {"15c", kSideLast, true},
};

// What one exit drew: its ring angle and its first mote.
struct DrawCountExitDraws {
    float ring = 0, moteRadius = 0, moteAngle = 0;
};

// The four exits' draws (warp .. warp4) replayed in `order`; the last level has no side exits
// and its retry exit has motes.
std::array<DrawCountExitDraws, 4> drawCountReplayExits(ExitBuildOrder order, bool sideExits, bool motes3,
                                                       bool motes4) {
    std::array<DrawCountExitDraws, 4> e{};
    auto ring = [&](std::size_t i) { e[i].ring = static_cast<float>(platform::Rand(0, 359)); };
    auto motes = [&](std::size_t i) {
        for (int m = 0; m < 50; ++m) {
            const auto radius = static_cast<float>(platform::Rand(-50, 100));
            const auto angle = static_cast<float>(platform::Rand(0, 359));
            if (m == 0) e[i] = {e[i].ring, radius, angle};
        }
    };
    ring(0);
    ring(1);
    if (sideExits) {
        ring(2);
        if (order == ExitBuildOrder::sideExitsAsMade && motes3) motes(2);
        ring(3);
        if (order == ExitBuildOrder::sideExitsAsMade && motes4) motes(3);
        if (order == ExitBuildOrder::sideExitsLast) {
            if (motes3) motes(2);
            if (motes4) motes(3);
        }
    }
    motes(0);
    if (!sideExits) motes(1);
    if (sideExits && order == ExitBuildOrder::madeOrder) {
        if (motes3) motes(2);
        if (motes4) motes(3);
    }
    return e;
}

TEST_F(StageDrawCounts, TheExitsDrawInTheOrderTheStagesRuleBuildsThemAndRunWhenItSays) {
    backgrounds = 0;  // no backdrop scattering on the hiding tick
    for (const DrawCountExits& row : kDrawCountExits) {
        for (const auto& [open2, open3] : {std::pair{1, 0}, std::pair{0, 1}, std::pair{1, 1}}) {
            SCOPED_TRACE(::testing::Message() << row.stage << " exits " << open2 << open3);
            constexpr std::uint64_t seed = 41;
            resetStageParams();
            auto stage = built(row.stage, 0);
            stage->openexit2 = open2;
            stage->openexit3 = open3;
            // Every tick from the same seed: the last one is the tick the border hides.
            for (int t = 0; t < 40 && stage->bordershidden == 0; ++t) {
                platform::seedRnd(seed);
                stage->Update(nullptr, 2500, 0, 1);
            }
            ASSERT_EQ(stage->bordershidden, 1);
            const bool sideExits = std::string(row.stage).rfind("15", 0) != 0;  // level 15: next and retry only
            platform::seedRnd(seed);
            const auto expected = drawCountReplayExits(row.order, sideExits, open2 == 1, open3 == 1);
            const warppoint* exits[] = {stage->warp.get(), stage->warp2.get(), stage->warp3.get(), stage->warp4.get()};
            for (std::size_t i = 0; i < 4; ++i) {
                if (!sideExits && i >= 2) {
                    EXPECT_EQ(exits[i], nullptr);
                    continue;
                }
                ASSERT_NE(exits[i], nullptr) << "exit " << i;
                EXPECT_EQ(exits[i]->time, row.runFromHidingTick ? 1 : 0) << "exit " << i;
                EXPECT_FLOAT_EQ(exits[i]->ringang - 0.5f * static_cast<float>(exits[i]->time), expected[i].ring)
                    << "exit " << i;
                if (exits[i]->drawparticles != 1) continue;
                EXPECT_FLOAT_EQ(exits[i]->entrad[0], expected[i].moteRadius) << "exit " << i;
                EXPECT_FLOAT_EQ(exits[i]->entangle[0], expected[i].moteAngle) << "exit " << i;
            }
            EXPECT_FLOAT_EQ(stage->exitalpha, row.runFromHidingTick ? 0.1f : 0.0f);
            stage->Free();
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The pick-up kind of a kill: `rule` draws as the stage's rule says and gives the kind; the
// stage, run from the same seed, gives the same kind and leaves the generator where the rule
// leaves it.

struct DrawCountBonus {
    const char* stage;
    int practicemode;
    std::function<int()> rule;
};

int drawCountConstant0() { return 0; }
int drawCountAny() { return platform::Rand(0, 3); }
int drawCountLaserOrChaser() { return platform::Rand(0, 1) == 1 ? 3 : 0; }
int drawCountLaserOrChain() { return platform::Rand(0, 1) == 1 ? 2 : 0; }
int drawCountWaveOrChain() { return platform::Rand(1, 2); }
int drawCountFirstThree() { return platform::Rand(0, 2); }
int drawCountLaserMostly() {
    const int kind = platform::Rand(0, 2);
    return kind == 1 ? 0 : kind;
}

const DrawCountBonus kDrawCountBonuses[] = {
    {"1a", 0, drawCountConstant0},
    {"2a", 0, drawCountLaserOrChaser},
    {"2b", 0, drawCountLaserOrChain},
    {"2b", 1, drawCountConstant0},
    {"2c", 0, [] { return 2; }},
    {"3a", 0, drawCountLaserOrChain},
    {"3b", 0, drawCountWaveOrChain},
    {"3c", 0, drawCountLaserMostly},
    {"4a", 0, drawCountFirstThree},
    {"4b", 0, [] { return platform::Rand(0, 2) == 2 ? 1 : 0; }},
    {"4c", 0, drawCountConstant0},
    {"5a", 0, drawCountLaserOrChaser},
    {"5b", 0, drawCountLaserMostly},
    {"5c", 0, drawCountLaserMostly},
    {"6a", 0, drawCountLaserOrChaser},
    {"6b", 0, [] { return platform::Rand(0, 2) == 1 ? 1 : 0; }},
    {"6c", 0, drawCountConstant0},
    {"7a", 0, [] { return 2; }},
    {"7b", 0, drawCountConstant0},
    {"7c", 0, drawCountWaveOrChain},
    {"8a", 0, drawCountConstant0},
    {"8b", 0, drawCountAny},
    {"8c", 0, drawCountWaveOrChain},
    {"8c", 1, [] { return platform::Rand(0, 1); }},
    {"9a", 0, [] { return platform::Rand(0, 1); }},
    {"9b", 0, drawCountConstant0},
    {"9c", 0, drawCountConstant0},
    {"10a", 0, [] {
         const int kind = platform::Rand(0, 2);
         return kind == 1 ? 3 : kind;
     }},
    {"10b", 0, drawCountConstant0},
    {"10c", 0, drawCountLaserOrChaser},
    {"11a", 0, [] { return platform::Rand(2, 3); }},
    {"11b", 0, drawCountWaveOrChain},
    {"11c", 0, drawCountWaveOrChain},
    {"12a", 0, drawCountLaserMostly},
    {"12b", 0, drawCountLaserMostly},
    {"12c", 0, drawCountFirstThree},
    {"13a", 0, drawCountLaserMostly},
    {"13b", 0, drawCountFirstThree},
    {"13c", 0, drawCountFirstThree},
    {"14a", 0, drawCountFirstThree},
    {"14b", 0, drawCountFirstThree},
    {"14c", 0, drawCountConstant0},
    {"15a", 0, drawCountConstant0},
    {"15a", 1, [] { return 3; }},
    {"15b", 0, drawCountLaserMostly},
    {"15c", 0, drawCountConstant0},
};

TEST_F(StageDrawCounts, APickUpsKindIsDrawnAsTheStagesRuleDrawsIt) {
    for (const DrawCountBonus& row : kDrawCountBonuses) {
        auto stage = drawCountStage(row.stage);
        stage->practicemode = row.practicemode;
        for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
            SCOPED_TRACE(::testing::Message() << row.stage << " practicemode " << row.practicemode << " seed " << seed);
            platform::seedRnd(seed);
            const int kind = stage->getbonus();
            const std::uint32_t after = platform::randomBits();
            platform::seedRnd(seed);
            EXPECT_EQ(kind, row.rule());
            EXPECT_EQ(platform::randomBits(), after);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The HUD's cheers: which, then where, each drawn in the order the stage's rule gives.

TEST_F(StageDrawCounts, ACheerDrawsItsTextThenItsPlaceAndThe3cChorusItsVoice) {
    const std::vector<std::string> cheers3b = {"yay!", "huzzah!!", "yippie!", "whoop!"};
    const std::vector<std::string> cheers3c = {"yay!", "yummy!", "i love coleslaw!", "mega!", "great work!", "donkey!"};
    for (const std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 10u}) {
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        for (const int gametimer : {2404, 2405}) {
            auto stage = built("3c", 1);
            dynamic_cast<level3c&>(*stage).vegcollected = 18;
            testsupport::WaveProbe lists(*stage);
            platform::seedRnd(seed);
            stage->newaddtext(lists.texts, gametimer, 0, 60, 0, 50, 3, 2, 3, 1, 0, 0);
            const std::uint32_t after = platform::randomBits();
            platform::seedRnd(seed);
            const int r = platform::Rand(0, 6);
            if (r >= 1) {
                const auto x = static_cast<float>(platform::Rand(50, 750));
                const auto y = static_cast<float>(platform::Rand(50, 550));
                ASSERT_EQ(lists.texts.count(), 1u);
                EXPECT_EQ(lists.texts.first()->message, cheers3c[static_cast<std::size_t>(r - 1)]);
                EXPECT_FLOAT_EQ(lists.texts.first()->x, x);
                EXPECT_FLOAT_EQ(lists.texts.first()->y, y - 20 * screenScaleY);  // a rising text starts 20 up
            } else {
                EXPECT_TRUE(lists.texts.empty());
            }
            if (gametimer % 4 == 0) (void)platform::Rand(0, 2);  // the chorus's voice
            EXPECT_EQ(platform::randomBits(), after) << gametimer;
            stage->Free();
        }
        auto stage = built("3b", 1);
        dynamic_cast<level3b&>(*stage).gotcheese = 1;
        testsupport::WaveProbe lists(*stage);
        platform::seedRnd(seed);
        stage->newaddtext(lists.texts, 100, 0, 60, 0, 50, 3, 1, 3, 1, 0, 0);
        const std::uint32_t after = platform::randomBits();
        platform::seedRnd(seed);
        const int which = platform::Rand(0, 3);
        const auto x = static_cast<float>(platform::Rand(50, 750));
        const auto y = static_cast<float>(platform::Rand(50, 550));
        ASSERT_EQ(lists.texts.count(), 1u);
        EXPECT_EQ(lists.texts.first()->message, cheers3b[static_cast<std::size_t>(which)]);
        EXPECT_FLOAT_EQ(lists.texts.first()->x, x);
        EXPECT_FLOAT_EQ(lists.texts.first()->y, y - 20 * screenScaleY);  // a rising text starts 20 up
        EXPECT_EQ(platform::randomBits(), after);
        stage->Free();
    }
}

}  // namespace
