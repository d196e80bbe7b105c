/*
 * Forwards screen and frame commands to static methods: the 3D ones to TGlobal, and Begin2D, End2D
 * and Text to TPlazm2D.
 */
#include "engine3d/commands.h"
#include "engine3d/plazm2d.h"

void Graphics3D(int width, int height, int depth, int mode, int rate, int flags) {
    TGlobal::Graphics3D(width, height, depth, mode, rate, flags);
}
int RenderWorld() { return TGlobal::RenderWorld(); }
int AntiAlias(int samples) { return TGlobal::AntiAlias(samples); }
int Wireframe(int enable) { return TGlobal::Wireframe(enable); }
int Begin2D() { return TPlazm2D::Begin2D(); }
int End2D() { return TPlazm2D::End2D(); }
void Text(int x, int y, const std::string& text) { TPlazm2D::Text(x, y, text); }
