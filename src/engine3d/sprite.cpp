/*
 * Builds and copies sprites and turns their roll, scale, handle and view mode into the matrix
 * mat_sp they are drawn with. The setters only store values; FaceCamera applies them for one
 * camera, and FacingRadius bounds the turned quad for the render pass's view test. FaceCamera
 * rewrites mat's rotation, so it runs for each camera before that camera draws.
 */
#include "engine3d/sprite.h"

#include <algorithm>
#include <cmath>

#include "engine3d/texture.h"

TSprite* TSprite::CreateSprite(TEntity* parent) {
    auto* sprite = new TSprite();
    sprite->class_name = "Sprite";
    sprite->AddToWorld(parent);
    TSurface* quad = sprite->CreateSurface();
    // The two triangles below share the diagonal from vertex 0 to 2 and cover the quad between
    // them; z is 0, so the stored negation changes nothing.
    quad->AddVertex(-1, -1, 0, 0, 1);
    quad->AddVertex(-1, 1, 0, 0, 0);
    quad->AddVertex(1, 1, 0, 1, 0);
    quad->AddVertex(1, -1, 0, 1, 1);
    quad->AddTriangle(0, 1, 2);
    quad->AddTriangle(0, 2, 3);
    // A nonzero FX flag also exempts the sprite from the render pass's frustum cull, which then
    // leans on FacingRadius.
    sprite->EntityFX(1);
    return sprite;
}

TSprite* TSprite::LoadSprite(const std::string& file, int flags, TEntity* parent) {
    TSprite* sprite = CreateSprite(parent);
    sprite->EntityTexture(TTexture::LoadTexture(file, flags), 0, 0);
    // Either flag keeps the texture's own blending; with neither, blend 3 is set.
    if ((flags & (TTexture::kAlpha | TTexture::kMasked)) == 0) {
        sprite->EntityBlend(3);
    }
    return sprite;
}

TSprite* TSprite::CopyEntity(TEntity* parent) {
    auto* copy = new TSprite();
    CopyCommon(*copy, parent);
    copy->auto_fade = auto_fade;
    copy->fade_near = fade_near;
    copy->fade_far = fade_far;
    copy->brush = brush;
    copy->no_surfs = no_surfs;
    copy->surf_list = surf_list;
    // mat_sp is copied too, so the copy draws like the original until its own FaceCamera.
    copy->mat_sp = mat_sp;
    copy->angle = angle;
    copy->scale_x = scale_x;
    copy->scale_y = scale_y;
    copy->handle_x = handle_x;
    copy->handle_y = handle_y;
    copy->view_mode = view_mode;
    return copy;
}

int TSprite::RotateSprite(float new_angle) {
    angle = new_angle;
    return 0;
}

int TSprite::ScaleSprite(float x, float y) {
    scale_x = x;
    scale_y = y;
    return 0;
}

int TSprite::HandleSprite(float x, float y) {
    handle_x = x;
    handle_y = y;
    return 0;
}

int TSprite::SpriteViewMode(int mode) {
    view_mode = mode;
    return 0;
}

void TSprite::FaceCamera(const TMatrix& camera_mat, bool shown) {
    // Exact comparison: only a scale of exactly 1 on both axes skips the Scale call.
    const bool scaled = scale_x != 1.0f || scale_y != 1.0f;
    // In view mode 2, mat is never touched, and a hidden sprite is left as it was.
    if (view_mode == 2) {
        if (!shown) {
            return;
        }
        mat_sp = mat;
        if (scaled) {
            mat_sp.Scale(scale_x, scale_y, 1.0f);
        }
        return;
    }
    // Only the 3×3 rotation and scale part is taken; grid[3], the position, stays the sprite's
    // own.
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            mat.grid[c][r] = camera_mat.grid[c][r];
        }
    }
    if (!shown) {
        return;
    }
    mat_sp = mat;
    if (angle != 0.0f) {
        mat_sp.RotateRoll(angle);
    }
    if (scaled) {
        mat_sp.Scale(scale_x, scale_y, 1.0f);
    }
    if (handle_x != 0.0f || handle_y != 0.0f) {
        // The shift comes after roll and scale, so the handle is in quad units: handle (1, 1) puts
        // corner (1, 1) at the sprite's position.
        mat_sp.Translate(-handle_x, -handle_y, 0.0f);
    }
}

float TSprite::FacingRadius(const TMatrix& camera_mat) const {
    // A corner v of the quad lands at position + M·R·S·(v − handle): R (the roll) keeps
    // lengths, S scales x and y, and M (the camera's or, in view mode 2, the sprite's own
    // rotation and scale) stretches no vector by more than its Frobenius norm.
    const TMatrix& turn = view_mode == 2 ? mat : camera_mat;
    float norm = 0.0f;
    for (int c = 0; c < 3; ++c) {
        for (int r = 0; r < 3; ++r) {
            norm += turn.grid[c][r] * turn.grid[c][r];
        }
    }
    // Example: bounds −1..1, handle 0.5, scale 2 gives x = (1 + 0.5) × 2 = 3.
    const float x = (std::max(std::fabs(min_x), std::fabs(max_x)) + std::fabs(handle_x)) * std::fabs(scale_x);
    const float y = (std::max(std::fabs(min_y), std::fabs(max_y)) + std::fabs(handle_y)) * std::fabs(scale_y);
    // Scale leaves z at factor 1, so z needs neither scale nor handle.
    const float z = std::max(std::fabs(min_z), std::fabs(max_z));
    return std::sqrt(norm) * std::sqrt(x * x + y * y + z * z);
}
