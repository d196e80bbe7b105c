// The inertial chasers (spinner2, splitter, splitsphere, dnastrand): the shared chase (the
// shorter turn through 0, the on-course stop, the speed cap and its doubling, the thrust of a
// wider window), the looks by name, the exhaust, the splitter's break-up into pieces that are
// harmless at first, and the strand's box and death burst.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/dnastrand.h"
#include "enemies/enemy_moves.h"
#include "enemies/enemybullet.h"
#include "enemies/spinner2.h"
#include "enemies/splitter.h"
#include "engine3d/brush.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/effects/tstreak.h"
#include "session/player.h"
#include "template_models.h"

namespace {

using Factory = std::function<std::shared_ptr<inertialchaser>(float x, float y, float speed, float heading)>;

// Pairs the name used in failure messages with a factory, so one loop can run a case against all
// four chaser kinds.
struct Kind {
    const char* name;
    Factory make;
};

// The list is built once, on the first call. The factories give spinner2 the look name "",
// splitter and dnastrand "grunt12", and splitsphere "r". Every chase case therefore runs each
// class's own look for that name.
const std::vector<Kind>& everyKind() {
    static const std::vector<Kind> kinds = {
        {"spinner2", [](float x, float y, float s, float h) { return spinner2::Create(x, y, "", s, h, 0); }},
        {"splitter", [](float x, float y, float s, float h) { return splitter::Create(x, y, "grunt12", s, h, 0); }},
        {"splitsphere", [](float x, float y, float s, float h) { return splitsphere::Create(x, y, "r", s, h, 0); }},
        {"dnastrand", [](float x, float y, float s, float h) { return dnastrand::Create(x, y, "grunt12", s, h, 0); }},
    };
    return kinds;
}

// The templates the chasers copy, each a cube stretched on x by its place in this list, so a
// model's width tells which template it copies.
std::vector<TMesh**> chaserTemplates() {
    // Returns the addresses of the template pointers, so the fixture can scale the meshes they
    // point to. LooksByName expects a width of twice the 1-based place in this list, so reordering
    // the list changes those expected widths.
    return {&newspinnermesh, &newgrunt9mesh, &mesh13bspikey, &newatommesh,
            &newflypodmesh,  &mesh12btanker, &newfly2mesh,   &newdnamesh};
}

class InertialChasers : public ::testing::Test {
protected:
    // Stretches each template on x by its 1-based place. For example, newatommesh is fourth, so it
    // gets x scale 4. Fresh textures let LooksByName compare brush textures by identity. The fixed
    // seed keeps any random draws the same on every run.
    InertialChasers() : templates_(chaserTemplates()) {
        const std::vector<TMesh**> meshes = chaserTemplates();
        for (std::size_t i = 0; i < meshes.size(); ++i) ScaleMesh(*meshes[i], static_cast<float>(i + 1), 1, 1);
        metaltex = CreateTexture(4, 4);
        metaltex2tex = CreateTexture(4, 4);
        platform::seedRnd(5);
    }
    // Restores the globals that the fixture or the thrust test changed, so they do not leak into
    // the next test.
    ~InertialChasers() override {
        metaltex.reset();
        metaltex2tex.reset();
        screenScaleX = 1;
    }

    // The ship stores y with its sign flipped relative to the chasers' arena y, so callers pass
    // arena coordinates and y is negated here.
    void shipAt(float x, float y) {
        ship->x = x;
        ship->y = -y;
    }
    // The ship far away along the bearing from (x, y), so it stays on that bearing for a while.
    void shipOnBearing(float x, float y, float bearing) {
        // At 100000 units the bearing barely changes while the chaser moves a few units a tick.
        // For example, bearing 90 puts the ship at (x, y + 100000) in arena coordinates.
        shipAt(x + 100000 * cosDeg(bearing), y + 100000 * sinDeg(bearing));
    }
    // Every tick in the fixture passes the same third argument, 2.0, and all expected headings,
    // steps and counts below are for that value.
    void tick(enemybase& e) { e.Update(*ship, enemies, 2.0f, rescuables); }

    // Keeps the template models alive for the whole test, so createEnt has something to copy.
    testsupport::TemplateModels templates_;
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
    // Shared sinks for effects that most tests ignore. PiecesCanNeither... does check that sparks
    // stays empty.
    ShrapList shraps;
    GlShrapList sparks;
};

// Each tick moves the heading 3 degrees toward the bearing, on the shorter side. From 10 toward
// 350 the short gap is 20 downward, so the heading goes 7, 4, 1 and then wraps to 358. The heading
// is checked to stay within [0, 360) after every tick.
TEST_F(InertialChasers, TurnThroughZeroTheShortWayAtThreeDegreesATick) {
    struct Case {
        float heading, bearing;
        std::vector<float> headings;  // after each tick
    };
    const std::vector<Case> cases = {
        {10, 350, {7, 4, 1, 358}},    // bearing above heading but 340 apart: turn down through 0
        {350, 10, {353, 356, 359, 2}}, // bearing below heading but 340 apart: turn up through 0
        {100, 200, {103, 106, 109}},
        {200, 100, {197, 194, 191}},
    };
    for (const Kind& kind : everyKind()) {
        for (const Case& c : cases) {
            // Speed 1 keeps the chaser close to its start, so the far ship stays on the bearing
            // for all four ticks.
            auto e = kind.make(400, 300, 1, c.heading);
            shipOnBearing(400, 300, c.bearing);
            for (float expected : c.headings) {
                tick(*e);
                EXPECT_NEAR(e->direction, expected, 1e-3) << kind.name << " from " << c.heading;
                EXPECT_GE(e->direction, 0);
                EXPECT_LT(e->direction, 360);
            }
        }
    }
}

// With the ship 0.5 degrees off the heading, the first tick already sets the turn rate to 0 and
// leaves the heading at 0.
TEST_F(InertialChasers, TheTurnRateSwingsBetweenThreeAndPointEightAndStopsOnCourse) {
    auto e = spinner2::Create(400, 300, "", 1, 0, 0);
    shipOnBearing(400, 300, 0.5f);
    tick(*e);
    EXPECT_EQ(e->TurnSpeed, 0) << "within a degree of the bearing the turn stops at once";
    EXPECT_EQ(e->direction, 0);

    // Heading 0, ship at 7.5 degrees: +3.8 clamped to 3 while short of the bearing, then once
    // past it 3 - 3.8 = -0.8, then within a degree of it: 0.
    auto s = splitter::Create(400, 300, "", 1, 0, 0);
    shipOnBearing(400, 300, 7.5f);
    // Rates and headings are paired per tick. After three ticks the heading is 9, which is 1.5
    // past 7.5, so the rate drops to -0.8 and the heading to 8.2. That is within a degree of 7.5,
    // so the rate becomes 0 and 8.2 holds.
    const std::vector<float> rates = {3, 3, 3, -0.8f, 0};
    const std::vector<float> headings = {3, 6, 9, 8.2f, 8.2f};
    for (std::size_t t = 0; t < rates.size(); ++t) {
        tick(*s);
        EXPECT_NEAR(s->TurnSpeed, rates[t], 1e-4) << "tick " << t + 1;
        EXPECT_NEAR(s->direction, headings[t], 1e-3) << "tick " << t + 1;
    }
}

// Each tick the flying speed grows by the acceleration. On the first tick it is capped at the
// created speed, and afterwards at topSpeed, which is twice that speed. For speed 0.3 the steps
// are 0.3 (capped), then 0.6 (the doubled cap). For speed 2 they are 0.5, 1, … up to 4.
TEST_F(InertialChasers, TheFirstTickHoldsCreatesSpeedLaterTicksTwiceItAndAWiderWindowThrustsHarder) {
    struct Case {
        float scaleX, speed;
        std::vector<float> steps;  // distance flown each tick, straight at the ship
    };
    const std::vector<Case> cases = {
        {1, 0.3f, {0.3f, 0.6f, 0.6f}},
        {1, 2, {0.5f, 1, 1.5f, 2, 2.5f, 3, 3.5f, 4, 4}},
        {2, 2, {1, 2, 3, 4, 4}},  // the same top speed, reached sooner
    };
    for (const Kind& kind : everyKind()) {
        for (const Case& c : cases) {
            // Must be set before make, because the acceleration is fixed at creation as 0.5 ×
            // screenScaleX. With scale 2 the steps are therefore 1, 2, 3, 4.
            screenScaleX = c.scaleX;
            auto e = kind.make(100, 300, c.speed, 0);
            EXPECT_FLOAT_EQ(e->acceleration, 0.5f * c.scaleX) << kind.name;
            // The ship is straight ahead along +x at the same arena y, so heading 0 never turns
            // and y stays at 300.
            shipAt(100000, 300);
            for (std::size_t t = 0; t < c.steps.size(); ++t) {
                const float before = e->x;
                tick(*e);
                EXPECT_NEAR(e->x - before, c.steps[t], 1e-4) << kind.name << " tick " << t + 1 << " speed " << c.speed;
                EXPECT_NEAR(e->y, 300, 1e-4) << kind.name;
            }
            EXPECT_FLOAT_EQ(e->topSpeed, 2 * c.speed);
        }
    }
}

// A chaser at speed 1.5 (top 3) starts 300 left of the ship. Over 600 ticks it must come within 5
// of the ship, carry more than 20 past it, and end within 150. The box width is 20 for every kind.
TEST_F(InertialChasers, OvershootsSwingsRoundAndComesBack) {
    for (const Kind& kind : everyKind()) {
        auto e = kind.make(100, 300, 1.5f, 0);
        shipAt(400, 300);
        float nearest = 1e9f, farthestAfterPass = 0;
        bool passed = false;
        for (int t = 0; t < 600; ++t) {
            tick(*e);
            const float d = std::hypot(e->x - 400, e->y - 300);
            nearest = std::min(nearest, d);
            // passed latches once x exceeds the ship's x, so only distances after that first
            // crossing count as overshoot.
            if (e->x > 400) passed = true;
            if (passed) farthestAfterPass = std::max(farthestAfterPass, d);
        }
        EXPECT_TRUE(passed) << kind.name;
        EXPECT_LT(nearest, 5) << kind.name;
        EXPECT_GT(farthestAfterPass, 20) << kind.name << ": inertia carries it past the ship";
        EXPECT_LT(std::hypot(e->x - 400, e->y - 300), 150) << kind.name << ": and it stays round the ship";
        EXPECT_FLOAT_EQ(e->collrect.w, 20) << kind.name;
    }
}

// templ is the 1-based place in chaserTemplates. A null texture means the brush has no texture.
// col is only checked for spinner2.
TEST_F(InertialChasers, LooksByName) {
    struct Case {
        const char* kind;
        const char* name;
        int model, col;
        int templ;  // place in chaserTemplates, from 1
        float sx, sy, sz;
        const TextureRef* texture;
        int fx, blend;
        float r, g, b;
        float energy;
    };
    // The "" and "anything" rows give spinner2 the same look, so a name it does not recognise gets
    // the default. The splitter "rocket" energy of 4 matches the four hits it takes to kill below.
    const std::vector<Case> cases = {
        {"spinner2", "", 0, 0, 1, 11, 11, 11, &metaltex2tex, 1, 0, 1, 1, 1, 1},
        {"spinner2", "anything", 0, 0, 1, 11, 11, 11, &metaltex2tex, 1, 0, 1, 1, 1, 1},
        {"spinner2", "rocket", 1, 0, 2, 12, 12, 12, &metaltex2tex, 0, 3, 1, 1, 1, 1},
        {"spinner2", "13b", 3, 0, 3, 13, 13, 13, &metaltex, 1, 3, 1, 1, 0, 1},
        {"spinner2", "13br", 3, 1, 3, 13, 13, 13, &metaltex, 1, 3, 1, 0, 0, 1},
        {"splitter", "grunt12", 0, 0, 4, 10, 10, 10, nullptr, 1, 0, 1, 1, 1, 1},
        {"splitter", "rocket", 1, 0, 5, 10, 10, 10, &metaltex2tex, 1, 0, 1, 1, 1, 4},
        {"splitter", "12b", 2, 0, 6, 10, 10, 10, &metaltex2tex, 1, 0, 1, 1, 1, 1},
        {"splitsphere", "u", 0, 0, 4, 6, 6, 6, nullptr, 1, 3, 1, 1, 1, 1},
        {"splitsphere", "rocket", 1, 0, 7, 6, 6, 6, nullptr, 1, 0, 1, 1, 1, 1},
        {"splitsphere", "12b", 2, 0, 6, 6, 6, 6, &metaltex2tex, 1, 3, 1, 1, 1, 1},
        {"dnastrand", "grunt12", 0, 0, 8, 7, 5, 7, &metaltex2tex, 1, 3, 1, 1, 1, 1},
    };
    for (const Case& c : cases) {
        const std::string kind = c.kind;
        std::shared_ptr<inertialchaser> e;
        if (kind == "spinner2") {
            // col exists only on spinner2, so it is read through the concrete pointer before that
            // pointer is stored as the base type.
            auto s = spinner2::Create(120, 80, c.name, 1, 0, 0);
            EXPECT_EQ(s->col, c.col) << c.name;
            e = s;
        } else if (kind == "splitter") {
            e = splitter::Create(120, 80, c.name, 1, 0, 0);
        } else if (kind == "splitsphere") {
            e = splitsphere::Create(120, 80, c.name, 1, 0, 0);
        } else {
            e = dnastrand::Create(120, 80, c.name, 1, 0, 0);
        }
        const std::string what = kind + " \"" + c.name + "\"";
        EXPECT_EQ(e->model, c.model) << what;
        EXPECT_FLOAT_EQ(e->energy, c.energy) << what;
        EXPECT_EQ(e->value, 10) << what;
        EXPECT_EQ(e->time, 1) << what;
        // The model is built only by createEnt; until then entity is null.
        EXPECT_EQ(e->entity, nullptr) << what << ": no model before its first tick";
        e->createEnt();
        ASSERT_NE(e->entity, nullptr) << what;
        // A template cube is 2 wide before scaling, so for example templ 8 (newdnamesh) gives a
        // width of 16.
        EXPECT_FLOAT_EQ(MeshWidth(e->entity), 2.0f * static_cast<float>(c.templ)) << what << ": template";
        EXPECT_FLOAT_EQ(EntityScaleX(e->entity), c.sx) << what;
        EXPECT_FLOAT_EQ(EntityScaleY(e->entity), c.sy) << what;
        EXPECT_FLOAT_EQ(EntityScaleZ(e->entity), c.sz) << what;
        EXPECT_FLOAT_EQ(EntityX(e->entity, 1), 120) << what;
        // The model uses the negated y, so arena y 80 puts it at -80.
        EXPECT_FLOAT_EQ(EntityY(e->entity, 1), -80) << what;
        const std::shared_ptr<TBrush> brush = GetEntityBrush(e->entity);
        EXPECT_EQ(brush->tex[0], c.texture ? *c.texture : nullptr) << what;
        EXPECT_EQ(brush->fx, c.fx) << what;
        EXPECT_EQ(brush->blend, c.blend) << what;
        EXPECT_FLOAT_EQ(brush->shine, 1) << what;
        EXPECT_FLOAT_EQ(brush->red, c.r) << what;
        EXPECT_FLOAT_EQ(brush->green, c.g) << what;
        EXPECT_FLOAT_EQ(brush->blue, c.b) << what;
    }
}

// All three start facing heading 90 with the ship on bearing 90, so none of them turns. After two
// ticks the rocket and the ball sit at z -80 and the atom at z 0. The ball's scale drops from its
// created 13 to 10, and the atom's spin reaches 12.
TEST_F(InertialChasers, TheRocketAndTheBallFlyBelowThePlaneRolledToTheirHeadingTheAtomTumbles) {
    shipOnBearing(300, 200, 90);
    auto rocket = spinner2::Create(300, 200, "rocket", 1, 90, 0);
    auto ball = spinner2::Create(300, 200, "13b", 1, 90, 0);
    auto atom = spinner2::Create(300, 200, "", 1, 90, 0);
    for (auto* s : {rocket.get(), ball.get(), atom.get()}) {
        s->createEnt();
        tick(*s);
        tick(*s);
    }
    EXPECT_FLOAT_EQ(EntityZ(rocket->entity, 1), -80);
    EXPECT_FLOAT_EQ(EntityZ(ball->entity, 1), -80);
    EXPECT_FLOAT_EQ(EntityZ(atom->entity, 1), 0);
    EXPECT_NEAR(EntityY(rocket->entity, 1), -rocket->y, 1e-4);
    EXPECT_FLOAT_EQ(EntityScaleX(ball->entity), 10) << "the ball shrinks to 10 once it flies";
    EXPECT_FLOAT_EQ(atom->spin, 12);
}

// Own time starts at 1, so 15 ticks cover times 2 to 16. "Every 4th" fires at 4, 8, 12 and 16:
// twice that is 8 for two sparks, and 4 for one. "Every 5th" fires at 5, 10 and 15, which is 3.
// "Every 3rd" fires at 3, 6, 9, 12 and 15, which is 5.
TEST_F(InertialChasers, ExhaustSparksByLookOnTheirOwnTicks) {
    struct Case {
        std::function<std::shared_ptr<enemybase>()> make;
        const char* what;
        int sparks;  // over 15 ticks (own time 2..16)
    };
    const std::vector<Case> cases = {
        {[] { return spinner2::Create(0, 0, "", 1, 0, 0); }, "atom: two every 4th", 8},
        {[] { return spinner2::Create(0, 0, "rocket", 1, 0, 0); }, "rocket: glow and flame every 4th", 8},
        {[] { return spinner2::Create(0, 0, "13br", 1, 0, 0); }, "ball: one every tick", 15},
        {[] { return splitter::Create(0, 0, "grunt12", 1, 0, 0); }, "splitter atom: none", 0},
        {[] { return splitter::Create(0, 0, "rocket", 1, 0, 0); }, "splitter rocket: every 5th", 3},
        {[] { return splitter::Create(0, 0, "12b", 1, 0, 0); }, "splitter tanker: every 3rd", 5},
        {[] { return splitsphere::Create(0, 0, "b", 1, 0, 0); }, "sphere atom: none", 0},
        {[] { return splitsphere::Create(0, 0, "rocket", 1, 0, 0); }, "sphere rocket: every 4th", 4},
        {[] { return splitsphere::Create(0, 0, "12b", 1, 0, 0); }, "sphere tanker: every 3rd", 5},
        {[] { return dnastrand::Create(0, 0, "", 1, 0, 0); }, "strand: none", 0},
    };
    shipAt(300, 300);
    for (const Case& c : cases) {
        auto e = c.make();
        // A fresh list for each case, so counts do not add up across cases.
        GlShrapList out;
        for (int t = 0; t < 15; ++t) {
            tick(*e);
            e->addeffects(shraps, out);
        }
        EXPECT_EQ(static_cast<int>(out.count()), c.sparks) << c.what;
    }
}

// Both are ticked to own time 4. The tanker drops nothing at 4; two more ticks bring it to 6,
// where it leaves one still spark at its own position. The sphere rocket at time 4 throws one
// green spark behind it.
TEST_F(InertialChasers, ATankerDropsItsSparksWhereItIsAndARocketThrowsThemFromBehind) {
    auto tanker = splitter::Create(200, 100, "12b", 1, 0, 0);
    auto rocket = splitsphere::Create(200, 100, "rocket", 1, 0, 0);
    shipOnBearing(200, 100, 0);
    for (int t = 0; t < 3; ++t) tick(*tanker);
    for (int t = 0; t < 3; ++t) tick(*rocket);
    GlShrapList dropped, thrown;
    tanker->addeffects(shraps, dropped);  // own time 4: not a multiple of 3
    EXPECT_EQ(dropped.count(), 0u);
    tick(*tanker);
    tick(*tanker);
    tanker->addeffects(shraps, dropped);  // time 6
    ASSERT_EQ(dropped.count(), 1u);
    EXPECT_EQ(dropped.first()->moving, 0);
    EXPECT_FLOAT_EQ(dropped.first()->x, tanker->x);
    EXPECT_FLOAT_EQ(dropped.first()->y, -tanker->y);
    rocket->addeffects(shraps, thrown);  // time 4
    ASSERT_EQ(thrown.count(), 1u);
    const glshrap& spark = *thrown.first();
    // Ten units back along the heading: x minus 10 cos, and the negated y plus 10 sin, which is
    // -(y - 10 sin).
    EXPECT_NEAR(spark.x, rocket->x - 10 * cosDeg(rocket->direction), 1e-4) << "10 behind";
    EXPECT_NEAR(spark.y, -rocket->y + 10 * sinDeg(rocket->direction), 1e-4);
    EXPECT_FLOAT_EQ(spark.g, 255);
    EXPECT_FLOAT_EQ(spark.r, 0);
}

// Every damage call adds five green sparks at the splitter, including the fatal one. The kill
// returns 1 and adds three splitsphere pieces. The pieces take the created heading 40 and then
// 120-degree steps. Each piece sits 25 away, with sin used for x and cos for y. For example, the
// piece at 40 is at about (316.07, 219.15).
TEST_F(InertialChasers, EveryHitOnASplitterThrowsFiveGreenSparksAndAKillLeavesThreePieces) {
    struct Case {
        const char* look;
        int hitsToKill;
        std::vector<std::string> pieceNames;  // as their models show them
        int pieceModel;
        float pieceSpeed;
    };
    const std::vector<Case> cases = {
        {"grunt12", 1, {"r", "b", "u"}, 0, 1},
        {"rocket", 4, {"rocket", "rocket", "rocket"}, 1, 1.2f},
        {"12b", 1, {"12b", "12b", "12b"}, 2, 1},
    };
    for (const Case& c : cases) {
        auto s = splitter::Create(300, 200, c.look, 1.2f, 40, 0);
        EnemyList list;
        GlShrapList out;
        for (int hit = 1; hit <= c.hitsToKill; ++hit) {
            // The return value stays 0 until the hit that uses up the energy; the "rocket" look
            // takes four such hits.
            const int result = s->damage(1, shraps, list, out);
            EXPECT_EQ(result, hit == c.hitsToKill ? 1 : 0) << c.look << " hit " << hit;
            EXPECT_EQ(static_cast<int>(out.count()), 5 * hit) << c.look << ": the fatal hit too";
            EXPECT_EQ(static_cast<int>(list.count()), hit == c.hitsToKill ? 3 : 0) << c.look;
        }
        for (const auto& spark : out) {
            EXPECT_FLOAT_EQ(spark->r, 0);
            EXPECT_FLOAT_EQ(spark->g, 255);
            EXPECT_FLOAT_EQ(spark->b, 0);
            EXPECT_FLOAT_EQ(spark->scale, 2.5f);
            EXPECT_FLOAT_EQ(spark->x, 300);
            EXPECT_FLOAT_EQ(spark->y, -200);
        }
        // The pieces are expected in the list in this order. Only the rocket pieces carry the
        // splitter's created speed of 1.2; the others fly at 1.
        const std::vector<float> headings = {40, -80, 160};
        std::size_t i = 0;
        for (const auto& e : list) {
            auto* piece = dynamic_cast<splitsphere*>(e.get());
            ASSERT_NE(piece, nullptr) << c.look;
            const float a = headings[i];
            EXPECT_FLOAT_EQ(piece->direction, a) << c.look << " piece " << i;
            EXPECT_NEAR(piece->x, 300 + 25 * sinDeg(a), 1e-4) << c.look << " piece " << i;
            EXPECT_NEAR(piece->y, 200 + 25 * cosDeg(a), 1e-4) << c.look << " piece " << i;
            EXPECT_EQ(piece->model, c.pieceModel) << c.look;
            EXPECT_FLOAT_EQ(piece->maxspeed, c.pieceSpeed) << c.look;
            EXPECT_FLOAT_EQ(piece->energy, 1) << c.look;
            ASSERT_TRUE(piece->tail);
            EXPECT_EQ(piece->tail->maxpoints, 5) << "the pieces keep the short trail";
            ++i;
        }
    }
    // The splitter's own trail keeps 10 points, while its pieces keep 5.
    EXPECT_EQ(splitter::Create(0, 0, "", 1, 0, 0)->tail->maxpoints, 10);
}

// A 2×2 box centred on the piece misses both the shot and the ship check on ticks 1 to 9, and hits
// from tick 10 on.
TEST_F(InertialChasers, PiecesCanNeitherBeHitNorHurtDuringTheirFirstTenTicks) {
    auto piece = splitsphere::Create(300, 200, "r", 1, 0, 0);
    shipAt(300, 200);
    for (int t = 1; t <= 12; ++t) {
        tick(*piece);
        const rect onIt{piece->x - 1, piece->y - 1, 2, 2};
        const int expected = t >= 10 ? 1 : 0;
        EXPECT_EQ(piece->checkcollisions(onIt), expected) << "tick " << t;
        EXPECT_EQ(piece->checkplayercollisions(onIt), expected) << "tick " << t;
    }
    // Energy 1, so a single damage call kills it. Its death adds one explosion and no sparks.
    EXPECT_EQ(piece->damage(1, shraps, enemies, sparks), 1) << "one shot then kills it";
    ExplosionList blasts;
    piece->makeExplosions(blasts, shraps, sparks);
    EXPECT_EQ(blasts.count(), 1u);
    EXPECT_EQ(sparks.count(), 0u) << "only the small explosion";
}

// Runs once without burst and once with it. With burst 0 the list stays empty and the bullet loop
// does not run. With burst 1 the kill adds four ball bullets at Angle + 0, 90, 180 and 270,
// starting at the strand and placed 20 out. It then clears burst, so a second kill adds nothing.
TEST_F(InertialChasers, AStrandBurstsIntoFourBulletsAtRightAnglesOnlyWithBurstAndOnce) {
    for (int burst : {0, 1}) {
        auto d = dnastrand::Create(300, 200, "grunt12", 1.3f, 0, 0);
        d->burst = burst;
        shipAt(300, 500);  // straight below
        tick(*d);
        // The bearing is taken from the creation point (300, 200), not from where the tick left
        // the strand.
        const float bearingBefore = headingTo(300, 200, 300, 500);
        EXPECT_NEAR(d->Angle, bearingBefore + 103, 1e-3) << "the bearing plus 90 plus 13";
        EnemyList list;
        EXPECT_EQ(d->damage(1, shraps, list, sparks), 1);
        EXPECT_EQ(static_cast<int>(list.count()), 4 * burst);
        std::size_t i = 0;
        for (const auto& e : list) {
            auto* b = dynamic_cast<enemybullet*>(e.get());
            ASSERT_NE(b, nullptr);
            EXPECT_NEAR(b->Angle, d->Angle + 90.0f * static_cast<float>(i), 1e-3) << "bullet " << i;
            EXPECT_EQ(b->m, 3) << "ball";
            EXPECT_FLOAT_EQ(b->oldx, d->x);
            EXPECT_FLOAT_EQ(b->oldy, d->y);
            EXPECT_FLOAT_EQ(b->radius, 20) << "leaving 20 out";
            EXPECT_FLOAT_EQ(b->speed, 2.5f);
            ++i;
        }
        EXPECT_EQ(d->burst, 0);
        EXPECT_EQ(d->damage(1, shraps, list, sparks), 1);
        EXPECT_EQ(static_cast<int>(list.count()), 4 * burst) << "a second kill releases nothing";
    }
}

// A speed of 0.001 keeps the strand nearly still. Shots pass through it on ticks 1 to 9 while the
// ship check hits from the start. From tick 10 the box is 20 wide and 40 high, spanning 10 above
// to 30 below, so a shot 25 below hits and one 25 above misses.
TEST_F(InertialChasers, AStrandsBoxReachesThirtyBelowAndTenAboveAndShotsPassItAtFirst) {
    auto d = dnastrand::Create(300, 200, "", 0.001f, 90, 0);
    shipOnBearing(300, 200, 90);
    // Builds a 2×2 box centred dy below the strand in arena coordinates; a negative dy is above.
    auto shotAt = [&](float dy) { return rect{d->x - 1, d->y + dy - 1, 2, 2}; };
    for (int t = 1; t <= 9; ++t) {
        tick(*d);
        EXPECT_EQ(d->checkcollisions(shotAt(0)), 0) << "tick " << t;
        EXPECT_EQ(d->checkplayercollisions(shotAt(0)), 1) << "it can touch the ship from the start";
    }
    tick(*d);
    EXPECT_EQ(d->checkcollisions(shotAt(0)), 1);
    EXPECT_EQ(d->checkcollisions(shotAt(25)), 1) << "25 below";
    EXPECT_EQ(d->checkcollisions(shotAt(-25)), 0) << "25 above";
    EXPECT_FLOAT_EQ(d->collrect.h, 40);
    EXPECT_FLOAT_EQ(d->collrect.w, 20);
}

}  // namespace
