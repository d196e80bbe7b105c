#pragma once
// STAND-IN: the shape every menu panel shares (Reset shows it, hide sends it away, Update gives
// −1 while nothing is chosen), for the panels whose own issue has not landed. Such a panel
// draws nothing and never confirms anything; Reset and hide only keep its Hidden flag, so the
// menu's coordination of panels runs unchanged around it.
struct StandInPanel {
    int Hidden = 1;

    template <typename... Args>
    void Reset(const Args&...) {
        Hidden = 0;
    }
    void hide() { Hidden = 1; }
    int Update() { return -1; }
    void draw() {}
};
