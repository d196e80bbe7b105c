#pragma once
// STAND-IN until the main menu and level-select map are built: the menu object the outer loop
// runs. It shows one screen with a hint, answers the display toggle, switches settingsactive
// with F11 and asks to leave the game on Escape. The real menu replaces this file.
#include <memory>

class newmenu {
public:
    // 1 in the menu's normal state; the outer loop answers the quit keys only then.
    int settingsactive = 1;

    static std::shared_ptr<newmenu> Create();
    // Builds the menu's scene (a camera).
    void createent();
    // One pass: 1 when the player has chosen to leave the game, else 0.
    int Update();
    // Renders the menu and flips.
    void draw();
};
