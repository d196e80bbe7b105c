// TCamera: creation, settings, copies and list membership.
#include "engine3d/camera.h"

#include "engine3d/global.h"

TCamera* TCamera::CreateCamera(TEntity* parent) {
    auto* cam = new TCamera();
    // The viewport is set before the camera joins the world and covers the TGlobal width and
    // height.
    cam->CameraViewport(0, 0, TGlobal::width, TGlobal::height);
    cam->class_name = "Camera";
    cam->AddToWorld(parent);
    // The list position is saved so that EntityOrder and RemoveFromWorld can erase this camera
    // without searching.
    cam->camera_link_ = InsertByOrder(camera_list, cam);
    return cam;
}

int TCamera::CameraViewport(int x, int y, int width, int height) {
    vx = x;
    // OpenGL counts y from the bottom. For example, a window 600 high with a viewport 200 high at
    // y 100 gives vy 300.
    vy = TGlobal::height - height - y;
    vwidth = width;
    vheight = height;
    return 0;
}

int TCamera::CameraClsColor(float red, float green, float blue) {
    // The clear colour is converted from 0..255 to 0..1.
    cls_r = red / 255.0f;
    cls_g = green / 255.0f;
    cls_b = blue / 255.0f;
    return 0;
}

int TCamera::CameraClsMode(int clear_color, int clear_zbuffer) {
    cls_color = clear_color;
    cls_zbuffer = clear_zbuffer;
    return 0;
}

int TCamera::CameraRange(float near, float far) {
    range_near = near;
    range_far = far;
    return 0;
}

int TCamera::CameraZoom(float new_zoom) {
    zoom = new_zoom;
    return 0;
}

int TCamera::CameraProjMode(int mode) {
    proj_mode = mode;
    return 0;
}

int TCamera::CameraFogMode(int mode) {
    fog_mode = mode;
    return 0;
}

int TCamera::CameraFogColor(float red, float green, float blue) {
    fog_r = red / 255.0f;
    fog_g = green / 255.0f;
    fog_b = blue / 255.0f;
    return 0;
}

int TCamera::CameraFogRange(float near, float far) {
    fog_range_near = near;
    fog_range_far = far;
    return 0;
}

TCamera* TCamera::CopyEntity(TEntity* parent) {
    auto* copy = new TCamera();
    CopyCommon(*copy, parent);
    // The copy gets its own place in camera_list. Its saved matrices and frustum are not copied,
    // so they stay zero until its first Update.
    copy->camera_link_ = InsertByOrder(camera_list, copy);
    copy->vx = vx;
    copy->vy = vy;
    copy->vwidth = vwidth;
    copy->vheight = vheight;
    copy->cls_r = cls_r;
    copy->cls_g = cls_g;
    copy->cls_b = cls_b;
    copy->cls_color = cls_color;
    copy->cls_zbuffer = cls_zbuffer;
    copy->range_near = range_near;
    copy->range_far = range_far;
    copy->zoom = zoom;
    copy->proj_mode = proj_mode;
    copy->fog_mode = fog_mode;
    copy->fog_r = fog_r;
    copy->fog_g = fog_g;
    copy->fog_b = fog_b;
    copy->fog_range_near = fog_range_near;
    copy->fog_range_far = fog_range_far;
    return copy;
}

int TCamera::EntityOrder(int new_order) {
    // The base call applies the new order first. The camera is then removed and reinserted, so
    // camera_list follows that order.
    TEntity::EntityOrder(new_order);
    camera_list.erase(camera_link_);
    camera_link_ = InsertByOrder(camera_list, this);
    return 0;
}

void TCamera::RemoveFromWorld() {
    TEntity::RemoveFromWorld();
    // The saved list position is no longer valid once erased.
    camera_list.erase(camera_link_);
}
