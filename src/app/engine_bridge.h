#pragma once
// Temporary: the scene-engine commands the start-up needs that the engine does not offer yet
// (opening the 3D graphics, the frame, the 2D overlay bracket). They are declared here only
// while the engine lacks them; once the engine's own header engine3d/gl_frame.h exists, the
// engine's commands are used and the stand-ins below compile to nothing. Delete this file
// then.
#include "engine3d/commands.h"

#if !__has_include("engine3d/gl_frame.h")
#define BLORPTIDE_BRIDGE_FRAME 1
// Opens the window: modes 0 and 1 full screen, any other a window. The stand-in draws nothing
// in 3D: RenderWorld clears the window.
void Graphics3D(int width, int height, int depth = 0, int mode = 0, int rate = 60, int flags = -1);
int RenderWorld();
int Begin2D();
int End2D();
#endif
