#pragma once
// A shadow of the OpenGL state that the mesh draw changes per surface, so that a state
// already in force is not set again. Software OpenGL re-validates its pipeline after every
// change, which costs more than the draw of a small mesh; most neighbouring surfaces share
// their material, blend and textures.
//
// The cache only knows what went through it: invalidate() forgets everything, and must run
// whenever other code may have touched GL (the renderer calls it at the start of every
// camera). Only ever used with a current GL context.
//
// A change hook runs just before the cache issues any GL call, so that work queued under the
// state in force (a batch of vertices) is drawn before that state changes.
#include <GL/glew.h>

#include <array>
#include <cstddef>

namespace engine3d::gl {

// out = a × b for column-major 4 × 4 matrices.
void multiply(const GLfloat* a, const GLfloat* b, GLfloat* out);
// True when every one of count points (x, y, z, three floats each), carried into clip space by
// clip, lies outside the same plane of the view volume: nothing drawn from them can show.
bool outsideClipVolume(const GLfloat* clip, const GLfloat* points, int count);

class StateCache {
public:
    static constexpr int kUnits = 8;

    void invalidate();
    // Runs before every GL call the cache makes (not while the hook itself runs).
    void setChangeHook(void (*hook)(void*), void* context) {
        hook_ = hook;
        hook_context_ = context;
    }
    // Runs the hook now: callers that change GL state themselves call it first.
    void changing();

    // Server capabilities: only those listed in capIndex are cached.
    void enable(GLenum cap, bool on);
    void depthMask(bool on);
    void blendFunc(GLenum src, GLenum dst);
    void shadeModel(GLenum mode);
    void lightModelAmbient(const GLfloat rgba[4]);
    // Front material: ambient and diffuse colour, specular s and shininess.
    void material(const GLfloat rgba[4], GLfloat specular, GLfloat shininess);
    // The material was changed behind the cache (colour material tracks vertex colours).
    void forgetMaterial() { colour_known_ = false; }
    // Front specular (s, s, s, s) and shininess alone, for colours that come per vertex.
    void specular(GLfloat specular, GLfloat shininess);

    // Texture units: the active and client-active unit, and per unit the 2D and cube-map
    // enables, texture generation, the bound texture, the environment mode and whether the
    // texture matrix is the identity.
    void activeUnit(int unit);
    void enableUnit(GLenum cap, bool on);  // GL_TEXTURE_2D, GL_TEXTURE_CUBE_MAP, GL_TEXTURE_GEN_S/T/R
    void bindTexture(GLenum target, GLuint name);
    void texEnvMode(GLint mode);
    // Loads the identity into the texture matrix of the active unit when it is not one.
    void identityTextureMatrix();
    // The active unit's texture matrix was changed to something other than the identity.
    void textureMatrixChanged();
    void texCoordArray(bool on);

    // Buffer bindings for the vertex arrays.
    void bindArrayBuffer(GLuint name);
    void bindElementBuffer(GLuint name);
    // The buffer bindings were changed behind the cache.
    void forgetBuffers() {
        array_buffer_ = kUnknown;
        element_buffer_ = kUnknown;
    }
    // Array sources: an offset into buffer (nonzero) or client memory (buffer 0). A source
    // already set is not set again; the texture coordinates are those of the client-active
    // unit.
    // stride 0: tightly packed.
    void vertexPointer(GLuint buffer, const void* data, GLsizei stride = 0);
    void normalPointer(GLuint buffer, const void* data, GLsizei stride = 0);
    void colorPointer(GLuint buffer, const void* data, GLsizei stride = 0);
    void texCoordPointer(GLuint buffer, const void* data, GLsizei stride = 0);
    // The modelview matrix: identity, or a matrix the caller loads (forgets the identity).
    void identityModelview();
    void modelviewChanged() { modelview_identity_ = kUnknown; }

    int unit() const { return unit_; }
    int clientUnit() const { return client_unit_; }

private:
    enum : int { kUnknown = -1 };
    static int capIndex(GLenum cap);
    static int unitCapIndex(GLenum cap);

    void (*hook_)(void*) = nullptr;
    void* hook_context_ = nullptr;
    bool in_hook_ = false;

    std::array<int, 8> caps_{};
    int depth_mask_ = kUnknown;
    GLenum blend_src_ = 0, blend_dst_ = 0;
    GLenum shade_ = 0;
    std::array<GLfloat, 4> ambient_{};
    bool ambient_known_ = false;
    std::array<GLfloat, 4> material_colour_{};
    bool colour_known_ = false;
    GLfloat specular_ = 0, shininess_ = 0;
    bool specular_known_ = false;

    struct Source {
        long long buffer = kUnknown;
        const void* data = nullptr;
        GLsizei stride = 0;
        bool same(GLuint b, const void* d, GLsizei s) const {
            return buffer == static_cast<long long>(b) && data == d && stride == s;
        }
    };
    Source vertex_, normal_, colour_;
    int modelview_identity_ = kUnknown;

    struct Unit {
        std::array<int, 5> caps{};
        Source coords;
        GLenum target = 0;
        GLuint texture = 0;
        bool texture_known = false;
        GLint env = kUnknown;
        int identity = kUnknown;
        int coord_array = kUnknown;
    };
    std::array<Unit, kUnits> units_{};
    int unit_ = kUnknown;
    int client_unit_ = kUnknown;
    long long array_buffer_ = kUnknown;
    long long element_buffer_ = kUnknown;
};

}  // namespace engine3d::gl
