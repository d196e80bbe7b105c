#pragma once
// Opening the window and 3D graphics from the settings, as start-up and every reopening do.
#include <functional>

// screenScaleX = screenwidth / 800, screenScaleY = screenheight / 600 and their difference.
void computeScreenScale();

// Opens the 3D graphics at screenwidth × screenheight in mode screendepth (0 or 1 full screen,
// any other a window) at 32 bits and 60 Hz, and sets the window icon. When that mode cannot be
// opened, it is logged and an 800 × 600 window is opened instead; the screen settings, the
// open mode (currentMode...) and the scale factors then describe that window, so it is what the
// next save keeps. Returns false only when not even that window opens.
bool openGameGraphics();

// The same with the 3D graphics opened through `open` (width, height, depth, mode, rate,
// flags); success is read from the platform's window state afterwards.
using Graphics3DOpener = std::function<void(int, int, int, int, int, int)>;
bool openGameGraphicsWith(const Graphics3DOpener& open);
