/*
 * Builds, animates, places and frees the fourteen entities of a heart boss's crown. build copies
 * each of the seven plates and its shell from a template. plates() pairs each plate with its
 * shell, roll angle and x offset, so place and showEnvironment walk them in one order. stepWings
 * changes the six wing angles, which place then applies each time it runs, and free releases every
 * slot whatever the state.
 */
#include "enemies/crowned_heart.h"

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"

namespace {

constexpr float kTopRoll = 270;
constexpr float kBladeStep = 0.1f;
constexpr float kBladeTurnEnd = 10;
constexpr float kCrownedHeartSway = 22;
constexpr float kOuterShift = 5;  // the third wing plates stand this much further out
constexpr float kShellGrowth = 0.1f;
constexpr float kShellAlpha = 0.7f;

struct PlateLook {
    TMesh* const* source;
    std::array<float, 3> scale;
};

// Returns null and builds nothing when the template is missing; every later walk over the plates
// skips such a null slot.
TMesh* copyPlate(TMesh* source, const std::array<float, 3>& scale, float x, float y, float roll) {
    if (source == nullptr) return nullptr;
    TMesh* plate = CopyMesh(source);
    ScaleEntity(plate, scale[0], scale[1], scale[2]);
    PositionEntity(plate, x, -y, 0);
    EntityShininess(plate, 1);
    RotateEntity(plate, 0, 0, roll);
    return plate;
}

}  // namespace

// The top plate's roll points at kTopRoll, so it stays at 270, while the six wing rolls point at
// the angles stepWings changes.
std::array<CrownedHeart::Plate, 7> CrownedHeart::plates() const {
    return {{{&leftbit1, &shineleftbit1, &l1ang, 0},
             {&leftbit2, &shineleftbit2, &l2ang, 0},
             {&leftbit3, &shineleftbit3, &l3ang, -kOuterShift},
             {&rightbit1, &shinerightbit1, &r1ang, 0},
             {&rightbit2, &shinerightbit2, &r2ang, 0},
             {&rightbit3, &shinerightbit3, &r3ang, kOuterShift},
             {&topbit, &shinetopbit, &kTopRoll, 0}}};
}

void CrownedHeart::build(float x, float y, bool topAdditive) {
    constexpr std::array<float, 3> kWing = {110, 110, 110};
    const std::array<PlateLook, 7> looks = {{{&mesh15cboss2, kWing},
                                            {&mesh15cboss3, kWing},
                                            {&mesh15cboss4, kWing},
                                            {&mesh15cboss5, kWing},
                                            {&mesh15cboss6, kWing},
                                            {&mesh15cboss7, {110, 110, 100}},
                                            {&mesh15cboss1, {90, 100, 100}}}};
    // The starting rolls come from the limits, not the current angles, so with the default limits
    // a crown is built at the rest pose: left 260, 240, 220 and right 280, 300, 320.
    const std::array<float, 7> limits = {l1angmax, l2angmax, l3angmax, r1angmax, r2angmax, r3angmax, kTopRoll};
    const std::array<TMesh**, 7> meshes = {&leftbit1, &leftbit2, &leftbit3, &rightbit1, &rightbit2, &rightbit3,
                                           &topbit};
    const std::array<TMesh**, 7> shells = {&shineleftbit1, &shineleftbit2, &shineleftbit3, &shinerightbit1,
                                           &shinerightbit2, &shinerightbit3, &shinetopbit};
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const PlateLook& look = looks[i];
        TMesh* plate = copyPlate(*look.source, look.scale, x, y, limits[i]);
        if (plate != nullptr) {
            EntityType(plate, 2);
            EntityTexture(plate, brushedtex);
            if (i == 6 && topAdditive) EntityBlend(plate, 3);
        }
        *meshes[i] = plate;
        // The shells: top (90.1, 100.1, 100.1), wings 110.1 on every axis.
        const std::array<float, 3> shellScale =
            i == 6 ? std::array<float, 3>{look.scale[0] + kShellGrowth, look.scale[1] + kShellGrowth,
                                          look.scale[2] + kShellGrowth}
                   : std::array<float, 3>{110 + kShellGrowth, 110 + kShellGrowth, 110 + kShellGrowth};
        // A shell is rolled like its plate, and only the top shell gets EntityFX 1. The right3
        // plate is 100 deep, but its shell is 110.1 deep, because every wing shell uses 110 + 0.1.
        TMesh* shell = copyPlate(*look.source, shellScale, x, y, limits[i]);
        if (shell != nullptr) {
            EntityAlpha(shell, kShellAlpha);
            if (i == 6) EntityFX(shell, 1);
        }
        *shells[i] = shell;
    }
}

// Both phases can run in one call. On the tick opening reaches 10 it hands over to closing, and
// the closing block below takes its first 0.1 step in that same call. The step grows by 0.1 each
// tick, so on the n-th tick of a phase a plate moves 0.1·n degrees.
void CrownedHeart::stepWings() {
    if (opening == 1) {
        bladeang += kBladeStep;
        for (auto [angle, limit] : {std::pair{&l1ang, l1angmax}, {&l2ang, l2angmax}, {&l3ang, l3angmax}})
            if (*angle > limit) *angle -= bladeang;
        for (auto [angle, limit] : {std::pair{&r1ang, r1angmax}, {&r2ang, r2angmax}, {&r3ang, r3angmax}})
            if (*angle < limit) *angle += bladeang;
        if (bladeang >= kBladeTurnEnd) {
            opening = 0;
            closing = 1;
            bladeang = 0;
        }
    }
    if (closing == 1) {
        bladeang -= kBladeStep;
        // bladeang is negative here, so adding it turns left plates down and subtracting it turns
        // right plates up, as long as they are on their own side of 270.
        for (float* angle : {&l1ang, &l2ang, &l3ang})
            if (*angle < kTopRoll) *angle += bladeang;
        for (float* angle : {&r1ang, &r2ang, &r3ang})
            if (*angle > kTopRoll) *angle -= bladeang;
        if (bladeang <= -kBladeTurnEnd) {
            closing = 0;
            opening = 1;
            bladeang = 0;
        }
    }
}

// tilt swings between -22 and 22: orbit 360 gives 22·sin 90 = 22, and orbit 720 gives 0. Only the
// third wing plates shift, -5 on the left and +5 on the right, and y is flipped into engine space.
void CrownedHeart::place(float x, float y, float z, float orbit) const {
    const float tilt = kCrownedHeartSway * sinDeg(orbit * 0.25f);
    for (const Plate& p : plates()) {
        for (TMesh* piece : {*p.mesh, *p.shell}) {
            if (piece == nullptr) continue;
            PositionEntity(piece, x + p.dx, -y, z);
            RotateEntity(piece, 0, tilt, *p.roll);
        }
    }
}

// The cube face is set to 6 only while the shells take the texture, and is back at 3 afterwards.
void CrownedHeart::showEnvironment(const std::shared_ptr<TTexture>& tex) const {
    SetCubeFace(tex, 6);
    for (const Plate& p : plates())
        if (*p.shell != nullptr) EntityTexture(*p.shell, tex, 0, 0);
    SetCubeFace(tex, 3);
}

void CrownedHeart::free() {
    for (TMesh** piece : {&topbit, &leftbit1, &leftbit2, &leftbit3, &rightbit1, &rightbit2, &rightbit3, &shinetopbit,
                          &shineleftbit1, &shineleftbit2, &shineleftbit3, &shinerightbit1, &shinerightbit2,
                          &shinerightbit3})
        freeEntityRef(*piece);
}
