#pragma once
// The plain-OpenGL bound for bench_render's scene: the same cubes and sprites, already carried
// into world space on the CPU, in two buffer objects, drawn with two calls per frame under the
// same cameras, light, textures and blending. What the engine spends beyond this is its own
// per-frame work (culling, sorting, state, staging).
#include <GL/glew.h>

#include <cmath>
#include <vector>

#include "engine3d/camera.h"
#include "engine3d/mesh.h"
#include "engine3d/sprite.h"
#include "engine3d/surface.h"
#include "engine3d/texture.h"

namespace bench {

class PlainGlScene {
public:
    // Takes the shown meshes of the engine's world as they were last rendered (sprites facing
    // the last camera) and the first two cameras. Call after one RenderWorld.
    void capture() {
        std::vector<GLfloat> cubes, sprites;
        for (TEntity* ent : TEntity::entity_list) {
            auto* mesh = dynamic_cast<TMesh*>(ent);
            if (mesh == nullptr || mesh->Hidden() != 0) continue;
            auto* sprite = dynamic_cast<TSprite*>(mesh);
            const TMatrix& m = sprite != nullptr ? mesh->mat_sp : mesh->mat;
            const TBrush& eb = mesh->brush;
            for (const auto& surf : *mesh->surf_list) {
                // As the engine draws it: the entity brush's texture before the surface's
                // (the cubes are painted on their surfaces), and the two colours multiplied.
                const TBrush& sb = surf->brush;
                const auto& tex = eb.tex[0] ? eb.tex[0] : sb.tex[0];
                GLuint& kept = sprite != nullptr ? sprite_tex_ : cube_tex_;
                if (tex && kept == 0) kept = tex->FrameName(0);
                const GLfloat colour[4] = {eb.red * sb.red, eb.green * sb.green, eb.blue * sb.blue, eb.alpha * sb.alpha};
                for (int i = 0; i < surf->no_tris * 3; ++i) {
                    const int v = surf->tris[static_cast<std::size_t>(i)];
                    appendVertex(sprite != nullptr ? sprites : cubes, m, *surf, v, colour);
                }
            }
        }
        cube_count_ = static_cast<GLsizei>(cubes.size() / kFloats);
        sprite_count_ = static_cast<GLsizei>(sprites.size() / kFloats);
        glGenBuffers(2, buffers_);
        upload(buffers_[0], cubes);
        upload(buffers_[1], sprites);
        for (TCamera* cam : TCamera::camera_list) cameras_.emplace_back(*cam);
    }

    // One frame: the background camera's cubes, then the play camera's sprites.
    void draw() const {
        if (cameras_.size() < 2) return;
        const Camera& back = cameras_[0];
        const Camera& play = cameras_[1];
        glViewport(back.viewport[0], back.viewport[1], back.viewport[2], back.viewport[3]);
        glDepthMask(GL_TRUE);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        loadCamera(back);
        const GLfloat direction[4] = {0.3f, 0.5f, -0.8f, 0.0f};
        glLightfv(GL_LIGHT0, GL_POSITION, direction);
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glDisable(GL_BLEND);
        glEnable(GL_COLOR_MATERIAL);
        glColorMaterial(GL_FRONT, GL_AMBIENT_AND_DIFFUSE);
        drawArrays(buffers_[0], cube_tex_, cube_count_);

        glClear(GL_DEPTH_BUFFER_BIT);
        loadCamera(play);
        glDisable(GL_LIGHTING);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        glDepthMask(GL_FALSE);
        drawArrays(buffers_[1], sprite_tex_, sprite_count_);
        glDepthMask(GL_TRUE);
    }

    // Both kinds of mesh carry a texture in this scene; a reference without one would shade
    // cheaper pixels than the engine and make the ratio look better than it is.
    bool texturesFound() const { return cube_tex_ != 0 && sprite_tex_ != 0; }

    void release() {
        glDeleteBuffers(2, buffers_);
        cameras_.clear();
    }

private:
    static constexpr std::size_t kFloats = 12;  // position, normal, colour (rgba), uv

    struct Camera {
        explicit Camera(const TCamera& cam) {
            for (int i = 0; i < 16; ++i) {
                projection[i] = cam.proj_mat[i];
                view[i] = cam.mod_mat[i];
            }
            viewport[0] = cam.vx;
            viewport[1] = cam.vy;
            viewport[2] = cam.vwidth;
            viewport[3] = cam.vheight;
        }
        GLdouble projection[16], view[16];
        GLint viewport[4];
    };

    static void appendVertex(std::vector<GLfloat>& out, const TMatrix& m, const TSurface& surf, int v,
                             const GLfloat colour[4]) {
        const auto i = static_cast<std::size_t>(v);
        const float x = surf.vert_coords[3 * i], y = surf.vert_coords[3 * i + 1], z = surf.vert_coords[3 * i + 2];
        const float nx = surf.vert_norm[3 * i], ny = surf.vert_norm[3 * i + 1], nz = surf.vert_norm[3 * i + 2];
        const auto& g = m.grid;
        GLfloat n[3];
        for (int r = 0; r < 3; ++r) {
            out.push_back(g[0][r] * x + g[1][r] * y + g[2][r] * z + g[3][r]);
            n[r] = g[0][r] * nx + g[1][r] * ny + g[2][r] * nz;
        }
        const float length = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
        for (float c : n) out.push_back(length > 0 ? c / length : c);
        out.insert(out.end(), colour, colour + 4);
        out.push_back(surf.vert_tex_coords0[2 * i]);
        out.push_back(surf.vert_tex_coords0[2 * i + 1]);
    }

    static void upload(GLuint buffer, const std::vector<GLfloat>& data) {
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(GLfloat)), data.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
    }

    static void loadCamera(const Camera& cam) {
        glMatrixMode(GL_PROJECTION);
        glLoadMatrixd(cam.projection);
        glMatrixMode(GL_MODELVIEW);
        glLoadMatrixd(cam.view);
    }

    static void drawArrays(GLuint buffer, GLuint texture, GLsizei count) {
        constexpr GLsizei stride = kFloats * sizeof(GLfloat);
        auto at = [](std::size_t floats) { return reinterpret_cast<const GLvoid*>(floats * sizeof(GLfloat)); };
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
        glBindBuffer(GL_ARRAY_BUFFER, buffer);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
        glVertexPointer(3, GL_FLOAT, stride, at(0));
        glNormalPointer(GL_FLOAT, stride, at(3));
        glColorPointer(4, GL_FLOAT, stride, at(6));
        glTexCoordPointer(2, GL_FLOAT, stride, at(10));
        glDrawArrays(GL_TRIANGLES, 0, count);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }

    GLuint buffers_[2] = {};
    GLsizei cube_count_ = 0, sprite_count_ = 0;
    GLuint cube_tex_ = 0, sprite_tex_ = 0;
    std::vector<Camera> cameras_;
};

}  // namespace bench
