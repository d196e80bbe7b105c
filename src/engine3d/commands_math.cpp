/*
 * Forwards the yaw and pitch of a direction vector to static TVector methods.
 */
#include "engine3d/commands.h"
#include "engine3d/vector.h"

float VectorYaw(float x, float y, float z) { return TVector::VectorYaw(x, y, z); }
float VectorPitch(float x, float y, float z) { return TVector::VectorPitch(x, y, z); }
