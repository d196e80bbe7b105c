#pragma once
// Resource loading: the fonts, the fading "loading..." screen, and everything the game draws,
// plays and shows, loaded once from the "res" folder and the embedded files into program-wide
// globals. The first-run steps and the title follow.

// The whole sequence. With showFade false the loading screen's fade is left out (benchmarks);
// everything else runs the same. The fade answers a close request and the quit keys.
void loadResources(bool showFade = true);

// The fade of the loading screen, about 200 frames, cut to about 50 more by Space, Escape or a
// left click; its last frame stays on the screen while the rest loads.
void showLoadingFade();

// The control scheme from the settings: gamepad when usejoy is 1 and a joystick is attached,
// keys only when usejoy is 0 and keysonly is 1, otherwise it stays as it was.
void chooseInputMode();
