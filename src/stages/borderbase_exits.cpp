// The base bodies of the exits of borderbase: the exit rings, the exits' sparks and question
// marks, the test of the ship against the exits, and the texts over the exits.
#include <array>
#include <memory>
#include <string>

#include "app/draw_helpers.h"
#include "app/game_textures.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "engine3d/commands.h"
#include "platform/draw2d_state.h"
#include "session/effects/warppoint.h"
#include "session/stage_record.h"
#include "stages/borderbase.h"
#include "stages/final_exit_text.h"

namespace {

// Slot 5 of the rings stays empty.
constexpr int kEmptyRing = 5;
constexpr float kBorderbaseExitsRingCullRadius = 150;
constexpr int kBorderbaseExitsRingGrey = 150;
constexpr float kBorderbaseExitsTextHalo = 0.9f;

// checkwarpcollisions answers "none" for its first 120 calls.
constexpr int kBorderbaseExitsExitsClosedCalls = 120;
constexpr int kLastLevelIndex = 14;  // thislevel of level 15: no next level to mark

template <typename Each>
void forEachRing(borderbase& stage, Each each) {
    for (int i = 0; i < static_cast<int>(stage.rings.size()); ++i)
        if (i != kEmptyRing) each(i, stage.rings[static_cast<std::size_t>(i)]);
}

bool visited(int level, int sublevel) {
    const levelprofiledata* record = stageRecord(level, sublevel);
    return record != nullptr && record->visited == 1;
}

}  // namespace

std::string rankLetter(int rank, int level, int sublevel) {
    std::string letter = levelprofiledata::getptsfromint(rank);
    const levelprofiledata* record = stageRecord(level, sublevel);
    if (letter == "S" && record != nullptr && record->challenge == 1) letter = "SSS";
    return letter;
}

int borderbase::setuprings() {
    forEachRing(*this, [](int i, TSprite*& ring) {
        if (ring != nullptr) FreeEntity(ring);
        ring = CreateSprite();
        EntityTexture(ring, exitringtex);
        EntityBlend(ring, 3);
        const auto size = static_cast<float>(10 * i * i + 10);
        ScaleSprite(ring, size, size);
        PositionEntity(ring, 800, -600, 0);
        EntityAlpha(ring, 0);
        EntityColor(ring, kBorderbaseExitsRingGrey, kBorderbaseExitsRingGrey, kBorderbaseExitsRingGrey);
        MeshCullRadius(ring, kBorderbaseExitsRingCullRadius);
    });
    return 0;
}

int borderbase::updaterings() {
    forEachRing(*this, [this](int i, TSprite*& ring) {
        if (ring == nullptr) return;
        const auto index = static_cast<float>(i);
        // The outer rings trail the exit area's fade, so the largest appear last.
        EntityAlpha(ring, exitalpha - index / 10);
        RotateSprite(ring, i % 2 == 0 ? index * ringangle : index * -ringangle);
    });
    return 0;
}

int borderbase::updatewarppoints(GlShrapList& glshriplist) {
    if (bordershidden != 1) return 0;
    const std::array<warppoint*, 3> next = {warp.get(), warp3.get(), warp4.get()};
    if (donesetupexitstars == 0) {
        donesetupexitstars = 1;
        // A question mark over each exit into a stage of the next level never visited.
        if (thislevel < kLastLevelIndex) {
            for (int variant = 0; variant < 3; ++variant) {
                warppoint* exit = next[static_cast<std::size_t>(variant)];
                const levelprofiledata* record = stageRecord(thislevel + 2, variant);
                if (exit != nullptr && record != nullptr && record->visited == 0) exit->setupexitstars();
            }
        }
    }
    for (warppoint* exit : {warp.get(), warp2.get(), warp3.get(), warp4.get()})
        if (exit != nullptr) exit->drawglparticles(glshriplist);
    return 0;
}

int borderbase::checkwarpcollisions(const rect& r) {
    hiddentimer += 1;
    if (hiddentimer <= kBorderbaseExitsExitsClosedCalls) return -2;
    if (warp && rectOverlapsRect(warp->collrect, r) == 1) return 0;
    if (warp2) {
        if (practicemode == 1) {
            if (rectOverlapsRect(warp2->collrect, r) == 1) return -1;
            warp2->drawstuff = 1;
        } else {
            warp2->drawstuff = 0;
        }
    }
    if (openexit2 == 1 && warp3 && rectOverlapsRect(warp3->collrect, r) == 1) return 1;
    if (openexit3 == 1 && warp4 && rectOverlapsRect(warp4->collrect, r) == 1) return 2;
    return -2;
}

// x, y: the arena column's top at the arena centre, in window pixels (-x is its screen x);
// texts stand k design units below it. level is 1-based.
int borderbase::drawExitText(float x, float y, int level, int sublevel, int practicemodeNow, int candrawexittext,
                             int thisrank) {
    const std::string letter = rankLetter(thisrank, level, sublevel);
    practicemode = practicemodeNow;
    const auto rowY = [&](float k) { return y + (k + camyoffset) * screenScaleY; };
    const float centreX = -x;
    // The texts stand over the exits' glows, which are as light as the texts: a dark halo
    // keeps each legible there ("Retry:" stands inside its exit's glow).
    const float haloBefore = platform::drawState().textHalo;
    platform::setTextHalo(kBorderbaseExitsTextHalo);
    if (practicemode != 1 && candrawexittext == 1) {
        platform::setAlpha(exittextalpha);
        exittextalpha += 0.1f;
        platform::setScale(0.8f * screenScaleX, 0.8f * screenScaleY);
        // The next level's stages: their names once visited, "???" before (and past level 15).
        drawText(visited(level + 1, 0) ? stageRecord(level + 1, 0)->Name : "???", centreX, rowY(430), 1);
        drawText("normal", centreX, rowY(450), 1);
        drawText("Rank:", centreX, rowY(750), 1);
        platform::setScale(2 * screenScaleX, 2 * screenScaleY);
        if (level < 16) drawText(letter, centreX, rowY(800), 1);
        platform::setScale(0.8f * screenScaleX, 0.8f * screenScaleY);
        if (openexit2 == 1) {
            if (visited(level + 1, 1)) drawText(stageRecord(level + 1, 1)->Name, centreX - 220 * screenScaleX, rowY(585), 1);
            else drawText("???", centreX - 175 * screenScaleX, rowY(585), 1);
            drawText("hard", centreX - 175 * screenScaleX, rowY(615), 1);
        }
        if (openexit3 == 1) {
            if (visited(level + 1, 2)) drawText(stageRecord(level + 1, 2)->Name, centreX + 220 * screenScaleX, rowY(585), 1);
            else drawText("??? ", centreX + 200 * screenScaleX, rowY(585), 1);
            drawText("insane", centreX + 175 * screenScaleX, rowY(615), 1);
        }
    }
    if (practicemode == 1) {
        drawText("Finish", centreX, rowY(430), 1);
        drawText("Retry:", centreX, rowY(750), 1);
    }
    platform::setTextHalo(haloBefore);
    return 0;
}
