#pragma once
// The exit phase every stage's Update runs once the session shows the exits: the border fades
// out, then the exits, the exit area and its rings appear. A stage passes the entities it
// fades; each gets alpha base + sign × borderalpha every tick and is hidden with the border.
#include <functional>
#include <initializer_list>

class TMesh;
class borderbase;

struct ExitFade {
    TMesh* mesh;
    float base;  // the border meshes: 0, +1; their reflective copies: 0.8, -1; bgmesh: 0.5, -1
    float sign;
};

// How a stage raises its exits where the stages differ. Each exit draws its ring angle when it
// is made, and createent draws the motes of an exit with particles, so the order of the two
// steps decides which numbers each exit gets.
enum class ExitBuildOrder {
    sideExitsLast,    // all four made, then createent on warp3, warp4, warp and warp2
    sideExitsAsMade,  // warp and warp2 made; warp3, then warp4, made and built at once; then warp, warp2
    madeOrder,        // all four made, then createent on warp, warp2, warp3 and warp4
};
struct ExitRaising {
    ExitBuildOrder order = ExitBuildOrder::sideExitsLast;
    // The exits, the exit area and the rings run from the tick the border hides (else from the
    // tick after).
    bool runFromHidingTick = false;
};
// The stages whose exits run from the hiding tick, by their order of building.
inline constexpr ExitRaising kExitsAsMadeFromHiding{ExitBuildOrder::sideExitsAsMade, true};
inline constexpr ExitRaising kExitsInMadeOrderFromHiding{ExitBuildOrder::madeOrder, true};
inline constexpr ExitRaising kExitsFromHiding{ExitBuildOrder::sideExitsLast, true};

// showwarp: Update's fourth argument. The exit rings turn by stage.ringangle, which the phase
// advances every tick; a stage that keeps an angle of its own passes it as ownRingAngle, which
// then advances instead, and its rings stand still. onHidden, when given, runs on the tick the
// border is hidden, after the hiding and before the exits are made (a stage's own pieces that
// change with the border). exitAreaScale is the scale of the exit area under the exits (80
// in most stages). raising: the order the exits are built in and the tick they start to run.
// Returns 0.
inline constexpr float kExitAreaScaleUsual = 80;
int stageExitPhase(borderbase& stage, int showwarp, std::initializer_list<ExitFade> fading,
                   float* ownRingAngle = nullptr, const std::function<void()>& onHidden = {},
                   float exitAreaScale = kExitAreaScaleUsual, ExitRaising raising = {});

// The exit phase of a stage of the last level, where any exit completes the run: the same
// fading and build-up round the arena point (cx, cy), with only the next exit 250 above the
// point and the retry exit 250 below it, both with particles, the exit area and its rings on
// the point, and no side exits whatever targets were met. The exits run from the tick the
// border hides. 15a and 15b stand round the usual centre (800, 600), the final stage round
// (5000, 600).
int stageExitPhaseAround(borderbase& stage, int showwarp, std::initializer_list<ExitFade> fading, float cx,
                         float cy, const std::function<void()>& onHidden = {});
