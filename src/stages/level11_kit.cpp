/*
 * Builds and frees backdrop fields, keeps their glow sprites on their objects, and keeps the
 * record and completion of endless challenges. buildBackdropField frees the field's previous
 * contents and then makes each object in one fixed order of random draws. Each object is added to
 * f.field and its sprite is pushed to f.sprites in the same step, so index i of both names one
 * pair. followWithSprites and the stages' own per-tick loops rely on that pairing.
 * keepEndlessChallengeScore and completeEndlessChallenge act only through stage records and the
 * achievement flags.
 */
#include "stages/level11_kit.h"

#include <cmath>

#include "app/entity_refs.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "engine3d/commands.h"
#include "platform/random.h"
#include "session/run_achievements.h"
#include "session/stage_record.h"
#include "stages/borderbase.h"
#include "stages/segment_walls.h"

using platform::Rand;
using platform::Rnd;

namespace {

// Bounds of the random ring radius drawn for every object, before ringOffset is added.
constexpr float kRingRadiusMin = 10, kRingRadiusMax = 150;

// A stage named by level and sublevel, as the record lookups take them.
struct StageCell {
    int level, sublevel;
};
// The endless challenges: 11a.
constexpr StageCell kEndlessChallenges[] = {{11, 0}, {15, 1}};

// Index into achievementFlags that completeEndlessChallenge checks and grants.
constexpr int kAllChallengesAchievement = 6;
// Rank given through setrank when a challenge is marked completed.
constexpr int kCompletedRank = 7;

}  // namespace

void buildBackdropField(const BackdropFieldRow& row, BackdropField& f) {
    // Frees the old objects and sprites first, so a rebuild replaces the field rather than adding
    // to it.
    freeBackdropField(f);
    for (int i = 0; i < row.count; ++i) {
        // Equal bounds skip Rand, so no number is drawn for green and the later draws move up by
        // one. Otherwise the bounds are truncated for Rand: 100.7 and 255 give Rand(100, 255).
        const float green =
            row.spriteGreenMin == row.spriteGreenMax
                ? row.spriteGreenMax
                : static_cast<float>(Rand(static_cast<int>(row.spriteGreenMin), static_cast<int>(row.spriteGreenMax)));
        TSprite* glow = makeBackdropSprite(
            {.texture = &blobtex, .colour = {row.spriteRed, green, row.spriteBlue}, .hidden = row.spriteHidden});
        // Each object is its own copy, and row.mesh is dereferenced here, so the template must be
        // loaded before the field is built.
        TMesh* object = CopyMesh(*row.mesh);
        const auto z = static_cast<float>(Rand(row.zMin, row.zMax));
        const float speed = Rnd(row.speedMin, row.speedMax);
        const float drawn = Rnd(kRingRadiusMin, kRingRadiusMax);
        // A draw of 57.6 gives 58 when Rounded and 57 when Truncated.
        const float r = row.radius == RingRadius::Rounded ? std::round(drawn) : std::trunc(drawn);
        // With sizePerSpeed 5 and speed 0.6, 3 is added to each base axis, so the default base
        // gives scale (4, 4, 4).
        const float grow = row.sizePerSpeed * speed;
        ScaleEntity(object, row.sizeBase[0] + grow, row.sizeBase[1] + grow, row.sizeBase[2] + grow);
        // With the defaults and speed 0.6: 1 + 12.5 × 0.6 = 8.5.
        const float glowSize = row.glowBase + row.glowPerSpeed * speed;
        ScaleSprite(glow, glowSize, glowSize);
        const auto at = backdropRingPoint(i, row.ringStep, r + row.ringOffset);
        PositionEntity(object, at[0], at[1], z);
        if (row.randomTurn) {
            // Three draws in pitch, yaw, roll order, taken only when randomTurn is set.
            const auto pitch = static_cast<float>(Rand(0, 360));
            const auto yaw = static_cast<float>(Rand(0, 360));
            const auto roll = static_cast<float>(Rand(0, 360));
            RotateEntity(object, pitch, yaw, roll);
        } else {
            RotateEntity(object, row.rotation[0], row.rotation[1], row.rotation[2]);
        }
        if (row.texture != nullptr) EntityTexture(object, *row.texture);
        if (row.shininess > 0) EntityShininess(object, row.shininess);
        if (row.tinted) EntityColor(object, row.tint[0], row.tint[1], row.tint[2]);
        // The object and its sprite are stored together so their indices stay paired.
        f.field.add(object, z, speed, row.startAlpha);
        f.sprites.push_back(glow);
    }
}

void followWithSprites(BackdropField& f, float red, int greenMin, int greenMax, float blue, std::size_t first,
                       std::size_t last) {
    // A last of 0, or one past the end, means up to the field's size.
    const std::size_t end = last == 0 || last > f.size() ? f.size() : last;
    // Also bounded by the sprite count, so a shorter sprite list is never indexed past its end.
    for (std::size_t i = first; i < end && i < f.sprites.size(); ++i) {
        TSprite* glow = f.sprites[i];
        TMesh* object = f.field.objects[i];
        // Null pairs are skipped without drawing a green value.
        if (glow == nullptr || object == nullptr) continue;
        const auto green = static_cast<float>(Rand(greenMin, greenMax));
        EntityColor(glow, red, green, blue);
        PositionEntity(glow, EntityX(object), EntityY(object), EntityZ(object));
    }
}

void freeBackdropField(BackdropField& f) {
    freeDriftField(f.field);
    freeSprites(f.sprites);
    f.sprites.clear();
}

bool isEndlessChallenge(int level, int sublevel) {
    for (const StageCell& cell : kEndlessChallenges)
        if (cell.level == level && cell.sublevel == sublevel) return true;
    return false;
}

// Returns false for any stage that is not an endless challenge, without touching a record.
bool keepEndlessChallengeScore(int level, int sublevel, std::int64_t score, borderbase* stage) {
    if (!isEndlessChallenge(level, sublevel)) return false;
    int gotNew = 0;
    storeBetterRecord(stageRecord(level, sublevel), score, true, gotNew);
    // The stage flag is raised only when a stage is given and a new record was stored.
    if (gotNew == 1 && stage != nullptr) stage->gotnewchallengescore = 1;
    return gotNew == 1;
}

void completeEndlessChallenge(int level, int sublevel) {
    // With no record, the marking is skipped but the achievement check still runs.
    if (levelprofiledata* record = stageRecord(level, sublevel)) {
        record->challenge = 1;
        record->setrank(kCompletedRank);
    }
    // The count over all records runs only while the achievement is still unset.
    if (achievementFlags[kAllChallengesAchievement] == 0 && allStageRecords(&levelprofiledata::challenge))
        grantAchievement(kAllChallengesAchievement);
}
