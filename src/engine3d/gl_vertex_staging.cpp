/*
 * Builds one interleaved vertex array on the CPU: append reserves a range of vertex numbers at the
 * end of the batch, and the stage functions fill that range field by field, transforming positions
 * and normals by a modelview as they go. No stage function checks bounds, so each must stay within
 * a range append has handed out.
 */
#include "engine3d/gl_vertex_staging.h"

#include <algorithm>
#include <cstring>

namespace engine3d::gl {

// Only the count resets; the array keeps its size and contents, so the next batch reuses the
// memory.
void VertexStaging::clear() { count_ = 0; }

int VertexStaging::append(int count) {
    const int first = count_;
    count_ += count;
    const auto n = static_cast<std::size_t>(count_);
    // Grows to at least 256 vertices and otherwise doubles: with 256 held, reaching 300 resizes to
    // 512. The array's size is capacity; count_ alone says how many vertices are in use.
    if (vertices_.size() < n) vertices_.resize(std::max<std::size_t>(n, std::max<std::size_t>(256, vertices_.size() * 2)));
    return first;
}

void VertexStaging::stagePositions(int first, const GLfloat* m, const float* coords, int count) {
    Vertex* out = at(first);
    for (int i = 0; i < count; ++i, coords += 3, ++out) {
        const float x = coords[0];
        const float y = coords[1];
        const float z = coords[2];
        // Column-major with w taken as 1: row r takes m[r], m[4+r], m[8+r] plus the translation
        // m[12+r], so m[12] = 5 carries (1, 2, 3) to (6, 2, 3).
        out->position[0] = m[0] * x + m[4] * y + m[8] * z + m[12];
        out->position[1] = m[1] * x + m[5] * y + m[9] * z + m[13];
        out->position[2] = m[2] * x + m[6] * y + m[10] * z + m[14];
    }
}

void VertexStaging::stageNormals(int first, const GLfloat* m, const float* normals, int count) {
    // The inverse transpose of the 3 × 3 part is its cofactor matrix over the determinant;
    // the length does not matter, OpenGL normalises the result.
    const float a = m[0], b = m[4], c = m[8];
    const float d = m[1], e = m[5], f = m[9];
    const float g = m[2], h = m[6], k = m[10];
    const float c00 = e * k - f * h, c01 = f * g - d * k, c02 = d * h - e * g;
    const float c10 = c * h - b * k, c11 = a * k - c * g, c12 = b * g - a * h;
    const float c20 = b * f - c * e, c21 = c * d - a * f, c22 = a * e - b * d;
    const float det = a * c00 + b * c01 + c * c02;
    // A positive factor keeps the normals pointing the way they did.
    const float s = det < 0.0f ? -1.0f : 1.0f;
    Vertex* out = at(first);
    for (int i = 0; i < count; ++i, normals += 3, ++out) {
        const float x = normals[0];
        const float y = normals[1];
        const float z = normals[2];
        out->normal[0] = s * (c00 * x + c01 * y + c02 * z);
        out->normal[1] = s * (c10 * x + c11 * y + c12 * z);
        out->normal[2] = s * (c20 * x + c21 * y + c22 * z);
    }
}

void VertexStaging::stageColours(int first, const float* colours, int count) {
    Vertex* out = at(first);
    for (int i = 0; i < count; ++i, colours += 4, ++out) std::memcpy(out->colour, colours, sizeof out->colour);
}

void VertexStaging::stageColour(int first, const GLfloat rgba[4], int count) {
    Vertex* out = at(first);
    for (int i = 0; i < count; ++i, ++out) std::memcpy(out->colour, rgba, sizeof out->colour);
}

void VertexStaging::stageTexCoords(int first, int set, const float* coords, int count) {
    Vertex* out = at(first);
    // Set 0 writes tex0; any other set writes tex1.
    for (int i = 0; i < count; ++i, coords += 2, ++out) std::memcpy(set == 0 ? out->tex0 : out->tex1, coords, sizeof out->tex0);
}

void VertexStaging::stageTexCoord(int first, int set, const GLfloat uv[2], int count) {
    Vertex* out = at(first);
    for (int i = 0; i < count; ++i, ++out) std::memcpy(set == 0 ? out->tex0 : out->tex1, uv, sizeof out->tex0);
}

}  // namespace engine3d::gl
