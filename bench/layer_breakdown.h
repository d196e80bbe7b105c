#pragma once
// The frame benchmark's per-layer breakdown: while switched on, every draw call of the frame
// (the scene's batches and buffer-object surfaces, the passes' quad batches and lines, the 2D
// overlay) is counted on its own, with glFinish before and after it for its time and a fragment
// query around it for the fragments it shades. Draws are grouped by what they draw with: the
// frame section, the call, the blending and depth test, the texture (by file name when the scene
// engine loaded it) and, for a buffer-object surface, its mesh. Nothing of the game changes: the
// GL entry points the game calls are wrapped here, in the benchmark program alone, and pass
// straight through while the breakdown is off.
//
// The wrappers also count every draw call of the game (glBegin included), on or off, for the
// benchmark's draw calls a frame.
//
// Only bench/stage_frames.cpp includes this header: it defines the wrapped GL functions.
#include <GL/glew.h>
#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine3d/entity.h"
#include "engine3d/mesh.h"
#include "engine3d/surface.h"
#include "engine3d/texture.h"

namespace layers {

struct Layer {
    std::uint64_t fragments = 0;
    double seconds = 0;
    int calls = 0;
    int first = 0;  // the draw call of the frame that first drew it
    std::uint64_t changed = 0;  // pixels each draw changed, summed (when pixels are compared)
};

struct State {
    bool on = false;
    // Draw calls the game made since the last takeDrawCalls, counted whether or not the
    // breakdown is on (a split batch of quads counts once, as the game made it).
    std::uint64_t drawCalls = 0;
    const char* section = "3d";
    int cameras = 0;  // cameras of the scene so far (each clears at least the depth)
    std::map<std::string, Layer> layers;
    std::unordered_map<unsigned, std::string> textureFiles;  // GL texture name -> file
    std::unordered_map<unsigned, std::string> bufferMeshes;  // element buffer -> mesh
    // The draw being counted.
    GLuint query = 0;
    int draws = 0;
    // Whether each draw's pixels are compared with the back buffer before it.
    bool comparePixels = false;
    std::vector<unsigned char> before, after;
    std::string label;
    std::chrono::steady_clock::time_point start;
};

inline State& state() {
    static State s;
    return s;
}

template <typename F>
F realGl(const char* name) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, name));
}

inline std::string baseName(const std::string& path) {
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

inline std::string textureLabel() {
    State& s = state();
    GLint unit = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE, &unit);
    glActiveTexture(GL_TEXTURE0);
    GLint name = 0;
    std::string kind;
    if (glIsEnabled(GL_TEXTURE_CUBE_MAP) != 0) {
        glGetIntegerv(GL_TEXTURE_BINDING_CUBE_MAP, &name);
        kind = "cube ";
    } else if (glIsEnabled(GL_TEXTURE_2D) != 0) {
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &name);
    }
    glActiveTexture(static_cast<GLenum>(unit));
    if (name == 0) return "untextured";
    const auto file = s.textureFiles.find(static_cast<unsigned>(name));
    return kind + (file != s.textureFiles.end() ? file->second : "gl texture " + std::to_string(name));
}

inline std::string blendLabel() {
    const std::string cull = glIsEnabled(GL_CULL_FACE) != 0 ? "" : " both sides";
    if (glIsEnabled(GL_BLEND) == 0) return "opaque" + cull;
    GLint src = 0, dst = 0;
    glGetIntegerv(GL_BLEND_SRC, &src);
    glGetIntegerv(GL_BLEND_DST, &dst);
    if (dst == GL_ONE) return "additive" + cull;
    if (src == GL_SRC_ALPHA && dst == GL_ONE_MINUS_SRC_ALPHA) return "alpha" + cull;
    if (src == GL_DST_COLOR || src == GL_ZERO) return "multiply" + cull;
    return "blend " + std::to_string(src) + "/" + std::to_string(dst) + cull;
}

// The window's back buffer (the benchmark's 800 x 600) as RGBA.
inline void readBack(std::vector<unsigned char>& rgba) {
    rgba.resize(static_cast<std::size_t>(800) * 600 * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadBuffer(GL_BACK);
    glReadPixels(0, 0, 800, 600, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
}

// Starts counting one draw call, labelled by what it draws with.
inline void begin(const char* call, const std::string& extra = {}) {
    State& s = state();
    const std::string section =
        std::string(s.section) + (s.section == std::string("3d") ? " cam" + std::to_string(s.cameras) : "");
    std::string label = section + " " + call + " " + blendLabel() +
                        (glIsEnabled(GL_DEPTH_TEST) != 0 ? "" : " nodepth") + " | " + textureLabel();
    if (!extra.empty()) label += " | " + extra;
    s.label = std::move(label);
    glFinish();
    if (s.comparePixels) readBack(s.before);
    if (s.query == 0) glGenQueries(1, &s.query);
    glBeginQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB, s.query);
    s.start = std::chrono::steady_clock::now();
}

inline void end() {
    State& s = state();
    glFinish();
    const auto now = std::chrono::steady_clock::now();
    glEndQuery(GL_FRAGMENT_SHADER_INVOCATIONS_ARB);
    GLuint64 fragments = 0;
    glGetQueryObjectui64v(s.query, GL_QUERY_RESULT, &fragments);
    Layer& layer = s.layers[s.label];
    if (layer.calls == 0) layer.first = s.draws;
    ++s.draws;
    layer.fragments += fragments;
    layer.seconds += std::chrono::duration<double>(now - s.start).count();
    ++layer.calls;
    if (s.comparePixels) {
        readBack(s.after);
        for (std::size_t i = 0; i < s.before.size(); i += 4)
            if (s.before[i] != s.after[i] || s.before[i + 1] != s.after[i + 1] || s.before[i + 2] != s.after[i + 2])
                ++layer.changed;
    }
}

inline std::string meshLabel(const TMesh& mesh) {
    std::string label = mesh.name.empty() ? "mesh" : "mesh '" + mesh.name + "'";
    if (mesh.parent != nullptr && !mesh.parent->name.empty()) label += " in '" + mesh.parent->name + "'";
    int tris = 0;
    for (const auto& surf : *mesh.surf_list) tris += surf->no_tris;
    return label + " " + std::to_string(tris) + " tris";
}

// The names the labels use: texture files and the meshes of buffer objects, as they stand.
inline void learnNames() {
    State& s = state();
    s.textureFiles.clear();
    for (const auto& tex : TTexture::texture_list)
        for (unsigned name : tex->gltex)
            if (name != 0)
                s.textureFiles[name] = baseName(tex->file) + " " + std::to_string(tex->width) + "x" +
                                       std::to_string(tex->height) + (tex->no_mipmaps > 0 ? "" : " no mips");
    s.bufferMeshes.clear();
    for (TEntity* entity : TEntity::entity_list) {
        if (entity->kind != TEntity::Kind::Mesh) continue;
        const auto& mesh = static_cast<const TMesh&>(*entity);
        for (const auto& surf : *mesh.surf_list)
            for (unsigned name : surf->vbo_id)
                if (name != 0) s.bufferMeshes[name] = meshLabel(mesh);
    }
}

inline void setSection(const char* section) { state().section = section; }

// The draw calls counted since the last call, and starts counting again.
inline std::uint64_t takeDrawCalls() {
    const std::uint64_t calls = state().drawCalls;
    state().drawCalls = 0;
    return calls;
}

// Counts the draws from here until `stop`.
inline void start(bool comparePixels) {
    State& s = state();
    s.comparePixels = comparePixels;
    s.layers.clear();
    s.section = "3d";
    s.cameras = 0;
    s.draws = 0;
    learnNames();
    s.on = true;
}
inline void stop() { state().on = false; }

// The ten layers that shaded most, as a table below the stage's name.
inline void print(const std::string& stage) {
    if (std::getenv("BLORPTIDE_BENCH_LAYERS_ALL") != nullptr) {
        for (const auto& [label, layer] : state().layers)
            std::printf("  all %s %d %llu %.3f %d %llu %s\n", stage.c_str(), layer.first,
                        static_cast<unsigned long long>(layer.fragments), layer.seconds * 1000, layer.calls,
                        static_cast<unsigned long long>(layer.changed), label.c_str());
    }
    const State& s = state();
    std::vector<std::pair<std::string, Layer>> sorted(s.layers.begin(), s.layers.end());
    std::sort(sorted.begin(), sorted.end(),
              [](const auto& a, const auto& b) { return a.second.fragments > b.second.fragments; });
    std::uint64_t fragments = 0;
    double seconds = 0;
    for (const auto& [label, layer] : sorted) {
        fragments += layer.fragments;
        seconds += layer.seconds;
    }
    std::printf("\n%s: %zu layers, %llu fragments, %.1f ms in draws (each timed alone)\n", stage.c_str(),
                sorted.size(), static_cast<unsigned long long>(fragments), seconds * 1000);
    std::printf("  %10s %6s %8s %6s %5s %9s  %s\n", "fragments", "frag%", "ms", "time%", "calls",
                s.comparePixels ? "changed" : "", "layer");
    for (std::size_t i = 0; i < sorted.size() && i < 10; ++i) {
        const Layer& layer = sorted[i].second;
        const std::string changed = s.comparePixels ? std::to_string(layer.changed) : "";
        std::printf("  %10llu %5.1f%% %8.2f %5.1f%% %5d %9s  %s\n", static_cast<unsigned long long>(layer.fragments),
                    fragments > 0 ? 100.0 * static_cast<double>(layer.fragments) / static_cast<double>(fragments) : 0,
                    layer.seconds * 1000, seconds > 0 ? 100.0 * layer.seconds / seconds : 0, layer.calls,
                    changed.c_str(), sorted[i].first.c_str());
    }
    std::fflush(stdout);
}

// The atlas cell (of a 5 x 5 grid) of a quad's texture coordinates and its colour (without
// the alpha, so a fading glow stays one layer) in tenths,
// read from the arrays GL is pointed at (floats).
inline std::string quadLabel(GLint first) {
    GLvoid* uvs = nullptr;
    GLvoid* colours = nullptr;
    glGetPointerv(GL_TEXTURE_COORD_ARRAY_POINTER, &uvs);
    glGetPointerv(GL_COLOR_ARRAY_POINTER, &colours);
    GLint uvStride = 0, colourStride = 0, uvType = 0, colourType = 0;
    glGetIntegerv(GL_TEXTURE_COORD_ARRAY_STRIDE, &uvStride);
    glGetIntegerv(GL_COLOR_ARRAY_STRIDE, &colourStride);
    glGetIntegerv(GL_TEXTURE_COORD_ARRAY_TYPE, &uvType);
    glGetIntegerv(GL_COLOR_ARRAY_TYPE, &colourType);
    if (colours == nullptr || colourType != GL_FLOAT) return "quad";
    const bool textured = glIsEnabled(GL_TEXTURE_COORD_ARRAY) != 0 && uvs != nullptr && uvType == GL_FLOAT;
    const auto at = [](GLvoid* base, GLint stride, GLint i, int components) {
        const GLint step = stride != 0 ? stride : static_cast<GLint>(sizeof(float)) * components;
        return reinterpret_cast<const float*>(static_cast<const char*>(base) + static_cast<std::ptrdiff_t>(i) * step);
    };
    float u = 1, v = 1;
    for (int c = 0; c < 4 && textured; ++c) {
        const float* uv = at(uvs, uvStride, first + c, 2);
        u = std::min(u, uv[0]);
        v = std::min(v, uv[1]);
    }
    const float* rgba = at(colours, colourStride, first, 4);
    // What the quad can add at most under its blending, in steps of an 8-bit channel.
    const auto unit = [](float c) { return std::clamp(c, 0.0f, 1.0f); };
    const float most = std::max({unit(rgba[0]), unit(rgba[1]), unit(rgba[2])}) * unit(rgba[3]) * 255.0f;
    const char* strength = most < 0.5f ? " faint<0.5" : most < 1.0f ? " faint<1" : most < 4.0f ? " faint<4" : "";
    char label[96];
    std::snprintf(label, sizeof label, "colour %.1f %.1f %.1f%s", rgba[0], rgba[1], rgba[2], strength);
    if (!textured) return label;
    char cell[32];
    std::snprintf(cell, sizeof cell, "cell %d,%d ", static_cast<int>(u * 5 + 0.01f), static_cast<int>(v * 5 + 0.01f));
    return cell + std::string(label);
}

using RangeElements = PFNGLDRAWRANGEELEMENTSPROC;
inline RangeElements gRealRangeElements = nullptr;

inline void GLAPIENTRY countedRangeElements(GLenum mode, GLuint first, GLuint last, GLsizei count, GLenum type,
                                             const void* indices) {
    ++state().drawCalls;
    if (!state().on) return gRealRangeElements(mode, first, last, count, type, indices);
    begin("batch", std::to_string(last - first + 1) + " vertices");
    gRealRangeElements(mode, first, last, count, type, indices);
    end();
}

// Wraps the one GL entry point the game reaches through GLEW; call after GLEW is loaded.
inline void wrapGlew() {
    if (gRealRangeElements != nullptr) return;
    gRealRangeElements = __glewDrawRangeElements;
    __glewDrawRangeElements = countedRangeElements;
}

}  // namespace layers

// The GL 1.1 entry points the game calls directly resolve to these in this program.
extern "C" {

void GLAPIENTRY glDrawArrays(GLenum mode, GLint first, GLsizei count) {
    static const auto real = layers::realGl<void(GLAPIENTRY*)(GLenum, GLint, GLsizei)>("glDrawArrays");
    ++layers::state().drawCalls;
    if (!layers::state().on) return real(mode, first, count);
    if (mode != GL_QUADS || glIsEnabled(GL_COLOR_ARRAY) == 0) {
        layers::begin("arrays");
        real(mode, first, count);
        layers::end();
        return;
    }
    // A batch of coloured quads (the glows, the overlay's images and rectangles): each quad
    // alone, in the batch's order, so the pixels are the same, labelled by its atlas cell (when
    // textured), colour and size on screen.
    for (GLint quad = first; quad + 4 <= first + count; quad += 4) {
        layers::begin("quads", layers::quadLabel(quad));
        real(mode, quad, 4);
        layers::end();
    }
}

void GLAPIENTRY glDrawElements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    static const auto real =
        layers::realGl<void(GLAPIENTRY*)(GLenum, GLsizei, GLenum, const void*)>("glDrawElements");
    ++layers::state().drawCalls;
    if (!layers::state().on) return real(mode, count, type, indices);
    GLint buffer = 0;
    glGetIntegerv(GL_ELEMENT_ARRAY_BUFFER_BINDING, &buffer);
    const auto& meshes = layers::state().bufferMeshes;
    const auto mesh = meshes.find(static_cast<unsigned>(buffer));
    layers::begin("buffers", mesh != meshes.end() ? mesh->second : "buffer " + std::to_string(buffer));
    real(mode, count, type, indices);
    layers::end();
}

void GLAPIENTRY glClear(GLbitfield mask) {
    static const auto real = layers::realGl<void(GLAPIENTRY*)(GLbitfield)>("glClear");
    if (layers::state().on && (mask & GL_DEPTH_BUFFER_BIT) != 0) ++layers::state().cameras;
    real(mask);
}

void GLAPIENTRY glBegin(GLenum mode) {
    static const auto real = layers::realGl<void(GLAPIENTRY*)(GLenum)>("glBegin");
    ++layers::state().drawCalls;
    if (layers::state().on) layers::begin(mode == GL_LINES || mode == GL_LINE_STRIP ? "lines" : "immediate");
    real(mode);
}

void GLAPIENTRY glEnd() {
    static const auto real = layers::realGl<void(GLAPIENTRY*)()>("glEnd");
    real();
    if (layers::state().on) layers::end();
}

}  // extern "C"
