#pragma once
// STAND-IN until the title screen is built: shows the game's name and waits for Return, Space
// or a left click, answering the display toggle meanwhile. The real title screen replaces
// this file.
class titlescreen {
public:
    // Announces itself on the debug log ("title screen").
    void createent();
    // One pass: 1 once the player has confirmed (after fliptileendsnd and a flush of the keys),
    // else 0.
    int Update();
    // The 2D part, drawn between Begin2D and End2D.
    void draw2d();
    void freeall();
};
