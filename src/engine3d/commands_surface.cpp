/*
 * Surface commands forwarding to members of the given TSurface, which is dereferenced unchecked.
 * AddVertex and AddTriangle build geometry. The Vertex* setters and readers address a vertex by
 * its id vid, and the UV readers and VertexTexCoords also take a texture coordinate set.
 */
#include "engine3d/commands.h"

// AddVertex returns the new vertex id. The debug highlight keeps these returns and passes them to
// AddTriangle, which takes the same ids.
int AddVertex(TSurface* surf, float x, float y, float z, float u, float v, float w) {
    return surf->AddVertex(x, y, z, u, v, w);
}
int AddTriangle(TSurface* surf, int v0, int v1, int v2) { return surf->AddTriangle(v0, v1, v2); }
int CountVertices(TSurface* surf) { return surf->CountVertices(); }
int CountTriangles(TSurface* surf) { return surf->CountTriangles(); }
// clear_verts and clear_tris are separate flags passed through unchanged; the debug highlight sets
// both to 1 to empty a surface before refilling it.
int ClearSurface(TSurface* surf, int clear_verts, int clear_tris) { return surf->ClearSurface(clear_verts, clear_tris); }
int PaintSurface(TSurface* surf, const std::shared_ptr<TBrush>& brush) { return surf->PaintSurface(*brush); }
int VertexCoords(TSurface* surf, int vid, float x, float y, float z) { return surf->VertexCoords(vid, x, y, z); }
int VertexColor(TSurface* surf, int vid, float red, float green, float blue, float alpha) {
    return surf->VertexColor(vid, red, green, blue, alpha);
}
int VertexNormal(TSurface* surf, int vid, float nx, float ny, float nz) { return surf->VertexNormal(vid, nx, ny, nz); }
int VertexTexCoords(TSurface* surf, int vid, float u, float v, float w, int coord_set) {
    return surf->VertexTexCoords(vid, u, v, w, coord_set);
}
float VertexX(TSurface* surf, int vid) { return surf->VertexX(vid); }
float VertexY(TSurface* surf, int vid) { return surf->VertexY(vid); }
float VertexZ(TSurface* surf, int vid) { return surf->VertexZ(vid); }
float VertexRed(TSurface* surf, int vid) { return surf->VertexRed(vid); }
float VertexGreen(TSurface* surf, int vid) { return surf->VertexGreen(vid); }
float VertexBlue(TSurface* surf, int vid) { return surf->VertexBlue(vid); }
float VertexAlpha(TSurface* surf, int vid) { return surf->VertexAlpha(vid); }
float VertexNX(TSurface* surf, int vid) { return surf->VertexNX(vid); }
float VertexNY(TSurface* surf, int vid) { return surf->VertexNY(vid); }
float VertexNZ(TSurface* surf, int vid) { return surf->VertexNZ(vid); }
float VertexU(TSurface* surf, int vid, int coord_set) { return surf->VertexU(vid, coord_set); }
float VertexV(TSurface* surf, int vid, int coord_set) { return surf->VertexV(vid, coord_set); }
float VertexW(TSurface* surf, int vid, int coord_set) { return surf->VertexW(vid, coord_set); }
// Maps a triangle and one of its corners to a vertex id; the debug highlight walks corners 0 to 2
// of every triangle this way.
int TriangleVertex(TSurface* surf, int tri, int corner) { return surf->TriangleVertex(tri, corner); }
