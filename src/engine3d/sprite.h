#pragma once
// TSprite: a mesh of one quad, (−1, −1) to (1, 1) in its own plane, drawn full-bright and
// turned to face the camera, with its own roll, two-axis scale and handle (the point of the
// quad, in quad units, that sits at the sprite's position). With view mode 2 the quad keeps
// the sprite's own orientation instead, and only the scale applies.
//
// The draw uses mat_sp, which FaceCamera computes for the camera being rendered just before
// the meshes are drawn (the render pass's UpdateSprites).
#include <memory>
#include <string>

#include "engine3d/mesh.h"

class TSprite : public TMesh {
public:
    float angle = 0;  // roll of the quad, degrees
    float scale_x = 1, scale_y = 1;
    float handle_x = 0, handle_y = 0;
    int view_mode = 1;  // 2: keeps its own orientation; else faces the camera

    // A sprite ("Sprite", full-bright) attached to parent (or a root), in entity_list: one
    // surface with the quad, uv (0, 0) at its top-left corner.
    static TSprite* CreateSprite(TEntity* parent = nullptr);
    // CreateSprite with the file as its texture (layer 0); blended additively unless the
    // flags ask for alpha (2) or masking (4).
    static TSprite* LoadSprite(const std::string& file, int flags = 1, TEntity* parent = nullptr);

    // A copy sharing the quad (the surface list), with the sprite's roll, scale, handle, view
    // mode and brush; its own empty collision tree, no animation, bounds still to compute.
    TSprite* CopyEntity(TEntity* parent = nullptr) override;

    int RotateSprite(float new_angle);
    int ScaleSprite(float x, float y);
    int HandleSprite(float x, float y);
    int SpriteViewMode(int mode);

    // Sets mat_sp for a render through the camera whose global matrix is camera_mat. Facing
    // sprites first take the camera's rotation and scale into mat (keeping their position),
    // then roll, scale and shift by the handle; view mode 2 only scales its own matrix.
    // For a camera that cannot show the sprite (shown false) only mat is turned: mat_sp is
    // not drawn from then.
    void FaceCamera(const TMatrix& camera_mat, bool shown = true);
    // The radius of a sphere around the sprite's position that holds its quad once it faces
    // a camera whose global matrix is camera_mat (bounds from GetBounds).
    float FacingRadius(const TMatrix& camera_mat) const;

protected:
    TSprite() { kind = Kind::Sprite; }
};
