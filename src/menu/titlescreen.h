#pragma once
// The screen shown once at start-up, after the studio splash and before the level-select map:
// the logo as a large sprite in a starry sky, starry floor and ceiling tiles drifting past, a
// fade in from black over 20 frames, a blinking start prompt and a credit line. A left click,
// Return or the gamepad's fire-down button ends it.
//
// Its owner (runTitleScreen, app/first_run.h) calls createent, then per pass Update and, while
// that returns 0, draws one frame (RenderWorld, Begin2D, draw2d, End2D, flip); then freeall.
#include <array>

#include "engine3d/camera.h"
#include "engine3d/light.h"
#include "engine3d/mesh.h"
#include "engine3d/sprite.h"
#include "engine3d/surface.h"

class titlescreen {
public:
    static constexpr int kTiles = 50;  // slots used of the 100

    float fadealpha = 1;  // alpha of the black fade-in rectangle
    int timer = 0;        // +1 per Update
    TCamera* cam = nullptr;
    TLight* light = nullptr;
    TMesh* skysphere1 = nullptr;
    std::array<TMesh*, 100> flr{};          // even slots the floor, odd the ceiling
    std::array<TSurface*, 100> flrsurf{};
    std::array<float, 100> flralpha{};
    TSprite* logosprite = nullptr;

    // Builds the scene, plays ohhhsnd and forgets input held over from the screens before
    // (mouse, keys, gamepad buttons 0 to 14). Logs "title screen" on the debug log.
    int createent();
    // Display switch, title music, the drift of sky and tiles; 1 once the player confirmed
    // (after ahhhsnd and fliptileendsnd, input flushed again), else 0.
    int Update();
    // The fade, the credit line and the blinking prompt.
    int draw2d();
    // Frees the scene and pauses the title music.
    int freeall();
};

// The credit line under the prompt.
extern const char* const kTitleCredit;
