#pragma once
// TCamera: the entity through which the world is rendered. It owns a viewport on the window,
// its clear rules, its projection (perspective or orthographic, with a zoom and a depth
// range), linear fog, the matrices saved at its last Update for projecting points, and the six
// frustum planes that decide which meshes it can see.
//
// Everything is computed on the CPU: Update fills proj_mat, mod_mat, viewport and frustum (the
// renderer hands the matrices to OpenGL as they are), so projection, unprojection and the
// frustum test work without a GL context.
#include <list>

#include "engine3d/entity.h"

class TCamera : public TEntity {
public:
    int vx = 0, vy = 0;  // viewport corner in OpenGL window coordinates (from the bottom-left)
    int vwidth = 0, vheight = 0;
    float cls_r = 0, cls_g = 0, cls_b = 0;  // clear colour, 0..1
    int cls_color = 1;    // clear the colour buffer before rendering
    int cls_zbuffer = 1;  // clear the depth buffer before rendering
    float range_near = 1, range_far = 1000;
    float zoom = 1;
    int proj_mode = 1;  // 1 perspective, 2 orthographic, anything else identity
    int fog_mode = 0;   // linear fog when positive
    float fog_r = 0, fog_g = 0, fog_b = 0;  // 0..1
    float fog_range_near = 1, fog_range_far = 1000;
    // Saved at the last Update (zeros before): modelview and projection (column-major, as
    // OpenGL loads them), the viewport (x, y, width, height) and the frustum planes
    // (a, b, c, d) in the order right, left, bottom, top, far, near, in internal world space.
    double mod_mat[16] = {};
    double proj_mat[16] = {};
    int viewport[4] = {};
    float frustum[6][4] = {};

    // Every camera, ordered as entity_list: the render order.
    static inline std::list<TCamera*> camera_list;
    // Results of the last CameraProject, whatever camera made it.
    static inline float projected_x = 0, projected_y = 0, projected_z = 0;

    // A new camera covering the whole graphics area (TGlobal width × height).
    static TCamera* CreateCamera(TEntity* parent = nullptr);

    // x, y from the window's top-left corner.
    int CameraViewport(int x, int y, int width, int height);
    int CameraClsColor(float red, float green, float blue);  // 0..255
    int CameraClsMode(int clear_color, int clear_zbuffer);
    int CameraRange(float near, float far);
    int CameraZoom(float new_zoom);
    int CameraProjMode(int mode);
    int CameraFogMode(int mode);
    int CameraFogColor(float red, float green, float blue);  // 0..255
    int CameraFogRange(float near, float far);

    // Projects a world point with the matrices of the last Update; the result (viewport
    // pixels from the top-left, y downwards, and depth 0..1) is read with ProjectedX/Y/Z. A
    // point that cannot be projected (zero matrices before a first Update) gives window
    // coordinates 0.
    int CameraProject(float x, float y, float z);
    static float ProjectedX() { return projected_x; }
    static float ProjectedY() { return projected_y; }
    static float ProjectedZ() { return projected_z; }
    // The world point (user-facing coordinates) at window coordinates (wx, wy from the
    // bottom-left, depth wz 0 at the near plane .. 1 at the far plane), through the matrices
    // of the last Update. Returns 0 when they cannot be inverted (before a first Update).
    int CameraUnproject(float wx, float wy, float wz, float& x, float& y, float& z) const;

    // Brings the entity's bounds up to date, then EntityInFrustum.
    float EntityInView(TEntity* ent);
    // Recomputes frustum from proj_mat and mod_mat.
    int ExtractFrustum();
    // 0 when the entity's bounding sphere lies outside a plane of the last Update's frustum,
    // else its distance past the near plane plus its radius.
    float EntityInFrustum(const TEntity* ent) const;
    // Perspective by vertical field of view, with sub-pixel (pdx, pdy) and eye (edx, edy)
    // offsets toward a focus distance; fills proj_mat via accFrustum.
    int accPerspective(float fovy, float aspect, float near, float far, float pdx, float pdy, float edx, float edy,
                       float focus);
    // The projection of the given volume by proj_mode, shifted by the jitter offsets.
    int accFrustum(float left, float right, float bottom, float top, float near, float far, float pdx, float pdy,
                   float edx, float edy, float focus);

    // Prepares a render through this camera: viewport, projection (with the current
    // anti-aliasing jitter), view matrix, saved matrices and frustum planes.
    int Update() override;
    TCamera* CopyEntity(TEntity* parent = nullptr) override;
    int EntityOrder(int new_order) override;

protected:
    TCamera() = default;
    void RemoveFromWorld() override;

private:
    std::list<TCamera*>::iterator camera_link_;
};
