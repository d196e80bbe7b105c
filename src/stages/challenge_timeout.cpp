/*
 * Counts down a timed challenge and formats its clock, HUD lines and record. ChallengeTimeout
 * starts counting once startdeathcounter is 1 and raises the stage's practicekillplayer on the one
 * tick its count equals deathTick; clear resets it for a retry.
 */
#include "stages/challenge_timeout.h"

#include <string>

#include "app/draw_helpers.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "platform/draw2d_state.h"
#include "session/effects/ctext.h"
#include "stages/borderbase.h"

void ChallengeTimeout::tick(borderbase& stage, int deathTick) {
    if (startdeathcounter != 1) return;
    timeoutcounter += 1;
    // Assigned on every counting tick, so the kill request lasts one tick: with deathTick 3 the
    // flag reads 0, 0, 1, then 0 again as the counter passes 3.
    stage.practicekillplayer = timeoutcounter == deathTick ? 1 : 0;
}

void ChallengeTimeout::clear(borderbase& stage) {
    timeoutcounter = 0;
    startdeathcounter = 0;
    stage.practicekillplayer = 0;
}

void timedChallengeHud(borderbase& stage, TextList& textlist, int gametimer, bool showTimeoutText) {
    stage.hudextraline1.clear();
    stage.hudextraline2.clear();
    if (stage.bordershidden != 0) return;
    stage.hudextraline1 = "Timeout:";
    const int secondsLeft = secondsToTimeout(gametimer);
    if (secondsLeft > 0) {
        stage.hudextraline2 = std::to_string(secondsLeft);
    } else if (secondsLeft == 0 && showTimeoutText) {
        auto text = cText::Create(400, 300, 0, 4, "Timeout");
        text->moving = 0;
        textlist.addLast(text);
    }
}

int secondsToTimeout(int gametimer) { return (kChallengeTimeLimit - gametimer) / 60; }  // truncates toward zero

void timeoutLines(borderbase& stage, int gametimer) {
    stage.hudextraline1 = "Timeout:";
    stage.hudextraline2 = std::to_string(secondsToTimeout(gametimer));
}

std::string challengeClockText(int secs, int tick) {
    return std::to_string(secs) + ":" + (tick < 10 ? "0" : "") + std::to_string(tick);
}

void drawChallengeClock(const borderbase& stage) {
    platform::setScale(screenScaleX, screenScaleY);
    drawText("time:", 350 * screenScaleX, 20 * screenScaleY, 0);
    drawText(challengeClockText(stage.secs, stage.thistick), 430 * screenScaleX, 20 * screenScaleY, 0);
}

int storeBetterTime(levelprofiledata* record, int secs, int tick, int& gotNew) {
    if (record == nullptr) return 0;
    // Seconds are compared first and ticks only on a tie: against a record of 20 and 30, (20, 29)
    // and (19, 50) are stored but (20, 30) is not; gotNew is left untouched when nothing is
    // stored.
    if (secs < record->misc || (secs == record->misc && tick < record->misc2)) {
        record->misc = secs;
        record->misc2 = tick;
        gotNew = 1;
        return 1;
    }
    return 0;
}
