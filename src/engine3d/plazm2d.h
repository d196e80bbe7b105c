#pragma once
// TPlazm2D: hands OpenGL between the 3D renderer and the 2D drawing layer. A frame is
// RenderWorld, Begin2D, 2D drawing, End2D, flip; the two calls alternate, begin first.
//
// Begin2D saves the 3D state and gives the 2D layer a pixel projection
// (platform::begin2DState); End2D puts the saved state back (platform::end2DState) and then
// restores the 3D states as GraphicsInit sets them. Unbalanced calls are ignored by the 2D
// layer, so the GL stacks never grow. The 2D layer's own settings (colour, blend, font ...)
// are not GL state and carry over from one 2D section to the next.
#include <string>

struct TPlazm2D {
    static int Begin2D();
    static int End2D();
    // Writes text at window pixel (x, y) (top-left of the text) in white, in the 2D layer's
    // current image font (nothing without one). Meant for 3D state (between End2D and the
    // next Begin2D); the 2D layer's settings are left as they were.
    static int Text(int x, int y, const std::string& text);
};
