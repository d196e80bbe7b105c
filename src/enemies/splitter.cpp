/*
 * Runs the splitter and its three splitsphere pieces on the inertial chase. Both classes share one
 * tick routine (chaseAndPose), one exhaust routine and one model builder, each handed a row of a
 * three-row look table picked by model. The splitter reads kSplitterLooks and a piece reads the
 * smaller kSphereLooks. Create maps the look name to a model and starts a white streak trail;
 * Update samples the trail, advances time and spin, steers and poses; damage appends three pieces
 * to the enemy list once energy runs out. addeffects tests the same time counter that Update
 * advances, so spark timing follows the Update count.
 */
#include "enemies/splitter.h"

#include <array>
#include <string_view>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/effects/tstreak.h"

using platform::Rand;

namespace {

// Row indices into both look tables; modelNamed maps a look name onto them.
constexpr int kSplitterAtom = 0;
constexpr int kSplitterRocket = 1;
constexpr int kTanker = 2;

// Exhaust sparks. A spark from behind leaves 10 units behind the enemy heading backwards
// (angle direction - 180 + Rand(-5, 5)); a dropped one stays where it was made.
struct Exhaust {
    int every = 0;  // on the own ticks that are multiples of this; 0 makes none
    bool behind = false;
    bool randomGreen = true;  // colour (255, Rand(0, 255), 0); else pure green
    float scale = 0;
    float texu = 0;  // atlas cell (texu, 0)
};

// The pose: rotation (spin / pitchDiv, spin / yawDiv, spin / rollDiv); the wobble scales the
// model by (10 + 2 sin spin, 10 + 2 sin(spin + 90), 10 + 2 sin spin); the rocket sphere
// instead rocks with Angle and rolls along the heading with a jitter.
struct Pose {
    // Each axis turns at spin divided by its divisor, e.g. spin 130 with pitchDiv 10 gives a pitch
    // of 13 degrees.
    float pitchDiv = 1, yawDiv = 1, rollDiv = 1;
    bool wobble = false;
    // When set, chaseAndPose rocks and rolls the model instead, and neither the divisors nor
    // wobble are read.
    bool rocket = false;
};

struct SplitLook {
    ModelLook body;
    Exhaust exhaust;
    Pose pose;
};

// clang-format off
const std::array<SplitLook, 3> kSplitterLooks = {{
    {.body = {.mesh = &newatommesh, .scale = {10, 10, 10}, .fx = 1},
     .exhaust = {}, .pose = {.pitchDiv = 10, .yawDiv = 10, .rollDiv = 1, .wobble = true}},
    {.body = {.mesh = &newflypodmesh, .scale = {10, 10, 10}, .texture = &metaltex2tex, .fx = 1},
     .exhaust = {.every = 5, .behind = true, .scale = 1.5f, .texu = 0.2f},
     .pose = {.pitchDiv = 20, .yawDiv = 20, .rollDiv = 20}},
    {.body = {.mesh = &mesh12btanker, .scale = {10, 10, 10}, .texture = &metaltex2tex, .fx = 1},
     .exhaust = {.every = 3, .scale = 2}, .pose = {.pitchDiv = 4, .yawDiv = 4, .rollDiv = 4, .wobble = true}},
}};
// The same three models as the splitter's table at scale 6 instead of 10. The atom and the tanker
// use blend 3 and no wobble; the rocket piece has its own mesh, the rocket pose and pure green
// sparks every 4 ticks.
const std::array<SplitLook, 3> kSphereLooks = {{
    {.body = {.mesh = &newatommesh, .scale = {6, 6, 6}, .fx = 1, .blend = 3},
     .exhaust = {}, .pose = {.pitchDiv = 10, .yawDiv = 10, .rollDiv = 1}},
    {.body = {.mesh = &newfly2mesh, .scale = {6, 6, 6}, .fx = 1},
     .exhaust = {.every = 4, .behind = true, .randomGreen = false, .scale = 1.2f}, .pose = {.rocket = true}},
    {.body = {.mesh = &mesh12btanker, .scale = {6, 6, 6}, .texture = &metaltex2tex, .fx = 1, .blend = 3},
     .exhaust = {.every = 3, .scale = 1}, .pose = {.pitchDiv = 4, .yawDiv = 4, .rollDiv = 4}},
}};
// clang-format on

int modelNamed(std::string_view name) {
    // Only exact matches count, so the piece names "r", "b" and "u" and any other string all give
    // the atom.
    if (name == "rocket") return kSplitterRocket;
    if (name == "12b") return kTanker;
    return kSplitterAtom;
}

// Unknown models (set by a script after Create) look like the atom.
const SplitLook& splitterLookOf(const std::array<SplitLook, 3>& looks, int model) {
    // A model outside 0..2 falls back to row 0, e.g. model 5 is drawn and posed as the atom.
    return looks[model >= 0 && model < 3 ? static_cast<std::size_t>(model) : 0];
}

template <typename Piece>
void startPiece(Piece& p, float x, float y, const std::string& look, float speed, float heading) {
    p.startChase(x, y, speed, heading);
    p.model = modelNamed(look);
    // The trail starts white at the spawn point, with y negated like every entity position here.
    p.tail = tstreak::Create(x, -y, 255, 255, 255);
}

constexpr float kSplitterBox = 20;

// One tick of either class: the trail, the own clock, the spin, the chase, the pose, the box.
void chaseAndPose(inertialchaser& e, tstreak* tail, const player& p1, const SplitLook& look) {
    // The trail sample is taken before this tick's steering.
    if (tail != nullptr) tail->add(e.x, -e.y);
    e.time += 1;
    // Spin grows by 13 a tick without wrapping; the pose divisors slow what is seen, e.g. after 10
    // ticks the atom's pitch has grown by 13.
    e.spin += 13;
    e.steerTowards(p1);
    const Pose& pose = look.pose;
    if (pose.rocket) {
        // Drawing it outside the entity test keeps the number of Rand calls per tick the same
        // whether or not a model exists.
        const float jitter = static_cast<float>(Rand(-5, 5));  // drawn with or without a model
        if (e.entity != nullptr) {
            // Pitch swings between 150 and 210 with sin(Angle), and roll follows the heading plus
            // 270 and up to 5 degrees of jitter.
            RotateEntity(e.entity, 180 + 30 * sinDeg(e.Angle), 0, e.direction + 270 + jitter);
            PositionEntity(e.entity, e.x, -e.y, 0);
        }
    } else if (e.entity != nullptr) {
        PositionEntity(e.entity, e.x, -e.y, 0);
        RotateEntity(e.entity, e.spin / pose.pitchDiv, e.spin / pose.yawDiv, e.spin / pose.rollDiv);
        if (pose.wobble) {
            // X and z scale swing between 8 and 12 while y lags a quarter turn, e.g. at spin 90
            // the scale is (12, 10, 12).
            const float across = 10 + 2 * sinDeg(e.spin);
            ScaleEntity(e.entity, across, 10 + 2 * sinDeg(e.spin + 90), across);
        }
    }
    // The box is centred on the arena position, which is not y-negated.
    e.collrect = rect{e.x - kSplitterBox / 2, e.y - kSplitterBox / 2, kSplitterBox, kSplitterBox};
}

void emitExhaust(const inertialchaser& e, const Exhaust& ex, GlShrapList& glshriplist) {
    // A zero period returns here before the modulus, so it never divides by zero, e.g. every 5
    // fires on times 5, 10, 15.
    if (ex.every == 0 || e.time % ex.every != 0) return;
    if (ex.behind) {
        const float angle = e.direction - 180 + static_cast<float>(Rand(-5, 5));
        const float green = ex.randomGreen ? static_cast<float>(Rand(0, 255)) : 255;
        const float red = ex.randomGreen ? 255 : 0;
        // The spark starts 10 units behind: x - 10 cos(direction), and world y -y + 10
        // sin(direction).
        glshriplist.addLast(glshrap::Create(e.x - 10 * cosDeg(e.direction), -e.y + 10 * sinDeg(e.direction), angle,
                                            red, green, 0, ex.scale, 1, ex.texu, 0));
        return;
    }
    // A dropped spark has angle 0, colour (255, random green, 0) and cell 0; randomGreen and texu
    // are not read here.
    auto spark = glshrap::Create(e.x, -e.y, 0, 255, static_cast<float>(Rand(0, 255)), 0, ex.scale, 1, 0, 0);
    spark->moving = 0;
    glshriplist.addLast(spark);
}

TMesh* buildPieceModel(const inertialchaser& e, const SplitLook& look) {
    TMesh* model = buildModel(look.body, e.x, e.y);
    // The starting roll follows the current spin; the first Update then replaces it with the
    // look's pose.
    if (model != nullptr) RotateEntity(model, 0, 0, e.spin);
    return model;
}

constexpr int kImmuneTicks = 10;  // a piece is harmless and unhittable until its time exceeds this
// Distance of each piece from the splitter's centre at the split.
constexpr float kSplitterPieceSpread = 25;

}  // namespace

std::shared_ptr<splitter> splitter::Create(float x, float y, const std::string& look, float speed, float a, float) {
    auto s = std::make_shared<splitter>();
    // Only the splitter draws a random start spin; the pieces keep the default.
    s->spin = static_cast<float>(Rand(0, 359));
    startPiece(*s, x, y, look, speed, a);
    // Only the splitter sets the trail length; a piece leaves maxpoints at the streak's default.
    s->tail->maxpoints = 10;
    // Only the rocket changes energy here; the other looks keep the inherited value.
    if (s->model == kSplitterRocket) s->energy = 4;
    return s;
}

int splitter::Update(player& p1, EnemyList&, float, RescuableList&) {
    chaseAndPose(*this, tail.get(), p1, splitterLookOf(kSplitterLooks, model));
    return 0;
}

int splitter::damage(float amount, ShrapList&, EnemyList& enemylist, GlShrapList& glshriplist) {
    energy -= amount;
    for (int i = 0; i < 5; ++i)
        glshriplist.addLast(glshrap::Create(x, -y, static_cast<float>(Rand(0, 359)), 0, 255, 0, 2.5f, 0.1f, 0, 0));
    // A hit that leaves energy above 0 returns 0 with no split; otherwise the pieces are added and
    // 1 is returned.
    if (energy > 0) return 0;
    // Three pieces, a third of a turn apart, the first along the splitter's heading.
    static constexpr std::array<const char*, 3> kAtomNames = {"r", "b", "u"};
    // For example, direction 90 gives pieces heading 90, -30 and 210.
    const std::array<float, 3> headings = {direction, direction - 120, direction + 120};
    for (std::size_t i = 0; i < headings.size(); ++i) {
        const float a = headings[i];
        // Only atom pieces get separate names, and all of them map back to the atom; rocket and
        // tanker pieces keep their parent's look. A model outside 0..2 takes the atom branch.
        const char* name = model == kSplitterRocket ? "rocket" : model == kTanker ? "12b" : kAtomNames[i];
        // The pieces' speed is fixed at 1.2 for the rocket and 1 otherwise, whatever the
        // splitter's speed.
        const float speed = model == kSplitterRocket ? 1.2f : 1;
        enemylist.addLast(
            splitsphere::Create(x + kSplitterPieceSpread * sinDeg(a), y + kSplitterPieceSpread * cosDeg(a), name, speed, a, 0));
    }
    return 1;
}

int splitter::addeffects(ShrapList&, GlShrapList& glshriplist) {
    emitExhaust(*this, splitterLookOf(kSplitterLooks, model).exhaust, glshriplist);
    return 0;
}

int splitter::createEnt() {
    entity = buildPieceModel(*this, splitterLookOf(kSplitterLooks, model));
    return 0;
}

int splitter::drawlines(ShrapList&) {
    if (tail) tail->draw();
    return 0;
}

std::shared_ptr<splitsphere> splitsphere::Create(float x, float y, const std::string& look, float speed, float a,
                                                 float) {
    auto s = std::make_shared<splitsphere>();
    startPiece(*s, x, y, look, speed, a);
    return s;
}

int splitsphere::Update(player& p1, EnemyList&, float, RescuableList&) {
    chaseAndPose(*this, tail.get(), p1, splitterLookOf(kSphereLooks, model));
    return 0;
}

int splitsphere::checkplayercollisions(const rect& r) {
    // The test passes only after Update has pushed time above 10.
    return time > kImmuneTicks ? enemybase::checkplayercollisions(r) : 0;
}

int splitsphere::checkcollisions(const rect& r) { return time > kImmuneTicks ? enemybase::checkcollisions(r) : 0; }

int splitsphere::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    // Only the pieces override makeExplosions here; each makes one white explosion.
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 16, 7, 1, 0, 0));
    return 0;
}

int splitsphere::addeffects(ShrapList&, GlShrapList& glshriplist) {
    emitExhaust(*this, splitterLookOf(kSphereLooks, model).exhaust, glshriplist);
    return 0;
}

int splitsphere::createEnt() {
    entity = buildPieceModel(*this, splitterLookOf(kSphereLooks, model));
    return 0;
}

int splitsphere::drawlines(ShrapList&) {
    if (tail) tail->draw();
    return 0;
}
