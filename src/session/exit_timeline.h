#pragma once
// The exit phase's timeline, run once per exit tick after exittimer has grown: the wave verdict,
// the wave-end bonuses, the medals and achievements judged there, the flame rings, the exits
// appearing, and at exit tick 360 the stage record's bests, the rank and the exit text.
struct SessionTick;

void runExitTimeline(SessionTick& t);
