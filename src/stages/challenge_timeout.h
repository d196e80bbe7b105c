#pragma once
// The 40-second clock of the challenges that are lost by running out of time (3c, 4a, 4b):
// once the challenge has run out, the stage counts ticks and asks the session to kill the ship
// on one exact tick; the HUD shows the seconds left and, at 0, a large "Timeout" text. Also the
// timed record those challenges and 3b keep: whole seconds in `misc`, ticks in `misc2`.
#include <string>

#include "session/session_lists.h"

class borderbase;
struct levelprofiledata;

// Wave tick at which a timed challenge runs out.
inline constexpr int kChallengeTimeLimit = 2400;

struct ChallengeTimeout {
    int timeoutcounter = 0;     // ticks counted since the challenge ran out
    int startdeathcounter = 0;  // 1 once the challenge ran out without reaching its goal

    // Once per stage tick: while startdeathcounter is 1, counts one tick and sets the stage's
    // practicekillplayer to 1 on the tick timeoutcounter reaches exactly deathTick, else 0.
    void tick(borderbase& stage, int deathTick);
    // Clears both counters and the stage's practicekillplayer (a retry, a new life).
    void clear(borderbase& stage);
};

// The HUD lines of a timed challenge, once per drawn frame while the border is shown:
// hudextraline1 "Timeout:", hudextraline2 the whole seconds left ((2400 − gametimer) / 60,
// truncated toward zero) while above 0; at 0, and when showTimeoutText, a fixed "Timeout"
// text (size 4, default font, at (400, 300), not moving) is added to textlist, one per frame.
// Both lines are cleared first, so with the border hidden they stay empty.
void timedChallengeHud(borderbase& stage, TextList& textlist, int gametimer, bool showTimeoutText);

// The whole seconds left of a wave with the 2400-tick deadline: (2400 − gametimer) / 60,
// truncated toward zero (40 at tick 0, 0 from tick 2341 on).
int secondsToTimeout(int gametimer);
// The countdown lines of the level-10 waves: "Timeout:" and the seconds left, 0 included. The
// stage clears the lines first and calls this only while its countdown shows.
void timeoutLines(borderbase& stage, int gametimer);

// The clock of a timed challenge, drawn after the HUD in practice mode: "time:" at virtual
// (350, 20) and the stage's secs and thistick (kept by getsecs) at (430, 20), at scale
// (screenScaleX, screenScaleY).
void drawChallengeClock(const borderbase& stage);
// The clock's reading: seconds, a colon and the ticks with a leading zero below 10 ("12:05").
std::string challengeClockText(int secs, int tick);

// The timed record rule: the time (secs, tick) replaces record's misc/misc2 when secs < misc,
// or secs = misc and tick < misc2, and then gotNew is set to 1. An equal time or a missing
// record changes nothing. Returns 1 when stored.
int storeBetterTime(levelprofiledata* record, int secs, int tick, int& gotNew);
