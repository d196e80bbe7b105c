/*
 * Camera commands forward to TCamera. CreateCamera and the three Projected readers are class
 * functions, and the rest call the given camera's member. Results pass back unchanged except in
 * EntityInView, which converts its result to int.
 */
#include "engine3d/commands.h"

// With the default of none, the camera is created without a parent.
TCamera* CreateCamera(TEntity* parent) { return TCamera::CreateCamera(parent); }
int CameraViewport(TCamera* cam, int x, int y, int width, int height) {
    return cam->CameraViewport(x, y, width, height);
}
int CameraClsColor(TCamera* cam, float red, float green, float blue) { return cam->CameraClsColor(red, green, blue); }
int CameraClsMode(TCamera* cam, int clear_color, int clear_zbuffer) {
    return cam->CameraClsMode(clear_color, clear_zbuffer);
}
int CameraRange(TCamera* cam, float near, float far) { return cam->CameraRange(near, far); }
int CameraZoom(TCamera* cam, float zoom) { return cam->CameraZoom(zoom); }
int CameraProjMode(TCamera* cam, int mode) { return cam->CameraProjMode(mode); }
int CameraFogMode(TCamera* cam, int mode) { return cam->CameraFogMode(mode); }
int CameraFogColor(TCamera* cam, float red, float green, float blue) { return cam->CameraFogColor(red, green, blue); }
int CameraFogRange(TCamera* cam, float near, float far) { return cam->CameraFogRange(near, far); }
// Results are read back afterwards through ProjectedX, ProjectedY and ProjectedZ.
int CameraProject(TCamera* cam, float x, float y, float z) { return cam->CameraProject(x, y, z); }
float ProjectedX() { return TCamera::ProjectedX(); }
float ProjectedY() { return TCamera::ProjectedY(); }
float ProjectedZ() { return TCamera::ProjectedZ(); }
// The conversion drops the fraction, so a camera result of 2.7 comes back as 2.
int EntityInView(TEntity* ent, TCamera* cam) { return static_cast<int>(cam->EntityInView(ent)); }
