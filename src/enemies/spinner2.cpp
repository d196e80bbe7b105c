#include "enemies/spinner2.h"

#include <array>
#include <string_view>
#include <vector>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/geometry.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"

using platform::Rand;

namespace {

constexpr int kAtom = 0;
constexpr int kRocket = 1;
constexpr int kSpikedBall = 3;

// One trail spark, thrown backwards: its angle is Rand(-5, 5) - direction - 180.
struct TrailSpark {
    std::array<float, 3> rgb;
    bool randomGreen = false;  // green drawn Rand(0, 255) for every spark
    float scale = 0;
    float texv = 0;  // atlas cell (0, texv)
    int moving = 1;
};

struct SpinnerLook {
    std::string_view name;
    int model, col;
    ModelLook body;
    int every;  // trail on the own ticks that are multiples of this
    std::vector<TrailSpark> trail;
};

constexpr std::array<float, 3> kOrange = {1, 0.6f, 0};

// clang-format off
const std::array<SpinnerLook, 4> kLooks = {{
    {.name = "", .model = kAtom, .col = 0,
     .body = {.mesh = &newspinnermesh, .scale = {11, 11, 11}, .texture = &metaltex2tex, .fx = 1},
     .every = 4,
     .trail = {{.rgb = kOrange, .scale = 2, .texv = 0.8f, .moving = 0},
               {.rgb = kOrange, .scale = 3, .texv = 0, .moving = 0}}},
    {.name = "rocket", .model = kRocket, .col = 0,
     .body = {.mesh = &newgrunt9mesh, .scale = {12, 12, 12}, .texture = &metaltex2tex, .blend = 3},
     .every = 4,
     .trail = {{.rgb = kOrange, .scale = 1, .texv = 0.8f, .moving = 0},  // the glow
               {.rgb = kOrange, .scale = 1.5f, .texv = 0}}},            // the flame
    {.name = "13b", .model = kSpikedBall, .col = 0,
     .body = {.mesh = &mesh13bspikey, .scale = {13, 13, 13}, .texture = &metaltex, .colour = {255, 255, 0},
              .fx = 1, .blend = 3},
     .every = 1,
     .trail = {{.rgb = {255, 0, 150}, .randomGreen = true, .scale = 1.5f, .moving = 0}}},
    {.name = "13br", .model = kSpikedBall, .col = 1,
     .body = {.mesh = &mesh13bspikey, .scale = {13, 13, 13}, .texture = &metaltex, .colour = {255, 0, 0},
              .fx = 1, .blend = 3},
     .every = 1,
     .trail = {{.rgb = {255, 0, 150}, .randomGreen = true, .scale = 1.5f, .moving = 0}}},
}};
// clang-format on

// Any name not in the table makes the atom.
const SpinnerLook& lookNamed(std::string_view name) {
    for (const SpinnerLook& look : kLooks)
        if (look.name == name) return look;
    return kLooks[0];
}

// The look of a model (a script may change model or col after Create); unknown models are atoms.
const SpinnerLook& lookOf(int model, int col) {
    for (const SpinnerLook& look : kLooks)
        if (look.model == model && (model != kSpikedBall || look.col == (col == 1 ? 1 : 0))) return look;
    return kLooks[0];
}

constexpr float kBox = 20;
constexpr float kHoverDepth = -80;  // the rocket and the ball fly below the arena plane

}  // namespace

std::shared_ptr<spinner2> spinner2::Create(float x, float y, const std::string& look, float speed, float a, float) {
    auto s = std::make_shared<spinner2>();
    s->startChase(x, y, speed, a);
    const SpinnerLook& row = lookNamed(look);
    s->model = row.model;
    s->col = row.col;
    return s;
}

int spinner2::Update(player& p1, EnemyList&, float, RescuableList&) {
    time += 1;
    spin += 6;
    steerTowards(p1);
    if (entity != nullptr) {
        if (model == kRocket || model == kSpikedBall) {
            // The roll shows the heading, the pitch rocks.
            if (model == kRocket) {
                RotateEntity(entity, 10 * sinDeg(Angle), 0, -direction);
            } else {
                RotateEntity(entity, 5 * sinDeg(Angle), 0, 180 - direction);
                ScaleEntity(entity, 10, 10, 10);
            }
            PositionEntity(entity, x, -y, kHoverDepth);
        } else {
            RotateEntity(entity, 0, 0, 0);
            PositionEntity(entity, x, -y, 0);
            RotateEntity(entity, spin, spin / 2, spin);
        }
    }
    collrect = rect{x - kBox / 2, y - kBox / 2, kBox, kBox};
    return 0;
}

int spinner2::addeffects(ShrapList&, GlShrapList& glshriplist) {
    const SpinnerLook& look = lookOf(model, col);
    if (time % look.every != 0) return 0;
    for (const TrailSpark& s : look.trail) {
        const float angle = static_cast<float>(Rand(-5, 5)) - direction - 180;
        const float green = s.randomGreen ? static_cast<float>(Rand(0, 255)) : s.rgb[1];
        auto spark = glshrap::Create(x, -y, angle, s.rgb[0], green, s.rgb[2], s.scale, 1, 0, s.texv);
        spark->moving = s.moving;
        spark->shrink = 1;
        glshriplist.addLast(spark);
    }
    return 0;
}

int spinner2::createEnt() {
    entity = buildModel(lookOf(model, col).body, x, y);
    if (entity == nullptr) return 0;
    EntityAlpha(entity, 1);
    RotateEntity(entity, 0, 0, spin);
    return 0;
}
