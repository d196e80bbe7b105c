#pragma once
// A small software rasteriser for the preview sheets: orthographic view along +z (the game's
// camera), depth buffer, and shading by the chrome sphere map through the vertex normals.
#include "image.h"
#include "mesh.h"

namespace assetgen {

// Renders the mesh fitted into a square image; tint multiplies the environment colour.
Image renderModel(const MeshBuilder& mesh, int size, const Image& envMap, Rgba tint, float tiltDeg = 0);

}  // namespace assetgen
