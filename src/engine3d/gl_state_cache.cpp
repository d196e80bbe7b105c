/*
 * Keeps a shadow copy of the fixed-function GL state and offers two matrix helpers. Each setter
 * compares the wanted value with its shadow and returns on a match; otherwise it records the
 * value, runs changing() so the hook can draw queued work under the old state, and then makes the
 * GL call. Per-unit state is indexed by unit_ or client_unit_, which activeUnit sets. While those
 * are unknown after invalidate(), the unit setters skip the shadow and always reach GL.
 * invalidate() resets every shadow to unknown, so the next setter of each kind reaches GL.
 */
#include "engine3d/gl_state_cache.h"

#include <algorithm>

namespace engine3d::gl {

namespace {

// The position of a cap here is its slot in caps_, whose eight entries match these eight caps. A
// cap not listed is passed through to GL on every call.
constexpr GLenum kCaps[] = {GL_BLEND,         GL_DEPTH_TEST, GL_ALPHA_TEST, GL_COLOR_MATERIAL,
                            GL_FOG,           GL_CULL_FACE,  GL_LIGHTING,   GL_NORMALIZE};
// The position of a cap here is its slot in Unit::caps, which has five entries, one per cap.
constexpr GLenum kUnitCaps[] = {GL_TEXTURE_2D, GL_TEXTURE_CUBE_MAP, GL_TEXTURE_GEN_S, GL_TEXTURE_GEN_T,
                                GL_TEXTURE_GEN_R};

}  // namespace

// a[r + 4k] is row r, column k, so column c of out is a applied to column c of b. With a as the
// identity, out[4c+r] is b[4c+r].
void multiply(const GLfloat* a, const GLfloat* b, GLfloat* out) {
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            out[4 * c + r] = a[r] * b[4 * c] + a[4 + r] * b[4 * c + 1] + a[8 + r] * b[4 * c + 2] + a[12 + r] * b[4 * c + 3];
        }
    }
}

// Each point gets one bit per clip plane it lies beyond. shared starts with all six bits and is
// ANDed with each code, so it keeps only the planes that every point is beyond. The loop stops
// once no such plane is left.
bool outsideClipVolume(const GLfloat* m, const GLfloat* points, int count) {
    unsigned shared = 63;
    for (int i = 0; i < count && shared != 0; ++i) {
        const GLfloat x = points[3 * i];
        const GLfloat y = points[3 * i + 1];
        const GLfloat z = points[3 * i + 2];
        const GLfloat cx = m[0] * x + m[4] * y + m[8] * z + m[12];
        const GLfloat cy = m[1] * x + m[5] * y + m[9] * z + m[13];
        const GLfloat cz = m[2] * x + m[6] * y + m[10] * z + m[14];
        const GLfloat cw = m[3] * x + m[7] * y + m[11] * z + m[15];
        // For example, codes 1|4 and 1 leave shared at 1: both points lie beyond x > w.
        const unsigned code = (cx > cw ? 1u : 0u) | (cx < -cw ? 2u : 0u) | (cy > cw ? 4u : 0u) |
                              (cy < -cw ? 8u : 0u) | (cz > cw ? 16u : 0u) | (cz < -cw ? 32u : 0u);
        shared &= code;
    }
    // With no points, shared stays 63, so count > 0 is needed to return false.
    return count > 0 && shared != 0;
}

// in_hook_ keeps calls that the hook makes back into the cache from running the hook again.
void StateCache::changing() {
    if (hook_ == nullptr || in_hook_) return;
    in_hook_ = true;
    hook_(hook_context_);
    in_hook_ = false;
}

void StateCache::invalidate() {
    caps_.fill(kUnknown);
    depth_mask_ = kUnknown;
    blend_src_ = blend_dst_ = 0;
    shade_ = 0;
    ambient_known_ = false;
    colour_known_ = false;
    specular_known_ = false;
    for (Unit& u : units_) {
        u = Unit{};
        u.caps.fill(kUnknown);
    }
    unit_ = kUnknown;
    client_unit_ = kUnknown;
    array_buffer_ = kUnknown;
    element_buffer_ = kUnknown;
    // Source{} has buffer -1, which no GLuint equals, so the next call to each pointer setter
    // reaches GL.
    vertex_ = normal_ = colour_ = Source{};
    modelview_identity_ = kUnknown;
}

int StateCache::capIndex(GLenum cap) {
    const auto* it = std::find(std::begin(kCaps), std::end(kCaps), cap);
    return it == std::end(kCaps) ? -1 : static_cast<int>(it - std::begin(kCaps));
}

int StateCache::unitCapIndex(GLenum cap) {
    const auto* it = std::find(std::begin(kUnitCaps), std::end(kUnitCaps), cap);
    return it == std::end(kUnitCaps) ? -1 : static_cast<int>(it - std::begin(kUnitCaps));
}

// An unlisted cap gives i of -1 and is not shadowed, so it always runs the hook and reaches GL.
void StateCache::enable(GLenum cap, bool on) {
    const int i = capIndex(cap);
    const int want = on ? 1 : 0;
    if (i >= 0) {
        if (caps_[static_cast<std::size_t>(i)] == want) return;
        caps_[static_cast<std::size_t>(i)] = want;
    }
    changing();
    if (on) {
        glEnable(cap);
    } else {
        glDisable(cap);
    }
}

void StateCache::depthMask(bool on) {
    const int want = on ? 1 : 0;
    if (depth_mask_ == want) return;
    depth_mask_ = want;
    changing();
    glDepthMask(on ? GL_TRUE : GL_FALSE);
}

void StateCache::blendFunc(GLenum src, GLenum dst) {
    if (blend_src_ == src && blend_dst_ == dst) return;
    blend_src_ = src;
    blend_dst_ = dst;
    changing();
    glBlendFunc(src, dst);
}

void StateCache::shadeModel(GLenum mode) {
    if (shade_ == mode) return;
    shade_ = mode;
    changing();
    glShadeModel(mode);
}

void StateCache::lightModelAmbient(const GLfloat rgba[4]) {
    if (ambient_known_ && std::equal(rgba, rgba + 4, ambient_.begin())) return;
    std::copy(rgba, rgba + 4, ambient_.begin());
    ambient_known_ = true;
    changing();
    glLightModelfv(GL_LIGHT_MODEL_AMBIENT, rgba);
}

// The colour and the specular are compared separately. specular() checks its own shadow, so a
// change to the colour alone sends only glMaterialfv for the colour.
void StateCache::material(const GLfloat rgba[4], GLfloat specular_value, GLfloat shininess) {
    const bool colour_same = colour_known_ && std::equal(rgba, rgba + 4, material_colour_.begin());
    if (colour_same && specular_known_ && specular_ == specular_value && shininess_ == shininess) return;
    if (!colour_same) {
        changing();
        std::copy(rgba, rgba + 4, material_colour_.begin());
        colour_known_ = true;
        glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, rgba);
    }
    specular(specular_value, shininess);
}

// Both units must already match before the call is skipped. Otherwise both are set, because each
// GL call selects only one of them.
void StateCache::activeUnit(int unit) {
    if (unit_ == unit && client_unit_ == unit) return;
    changing();
    // The hook may have selected another unit: set both whatever they were.
    unit_ = unit;
    client_unit_ = unit;
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glClientActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
}

// The specular colour is sent whenever either value differs. The shininess is sent only when it
// differs or was unknown.
void StateCache::specular(GLfloat specular_value, GLfloat shininess) {
    if (specular_known_ && specular_ == specular_value && shininess_ == shininess) return;
    changing();
    const bool shininess_same = specular_known_ && shininess_ == shininess;
    specular_ = specular_value;
    shininess_ = shininess;
    specular_known_ = true;
    const GLfloat s[4] = {specular_value, specular_value, specular_value, specular_value};
    glMaterialfv(GL_FRONT, GL_SPECULAR, s);
    if (!shininess_same) glMaterialf(GL_FRONT, GL_SHININESS, shininess);
}

// While unit_ is unknown, there is no slot in which to record the state, so the enable reaches GL
// every time.
void StateCache::enableUnit(GLenum cap, bool on) {
    const int i = unitCapIndex(cap);
    const int want = on ? 1 : 0;
    if (i >= 0 && unit_ >= 0) {
        int& known = units_[static_cast<std::size_t>(unit_)].caps[static_cast<std::size_t>(i)];
        if (known == want) return;
        known = want;
    }
    changing();
    if (on) {
        glEnable(cap);
    } else {
        glDisable(cap);
    }
}

// Each unit shadows one target with its name. Binding a different target on the same unit
// therefore always reaches GL, even if that target already held the name.
void StateCache::bindTexture(GLenum target, GLuint name) {
    if (unit_ >= 0) {
        Unit& u = units_[static_cast<std::size_t>(unit_)];
        if (u.texture_known && u.target == target && u.texture == name) return;
        u.texture_known = true;
        u.target = target;
        u.texture = name;
    }
    changing();
    glBindTexture(target, name);
}

void StateCache::texEnvMode(GLint mode) {
    if (unit_ >= 0) {
        GLint& known = units_[static_cast<std::size_t>(unit_)].env;
        if (known == mode) return;
        known = mode;
    }
    changing();
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, mode);
}

void StateCache::identityTextureMatrix() {
    if (unit_ >= 0) {
        int& known = units_[static_cast<std::size_t>(unit_)].identity;
        if (known == 1) return;
        known = 1;
    }
    changing();
    glMatrixMode(GL_TEXTURE);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
}

// Marks the active unit's matrix as not the identity, so the next identityTextureMatrix reloads
// it.
void StateCache::textureMatrixChanged() {
    if (unit_ >= 0) units_[static_cast<std::size_t>(unit_)].identity = 0;
}

// The texture coordinate array is client state of the client-active unit, so it is shadowed under
// client_unit_ rather than unit_.
void StateCache::texCoordArray(bool on) {
    const int want = on ? 1 : 0;
    if (client_unit_ >= 0) {
        int& known = units_[static_cast<std::size_t>(client_unit_)].coord_array;
        if (known == want) return;
        known = want;
    }
    changing();
    if (on) {
        glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    } else {
        glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    }
}

// array_buffer_ is a long long, so kUnknown (-1) never equals a real name and the first bind after
// invalidate always happens.
void StateCache::bindArrayBuffer(GLuint name) {
    if (array_buffer_ == static_cast<long long>(name)) return;
    changing();
    array_buffer_ = name;
    glBindBuffer(GL_ARRAY_BUFFER, name);
}

void StateCache::bindElementBuffer(GLuint name) {
    if (element_buffer_ == static_cast<long long>(name)) return;
    changing();
    element_buffer_ = name;
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, name);
}

}  // namespace engine3d::gl

namespace engine3d::gl {

// The buffer is bound before glVertexPointer because GL takes the current GL_ARRAY_BUFFER binding
// with the pointer. With buffer 0, data is a client address; otherwise it is an offset into the
// buffer.
void StateCache::vertexPointer(GLuint buffer, const void* data, GLsizei stride) {
    if (vertex_.same(buffer, data, stride)) return;
    changing();
    vertex_ = {buffer, data, stride};
    bindArrayBuffer(buffer);
    glVertexPointer(3, GL_FLOAT, stride, data);
}

void StateCache::normalPointer(GLuint buffer, const void* data, GLsizei stride) {
    if (normal_.same(buffer, data, stride)) return;
    changing();
    normal_ = {buffer, data, stride};
    bindArrayBuffer(buffer);
    glNormalPointer(GL_FLOAT, stride, data);
}

void StateCache::colorPointer(GLuint buffer, const void* data, GLsizei stride) {
    if (colour_.same(buffer, data, stride)) return;
    changing();
    colour_ = {buffer, data, stride};
    bindArrayBuffer(buffer);
    glColorPointer(4, GL_FLOAT, stride, data);
}

// The source is recorded per client-active unit, because each unit keeps its own texture
// coordinate pointer.
void StateCache::texCoordPointer(GLuint buffer, const void* data, GLsizei stride) {
    if (client_unit_ >= 0) {
        Source& known = units_[static_cast<std::size_t>(client_unit_)].coords;
        if (known.same(buffer, data, stride)) return;
        known = {buffer, data, stride};
    }
    changing();
    bindArrayBuffer(buffer);
    glTexCoordPointer(2, GL_FLOAT, stride, data);
}

// Leaves the matrix mode at GL_MODELVIEW, which identityTextureMatrix also restores.
void StateCache::identityModelview() {
    if (modelview_identity_ == 1) return;
    changing();
    modelview_identity_ = 1;
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

}  // namespace engine3d::gl
