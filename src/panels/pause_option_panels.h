#pragma once
// STAND-IN: the four option panels the pause menu opens (audio, controls, gamepad, keys), with
// the panel shape and the result codes only; their layouts, input and settings come with the
// option panels. An open stand-in confirms its `iconselected` item on Return or Space.
//
// Codes of Update: −1 while nothing is confirmed, else:
//   audiopanel           0 back
//   controlsPanel        0 back, 1 gamepad set-up, 2 key set-up
//   joystickconfigpanel  0 back
//   keyconfigpanel       0 back
struct StandInOptionPanel {
    int Hidden = 1;        // 1 while closed
    int iconselected = 0;  // the item a confirm reports

    void Reset() { Hidden = 0; }
    void hide() { Hidden = 1; }
    int Update();
    void draw() {}
};

struct audiopanel : StandInOptionPanel {};
struct controlsPanel : StandInOptionPanel {};
struct joystickconfigpanel : StandInOptionPanel {};
struct keyconfigpanel : StandInOptionPanel {
    // Reads the key being assigned while the panel is open.
    void GetInput() {}
};
