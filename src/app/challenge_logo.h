#pragma once
// The pop-up announcing an unlocked challenge: a black box at the bottom left of the virtual
// screen with "Challenge Unlocked!", "Level " and the stage's name, and the challenge star,
// fading like the achievement pop-up. Creating one plays the same two sounds; the session
// keeps them in a list of its own, updates them every tick and draws them every frame.
#include <memory>
#include <string>

class challengeLogo {
public:
    int level = 0;     // the stage's level number as the creator passes it
    int sublevel = 0;  // 0 a, 1 b, any other value c
    float alpha = 0.0f;
    int fadein = 1;
    int x = 0;
    int y = 0;
    std::string s;  // the stage name shown, rebuilt by every update

    // A new notice; plays smartbombsnd and bellcompletesnd.
    static std::shared_ptr<challengeLogo> Create(int level, int sublevel);
    // Sets s to the level number and variant letter, then one step of the fade; 1 when the
    // notice is finished, else 0.
    int update();
    // Leaves the 2D state reset with fontLarge current.
    void draw();
};
