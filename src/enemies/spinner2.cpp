/*
 * Runs the spinner2 family, whose looks come from a four-row table. Create picks a row by name and
 * stores its model and col. Later code finds the row again from model and col, so changing them
 * after Create changes both the model built and the trail. Update steers through the chase kernel
 * and poses the model by family; addeffects throws the row's trail sparks backwards.
 */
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

constexpr int kSpinner2Atom = 0;
constexpr int kSpinner2Rocket = 1;
// No row uses model 2, so it falls back to the atom.
constexpr int kSpikedBall = 3;

// One trail spark, thrown backwards: its angle is Rand(-5, 5) - direction - 180.
struct Spinner2TrailSpark {
    std::array<float, 3> rgb;
    bool randomGreen = false;  // green drawn Rand(0, 255) for every spark
    float scale = 0;
    float texv = 0;  // atlas cell (0, texv)
    // 0 for sparks that stay where they are made.
    int moving = 1;
};

// name picks the row at Create; model with col picks it afterwards, and col matters only for the
// spiked ball.
struct SpinnerLook {
    std::string_view name;
    int model, col;
    ModelLook body;
    int every;  // trail on the own ticks that are multiples of this
    std::vector<Spinner2TrailSpark> trail;
};

// On a 0 to 1 scale, unlike the 0 to 255 values of the ball rows.
constexpr std::array<float, 3> kSpinner2Orange = {1, 0.6f, 0};

// clang-format off
const std::array<SpinnerLook, 4> kSpinner2Looks = {{
    {.name = "", .model = kSpinner2Atom, .col = 0,
     .body = {.mesh = &newspinnermesh, .scale = {11, 11, 11}, .texture = &metaltex2tex, .fx = 1},
     .every = 4,
     .trail = {{.rgb = kSpinner2Orange, .scale = 2, .texv = 0.8f, .moving = 0},
               {.rgb = kSpinner2Orange, .scale = 3, .texv = 0, .moving = 0}}},
    {.name = "rocket", .model = kSpinner2Rocket, .col = 0,
     .body = {.mesh = &newgrunt9mesh, .scale = {12, 12, 12}, .texture = &metaltex2tex, .blend = 3},
     .every = 4,
     .trail = {{.rgb = kSpinner2Orange, .scale = 1, .texv = 0.8f, .moving = 0},  // the glow
               {.rgb = kSpinner2Orange, .scale = 1.5f, .texv = 0}}},            // the flame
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
    // The first match wins; the empty name matches the atom row.
    for (const SpinnerLook& look : kSpinner2Looks)
        if (look.name == name) return look;
    return kSpinner2Looks[0];
}

// The look of a model (a script may change model or col after Create); unknown models are atoms.
const SpinnerLook& spinner2LookOf(int model, int col) {
    // Example: model 3 with col 1 finds 13br; model 3 with col 7 counts as col 0 and finds 13b;
    // model 2 matches no row and gives the atom.
    for (const SpinnerLook& look : kSpinner2Looks)
        if (look.model == model && (model != kSpikedBall || look.col == (col == 1 ? 1 : 0))) return look;
    return kSpinner2Looks[0];
}

// The 20 x 20 hit box centred on x and y.
constexpr float kSpinner2Box = 20;
constexpr float kHoverDepth = -80;  // the rocket and the ball fly below the arena plane

}  // namespace

// a is the heading and the last argument is ignored; an unknown look name gives model 0 and col 0.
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
        if (model == kSpinner2Rocket || model == kSpikedBall) {
            // The roll shows the heading, the pitch rocks.
            if (model == kSpinner2Rocket) {
                // The rocket's pitch swings by 10 sin(Angle) degrees, and the roll -direction
                // turns it to its heading.
                RotateEntity(entity, 10 * sinDeg(Angle), 0, -direction);
            } else {
                RotateEntity(entity, 5 * sinDeg(Angle), 0, 180 - direction);
                // Rescaled to 10 every tick, so the ball's built scale of 13 lasts only until the
                // first Update.
                ScaleEntity(entity, 10, 10, 10);
            }
            PositionEntity(entity, x, -y, kHoverDepth);
        } else {
            // The rotation is cleared before placing, then the atom tumbles with pitch and roll at
            // spin and yaw at half of it.
            RotateEntity(entity, 0, 0, 0);
            PositionEntity(entity, x, -y, 0);
            RotateEntity(entity, spin, spin / 2, spin);
        }
    }
    collrect = rect{x - kSpinner2Box / 2, y - kSpinner2Box / 2, kSpinner2Box, kSpinner2Box};
    return 0;
}

int spinner2::addeffects(ShrapList&, GlShrapList& glshriplist) {
    const SpinnerLook& look = spinner2LookOf(model, col);
    // Atom and rocket trail on ticks 4, 8, 12 and so on; the balls trail every tick.
    if (time % look.every != 0) return 0;
    for (const Spinner2TrailSpark& s : look.trail) {
        const float angle = static_cast<float>(Rand(-5, 5)) - direction - 180;
        // Ball sparks each draw a fresh green; the other rows use their table green.
        const float green = s.randomGreen ? static_cast<float>(Rand(0, 255)) : s.rgb[1];
        auto spark = glshrap::Create(x, -y, angle, s.rgb[0], green, s.rgb[2], s.scale, 1, 0, s.texv);
        spark->moving = s.moving;
        spark->shrink = 1;
        glshriplist.addLast(spark);
    }
    return 0;
}

int spinner2::createEnt() {
    entity = buildModel(spinner2LookOf(model, col).body, x, y);
    if (entity == nullptr) return 0;
    // Full opacity, with the roll set from spin before the first Update.
    EntityAlpha(entity, 1);
    RotateEntity(entity, 0, 0, spin);
    return 0;
}
