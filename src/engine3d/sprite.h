#pragma once
// TSprite: a mesh of one textured quad (−1..1 in x and y) drawn facing the camera, with its own
// roll, two-axis scale and handle. Before each camera draws, the renderer turns every sprite
// it sees to the camera (UpdateSprites) and the mesh draw uses mat_sp instead of mat.
// Sprites are full-bright (FX 1).
#include <string>

#include "engine3d/mesh.h"

class TSprite : public TMesh {
public:
    float angle = 0;                  // roll of the quad in degrees
    float scale_x = 1, scale_y = 1;   // along the quad's own axes
    float handle_x = 0, handle_y = 0; // point of the quad (in its −1..1 units) at the position
    int view_mode = 1;                // 2 keeps its own orientation; anything else faces the camera

    // A sprite ("Sprite") attached to parent (or a root), in entity_list.
    static TSprite* CreateSprite(TEntity* parent = nullptr);
    // CreateSprite with the file as texture layer 0 (LoadTexture (file, flags)); without the
    // alpha (2) or masked (4) flag it draws additively (blend 3).
    static TSprite* LoadSprite(const std::string& file, int flags = 1, TEntity* parent = nullptr);
    int RotateSprite(float new_angle);
    int ScaleSprite(float x, float y);
    int HandleSprite(float x, float y);
    int SpriteViewMode(int mode);

    // A copy sharing the quad, with the sprite's roll, scale, handle and view mode.
    TSprite* CopyEntity(TEntity* parent = nullptr) override;

    // Sets mat_sp for a camera (with view mode 2 only the scale is applied): the sprite's mat
    // takes the camera's rotation and scale, keeping its own position, then the roll, scale
    // and handle follow.
    void FaceCamera(const TMatrix& camera_mat);

protected:
    TSprite() = default;
};
