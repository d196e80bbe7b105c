#pragma once
// Mesh building for the models: vertices with normals and UVs, triangles oriented by their
// vertex normals, primitives (sphere, torus, lathe, extrusion, tube sweep, cone, box) and
// affine placement. Model space is the game's: x right, y up, z away from the camera.
#include <array>
#include <functional>
#include <vector>

#include "b3d/b3d_writer.h"

namespace assetgen {

struct V3 {
    float x = 0, y = 0, z = 0;
};
inline V3 operator+(V3 a, V3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline V3 operator-(V3 a, V3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline V3 operator*(V3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
inline float dot(V3 a, V3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline V3 cross(V3 a, V3 b) { return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; }
V3 normalised(V3 v);

// Affine transform: p' = m * p + t (3 x 3 matrix row-major).
struct Xf {
    std::array<float, 9> m{1, 0, 0, 0, 1, 0, 0, 0, 1};
    V3 t;
    V3 point(V3 p) const;
    V3 normal(V3 n) const;  // inverse-transpose, normalised
    Xf then(const Xf& next) const;  // apply this, then next
};
Xf translate(float x, float y, float z);
Xf scale(float x, float y, float z);
inline Xf scale(float s) { return scale(s, s, s); }
Xf rotX(float deg);
Xf rotY(float deg);
Xf rotZ(float deg);

using P2 = std::array<float, 2>;

class MeshBuilder {
public:
    int vertex(V3 p, V3 n, float u = 0, float v = 0);
    // Adds a triangle, flipped when needed so it faces the way its vertex normals point.
    void triangle(int a, int b, int c);
    void quad(int a, int b, int c, int d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    void append(const MeshBuilder& other, const Xf& xf = {});
    void transform(const Xf& xf);
    bool empty() const { return tris_.empty(); }
    size_t vertexCount() const { return verts_.size(); }
    size_t triangleCount() const { return tris_.size(); }
    const std::vector<b3d::Vertex>& vertices() const { return verts_; }
    const std::vector<std::array<int, 3>>& triangles() const { return tris_; }
    b3d::Mesh toMesh() const;
    void bounds(V3& lo, V3& hi) const;

private:
    std::vector<b3d::Vertex> verts_;
    std::vector<std::array<int, 3>> tris_;
};

// Primitives (centred at the origin unless said otherwise).
MeshBuilder sphere(float r, int segments = 16, int rings = 10);
MeshBuilder torus(float major, float minor, int segments = 32, int sides = 10);  // in the XY plane
// Revolves a profile of (radius, z) points around the Z axis (the camera axis).
MeshBuilder lathe(const std::vector<P2>& profile, int segments = 24);
// Extrudes a simple polygon of the XY plane between z0 (front, towards the camera) and z1,
// with a bevel of the given size on the front edge. Corners sharper than smoothAngle get
// split normals on the sides.
MeshBuilder extrude(const std::vector<P2>& outline, float z0, float z1, float bevel = 0, float smoothAngle = 35);
// A tube of circular section swept along a path; closed paths join end to start.
MeshBuilder tube(const std::vector<V3>& path, float radius, bool closed, int sides = 10);
// A cone from base centre along a direction.
MeshBuilder cone(V3 base, V3 tip, float radius, int segments = 10);
MeshBuilder box(float hx, float hy, float hz);
MeshBuilder capsule(float length, float radius, int segments = 16);  // along X

// Outlines.
std::vector<P2> circleOutline(float r, int n, float startDeg = 0);
std::vector<P2> starOutline(float outer, float inner, int points, float startDeg = 90);
std::vector<P2> gearOutline(float outer, float inner, int teeth);
std::vector<P2> ellipseOutline(float rx, float ry, int n);
std::vector<P2> roundedRect(float hw, float hh, float r, int cornerSteps = 6);
// The outline pushed outward by d along its normals (miter joins, clamped).
std::vector<P2> offsetOutline(const std::vector<P2>& outline, float d);
// Polygon orientation helper: returns the outline counter-clockwise (y up).
std::vector<P2> counterClockwise(std::vector<P2> outline);

}  // namespace assetgen
