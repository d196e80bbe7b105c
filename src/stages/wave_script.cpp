/*
 * Appends spawn markers and decides when a wave ends and whether extra exits are earned.
 * judgeExits first asks waveOver about the chosen WaveEnd. While no exits are unlocked, it checks
 * the combo on the deadline tick, or ends the wave once the combo is below the lower target after
 * the deadline. It reads and sets the parameter globals, exitsunlocked above all.
 */
#include "stages/wave_script.h"

#include "app/fonts.h"
#include "app/sound_helpers.h"
#include "session/effects/ctext.h"
#include "session/effects/warppoint.h"
#include "stages/stage_params.h"

namespace {

bool waveOver(int gametimer, WaveEnd end) {
    switch (end) {
    case WaveEnd::AfterBonusEnd: return gametimer > bonusendtime;
    case WaveEnd::AtBonusEnd: return gametimer >= bonusendtime;
    // The WithExits ends need at least one earned exit.
    case WaveEnd::AtBonusEndWithExits: return gametimer >= bonusendtime && exitsunlocked >= 1;
    case WaveEnd::AfterBonusEndWithExits: return gametimer > bonusendtime && exitsunlocked >= 1;
    }
    return false;
}

}  // namespace

enemyspawnpoint& addSpawnMarker(SpawnList& spawnpointlist) {
    spawnpointlist.addLast(std::make_shared<enemyspawnpoint>());
    return *spawnpointlist.last();
}

void unlockExits(int count) {
    exitsunlocked = count;
    resetWarpStars();
    playSound(frenzynoisesnd, 1, 1.0f);
    playSound(completesnd, 1, 1.0f);
}

void announceMissedTarget(TextList& textlist) {
    textlist.addLast(cText::Create(400, 500, 1, 2.5f, "- TARGET MISSED :( -", fontLarge));
    textlist.last()->moving = 0;
    playSound(errorbuzzsnd, 1, 1.0f);
    playSound(woopdownsnd, 1, 1.0f);
}

int judgeExits(int gametimer, int combo, TextList& textlist, WaveEnd end) {
    if (waveOver(gametimer, end)) return 1;
    // Once exits are unlocked, the wave runs on until waveOver.
    if (exitsunlocked != 0) return 0;
    // Only the combo on the deadline tick itself counts; a combo that comes back later keeps
    // the wave going only until it drops below the target again.
    if (gametimer == exitchecktime && combo >= exit3combo) {
        // The higher target is tested first, so a combo meeting both earns two exits.
        unlockExits(2);
    } else if (gametimer == exitchecktime && combo >= exit2combo) {
        unlockExits(1);
    } else if (gametimer > exitchecktime && combo < exit2combo) {
        // With exitchecktime 600, the miss is announced only at tick 601.
        if (gametimer == exitchecktime + 1) announceMissedTarget(textlist);
        return 1;
    }
    return 0;
}
