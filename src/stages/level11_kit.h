#pragma once
// What the stages of levels 11 to 15 share:
//  - backdrop fields (rocks, cubes, hearts ...) as rows: how each object of the field is made,
//    built into the drifting field of the stage kit (stage_kit.h) with a glow sprite on each;
//  - the glow sprites following their objects each tick;
//  - the endless challenges (11a, later 15b): the score kept as a respawn keeps it, and the one
//    step that marks such a challenge completed.
// World coordinates; the backdrop ring stands round world (-1000, 0).
#include <array>
#include <cstdint>
#include <vector>

#include "app/game_textures.h"
#include "stages/stage_kit.h"

class TMesh;
class TSprite;
class borderbase;

// ---------------------------------------------------------------------------------------------
// Backdrop fields.

enum class RingRadius { Truncated, Rounded };  // how the random ring radius becomes whole

// How object i of a field is made, in the order the random numbers are drawn:
//  1. its glow sprite (texture blobtex, additive): colour (red, Rand(greenMin, greenMax), blue),
//     or (red, greenMax, blue) when greenMin = greenMax, hidden when asked;
//  2. the object, a copy of *mesh; z = Rand(zMin, zMax); speed = Rnd(speedMin, speedMax);
//     r = Rnd(10, 150) made whole as `radius` says;
//  3. the object scaled sizeBase + sizePerSpeed x speed (per axis), the sprite
//     glowBase + glowPerSpeed x speed on both axes, the object at
//     (-1000 + (r + ringOffset) sin(ringStep i), (r + ringOffset) cos(ringStep i), z);
//  4. rotation: Rand(0, 360) three times when randomTurn, else the fixed rotation;
//  5. alpha startAlpha, texture, shininess when above 0, tint when given.
struct BackdropFieldRow {
    int count = 50;
    TMesh* const* mesh = nullptr;  // address of the template (templates load after rows exist)
    const TextureRef* texture = nullptr;
    float spriteRed = 255, spriteGreenMin = 100, spriteGreenMax = 255, spriteBlue = 0;
    bool spriteHidden = false;
    int zMin = -50, zMax = 200;
    float speedMin = 0.3f, speedMax = 1.0f;
    RingRadius radius = RingRadius::Rounded;
    float ringStep = 8, ringOffset = 20;
    std::array<float, 3> sizeBase = {1, 1, 1};
    float sizePerSpeed = 5;
    float glowBase = 1, glowPerSpeed = 12.5f;
    bool randomTurn = true;
    std::array<float, 3> rotation = {0, 0, 0};
    float startAlpha = 0;
    float shininess = 0;
    bool tinted = false;
    std::array<float, 3> tint = {255, 255, 255};
};

// A drifting field with a glow sprite on each object (the stages' rocks, rockz, rockspd,
// rockalpha and spr).
struct BackdropField {
    DriftField field;
    std::vector<TSprite*> sprites;

    std::size_t size() const { return field.size(); }
};

// Builds every object of the row into the field (emptied first).
void buildBackdropField(const BackdropFieldRow& row, BackdropField& f);

// The sprites of the field's objects from `first` to `last` (exclusive; 0 = to the end), each
// in turn: colour (red, Rand(greenMin, greenMax), blue), then placed on its object.
void followWithSprites(BackdropField& f, float red, int greenMin, int greenMax, float blue, std::size_t first = 0,
                       std::size_t last = 0);

// Frees the objects and the sprites.
void freeBackdropField(BackdropField& f);

// ---------------------------------------------------------------------------------------------
// Endless challenges: a challenge that never ends its wave (11a).

// True for the stages whose challenge the session keeps by score at each respawn
// (level 1-based, sublevel 0-based).
bool isEndlessChallenge(int level, int sublevel);

// The score as a respawn keeps it: above the record's misc, misc becomes the score (clamped
// to 32 bits) and the stage gets gotnewchallengescore = 1. Returns true when it was kept.
bool keepEndlessChallengeScore(int level, int sublevel, std::int64_t score, borderbase* stage);

// The challenge of the stage is completed: its record gets challenge = 1 and setrank(7); then,
// while achievement 6 is not yet unlocked, all 43 records are counted and with every one marked
// the achievement is given (the same count the session's challenge judgement uses).
void completeEndlessChallenge(int level, int sublevel);
