#pragma once
// The fixed-function projection maths done on the CPU: frustum and orthographic matrices,
// matrix products and inverses, and projecting points to window coordinates and back. Every
// matrix is 16 doubles in OpenGL's column-major order (element [4c + r] is column c, row r),
// so a result can be handed to glLoadMatrixd unchanged.

namespace engine3d {

using Mat4d = double[16];

void identityMatrix(Mat4d out);
// out = a × b (out may not alias a or b).
void multiplyMatrices(const Mat4d a, const Mat4d b, Mat4d out);
// The general inverse; returns false (out untouched) when m is singular.
bool invertMatrix(const Mat4d m, Mat4d out);

// The perspective matrix of the view volume (left, right, bottom, top) at distance near,
// clipped at far, as glFrustum builds it on an identity.
void frustumMatrix(double left, double right, double bottom, double top, double near, double far, Mat4d out);
// The orthographic box matrix, as glOrtho builds it on an identity.
void orthoMatrix(double left, double right, double bottom, double top, double near, double far, Mat4d out);

// Object point → window coordinates through modelview, projection and viewport (x, y, width,
// height; y from the bottom). Returns false (outputs untouched) when the point's clip w is 0,
// as with zero matrices before a first render.
bool projectPoint(double x, double y, double z, const Mat4d model, const Mat4d proj, const int viewport[4],
                  double& wx, double& wy, double& wz);
// Window coordinates (depth 0 near .. 1 far) → object point; false when the combined matrix
// is singular or the point maps to w 0.
bool unprojectPoint(double wx, double wy, double wz, const Mat4d model, const Mat4d proj, const int viewport[4],
                    double& x, double& y, double& z);

}  // namespace engine3d
