/*
 * Converts a direction into the yaw and pitch, in degrees, that face it, using the engine's
 * degree-valued atan2.
 */
#include "engine3d/vector.h"

#include <cmath>

#include "engine3d/degrees.h"

using engine3d::atan2Deg;

float TVector::VectorYaw(float x, float /*y*/, float z) { return static_cast<float>(atan2Deg(-x, z)); }

float TVector::VectorPitch(float x, float y, float z) {
    const float pitch = static_cast<float>(atan2Deg(std::sqrt(x * x + z * z), y) - 90.0);
    return (pitch >= -0.0001f && pitch <= 0.0001f) ? 0.0f : pitch;
}
