#pragma once
// Vertex data of a small surface carried into eye space on the CPU, in arrays that keep their
// addresses from draw to draw.
//
// Software OpenGL pays for every modelview change (it inverts the matrix and rebuilds the
// lighting constants) and for every array pointer change far more than it costs to transform a
// few dozen vertices here. So surfaces drawn from client memory are staged: positions by the
// modelview, normals by its inverse transpose (OpenGL then normalises them as it would have),
// colours and texture coordinates copied, and drawn under an identity modelview. Lighting,
// fog and texture generation all work in eye space, so the picture is the same.
#include <GL/glew.h>

#include <vector>

namespace engine3d::gl {

class VertexStaging {
public:
    // Makes room for count vertices; true when the arrays moved (their pointers must be set
    // again).
    bool reserve(int count);
    // Positions (x, y, z per vertex) carried by the column-major model_view.
    void stagePositions(const GLfloat* model_view, const float* coords, int count);
    // Normals carried by the inverse transpose of model_view's upper 3 × 3.
    void stageNormals(const GLfloat* model_view, const float* normals, int count);
    void stageColours(const float* colours, int count);
    // Texture coordinate set 0 or 1.
    void stageTexCoords(int set, const float* coords, int count);

    const GLfloat* positions() const { return positions_.data(); }
    const GLfloat* normals() const { return normals_.data(); }
    const GLfloat* colours() const { return colours_.data(); }
    const GLfloat* texCoords(int set) const { return set == 0 ? tex0_.data() : tex1_.data(); }

private:
    int capacity_ = 0;
    std::vector<GLfloat> positions_, normals_, colours_, tex0_, tex1_;
};

}  // namespace engine3d::gl
