#pragma once
// STAND-IN: the option panels of the map's setup stop (graphics, audio, controls, key and
// gamepad configuration) and the credits, until their issue lands. Hidden, Update −1.
#include "app/settings.h"
#include "panels/stand_in_panel.h"

struct graphicsPanel : StandInPanel {
    int displayDepth = 7;  // 7 window, 1 full screen
    // The mode the panel has chosen; none while the panel holds no mode.
    struct Mode {
        int width = 0, height = 0;
        int getWidth() const { return width; }
        int getHeight() const { return height; }
    };
    const Mode* currentGraphicsMode = nullptr;
    static graphicsPanel Create() {
        graphicsPanel p;
        p.displayDepth = screendepth;
        return p;
    }
};
struct audiopanel : StandInPanel {};
struct controlsPanel : StandInPanel {
    static controlsPanel Create() { return {}; }
};
struct keyconfigpanel : StandInPanel {
    // The key-binding step run after the map's flip; collects nothing here.
    void GetInput() {}
};
struct joystickconfigpanel : StandInPanel {};
struct creditspanel : StandInPanel {};
