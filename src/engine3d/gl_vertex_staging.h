#pragma once
// Vertex data of small surfaces carried into eye space on the CPU and gathered into one batch.
//
// Software OpenGL pays for every draw call and for every change of the modelview or of an
// array pointer (it revalidates its pipeline, inverts the matrix, rebuilds the lighting
// constants) far more than it costs to transform a few dozen vertices here. So surfaces drawn
// from client memory are staged: positions by the modelview, normals by its inverse transpose
// (OpenGL then normalises them as it would have), colours and texture coordinates copied, and
// drawn under an identity modelview. Lighting, fog and texture generation all work in eye
// space, so the picture is the same. Consecutive surfaces that need the same OpenGL state are
// appended to one batch and drawn with one call, in the order they came.
#include <GL/glew.h>

#include <cstddef>
#include <vector>

namespace engine3d::gl {

class VertexStaging {
public:
    // Empties the batch.
    void clear();
    int vertexCount() const { return count_; }
    // Makes room for count more vertices at the end of the batch and returns the first one's
    // number. Earlier vertices are kept; the arrays may move.
    int append(int count);
    // The stage functions write count vertices starting at vertex first.
    // Positions (x, y, z per vertex) carried by the column-major model_view.
    void stagePositions(int first, const GLfloat* model_view, const float* coords, int count);
    // Normals carried by the inverse transpose of model_view's upper 3 × 3.
    void stageNormals(int first, const GLfloat* model_view, const float* normals, int count);
    void stageColours(int first, const float* colours, int count);
    void stageColour(int first, const GLfloat rgba[4], int count);
    // Texture coordinate set 0 or 1, per vertex or the same for all.
    void stageTexCoords(int first, int set, const float* coords, int count);
    void stageTexCoord(int first, int set, const GLfloat uv[2], int count);

    // The arrays to point OpenGL at, all with stride().
    const GLfloat* positions() const { return vertices_.data()->position; }
    const GLfloat* normals() const { return vertices_.data()->normal; }
    const GLfloat* colours() const { return vertices_.data()->colour; }
    const GLfloat* texCoords(int set) const { return set == 0 ? vertices_.data()->tex0 : vertices_.data()->tex1; }
    static constexpr GLsizei stride() { return sizeof(Vertex); }

private:
    struct Vertex {
        GLfloat position[3];
        GLfloat normal[3];
        GLfloat colour[4];
        GLfloat tex0[2];
        GLfloat tex1[2];
    };
    Vertex* at(int first) { return vertices_.data() + first; }

    int count_ = 0;
    std::vector<Vertex> vertices_;
};

}  // namespace engine3d::gl
