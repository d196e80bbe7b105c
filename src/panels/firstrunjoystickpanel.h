#pragma once
// The first-run gamepad set-up, shown before the title screen the first time the game starts
// with a pad attached. Page 0 asks whether the pad is an Xbox controller: "Yes!" applies the
// Xbox preset and ends the flow. Otherwise three set-up pages follow (left stick, right stick
// and face buttons, pause button), and beside them a small test arena shows the game's own
// ship flying, shooting and making close range attacks with the settings as they are made.
//
// The owner (app/first_run.cpp) runs it in a loop of its own: the quit keys and the close
// request, UpdateWorld, RenderWorld, one additive quad batch in which it advances and draws the
// arena's effects and, while `phase` is 1 to 3, the ship's ring, then the ship's lines, then
// Begin2D, Update, End2D and the flip, until Update returns non-zero; then Free.
#include <memory>

#include "panels/first_run_pages.h"
#include "panels/pointer_trail.h"
#include "session/session_lists.h"

class TMesh;
class player;

class firstrunjoystickpanel {
public:
    int finished = 0;  // 1 once the flow is over
    int phase = 0;     // 0 the Xbox question, 1 left stick, 2 right stick and face buttons, 3 pause
    int time = 0;      // passes of the current phase; the first pass sees 1
    isXboxpanel xbpanel;
    firstrunjoysetup1 movepanel;
    firstrunjoysetup2 shootpanel;
    firstrunjoysetup3 buttonpanel;
    PointerMarks pointer{0};  // mousestreak, ripplelist and rippletime
    TMesh* bordermesh = nullptr;
    BulletList bulletlist;
    GlSpriteList glspritelist;
    GlShrapList glshraplist;
    ExplosionList explosionlist;  // handed to the glshrap updates; the flow adds nothing to it
    std::shared_ptr<player> p1;
    int powerradiustime = 0;  // passes of the attack's shrinking rings still to come
    TMesh* starsmesh = nullptr;

    firstrunjoystickpanel();
    firstrunjoystickpanel(const firstrunjoystickpanel&) = delete;
    firstrunjoystickpanel& operator=(const firstrunjoystickpanel&) = delete;
    ~firstrunjoystickpanel();

    // One pass of the flow, between Begin2D and End2D; returns finished.
    int Update();
    // One pass of the test arena: the ship, its exhaust, shots and sparks, the attack test.
    void doPlayerarea();
    // The arena's frame and the ship.
    void createent();
    // The ship, the frame, the star sphere and the shots.
    void Free();
};

// The Xbox preset of the answer "Yes!".
void applyXboxPreset();
