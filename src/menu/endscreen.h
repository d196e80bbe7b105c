#pragma once
// The message after a run that completes the final level: an incoming transmission from the
// King that types itself out, a reward trophy (a biscuit, or for the best ending a waving
// five-pound note) that grows into view and turns, and fireworks. Which message and trophy
// appear depends on the final stage's variant and on expert mode; creating the screen grants
// the matching boss reward (flags 12 to 18 of achievementFlags) once.
//
// The menu calls createent, then per pass RenderWorld, Begin2D, Update, End2D and the flip
// until done is 1, then Free.
#include <memory>
#include <vector>

#include "menu/typed_message.h"

class TCamera;
class TLight;
class TMesh;
class TSurface;
class Pixelburst2d;

struct endscreen : TypedMessage {
    int segs = 128;       // segments of the note ribbon
    int Width = 4;        // its width
    float depth = 0.08f;  // its wave amplitude
    TMesh* notemesh = nullptr;
    TSurface* surf = nullptr;
    std::vector<std::shared_ptr<Pixelburst2d>> burstlist;
    float biscuitscale = 0;
    TCamera* cam = nullptr;
    TLight* light = nullptr;
    int endingtype = 0;  // variant 0..2, + 3 in expert mode
    TMesh* biscuit = nullptr;

    endscreen();
    // Builds camera, light and trophy, picks the ending and its lines, grants the reward.
    int createent(int sublevel, int levelsCompleted, int expertmode);
    // One frame; returns done.
    int Update();
    int Free();

    // The reward flag the ending grants (12 to 18).
    int rewardFlag() const { return rewardflag; }

private:
    int rewardflag = 12;
};
