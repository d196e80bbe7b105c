// Buffer objects of surfaces: what is uploaded when, and the mesh draw's choice between
// buffers and client memory.
#include <gtest/gtest.h>

#include "scene_fixture.h"

namespace {

using engine3dtest::SceneTest;

// A strip of n triangles over n + 2 vertices.
void fillStrip(TSurface* s, int triangles) {
    // Indices start at the current vertex count, so a second call appends a strip that uses only
    // its own new vertices: after 5 vertices, 3 triangles add vertices 5 to 9 and triangles (5, 6,
    // 7), (6, 7, 8) and (7, 8, 9).
    const int first = s->CountVertices();
    for (int i = 0; i < triangles + 2; ++i) {
        s->AddVertex(static_cast<float>(i), static_cast<float>(i % 2), 0);
    }
    for (int i = 0; i < triangles; ++i) {
        s->AddTriangle(first + i, first + i + 1, first + i + 2);
    }
}

// Both helpers look up the recording backend's buffer for one vbo_id entry. A missing buffer gives
// 0 bytes or −1 uploads, so uploadsOf can tell an absent buffer from one that was never uploaded.
class SurfaceBuffers : public SceneTest {
protected:
    size_t bytesOf(const TSurface& s, int entry) const {
        const auto* b = backend.buffer(s.vbo_id[static_cast<size_t>(entry)]);
        return b == nullptr ? 0 : b->bytes;
    }
    int uploadsOf(const TSurface& s, int entry) const {
        const auto* b = backend.buffer(s.vbo_id[static_cast<size_t>(entry)]);
        return b == nullptr ? -1 : b->uploads;
    }
};

// Three triangles over five vertices: entries 0 to 4 take 12, 8, 8, 12 and 16 bytes per vertex,
// and entry 5 takes 6 bytes per triangle (three 16-bit indices), so 3 × 6 = 18. Entry 6 gets no
// name.
TEST_F(SurfaceBuffers, FirstUploadMakesSixBuffersOfExactSize) {
    TSurface s;
    fillStrip(&s, 3);
    s.UpdateVBO();
    EXPECT_EQ(backend.liveBuffers(), 6);
    EXPECT_EQ(s.vbo_id[6], 0u);
    EXPECT_EQ(bytesOf(s, 0), 5u * 12);
    EXPECT_EQ(bytesOf(s, 1), 5u * 8);
    EXPECT_EQ(bytesOf(s, 2), 5u * 8);
    EXPECT_EQ(bytesOf(s, 3), 5u * 12);
    EXPECT_EQ(bytesOf(s, 4), 5u * 16);
    EXPECT_EQ(bytesOf(s, 5), 3u * 6);
    EXPECT_EQ(backend.buffer(s.vbo_id[5])->target, engine3d::BufferTarget::ElementArray);
    // After a full upload reset_vbo is cleared and BuffersStale reports nothing left to send.
    EXPECT_EQ(s.reset_vbo, 0);
    EXPECT_FALSE(s.BuffersStale());
}

// One colour change re-sends only entry 4. The total rises by exactly one, entry 4 reaches its
// second upload and the normals in entry 3 stay at their first.
TEST_F(SurfaceBuffers, OnlyChangedPartsAreUploadedAgain) {
    TSurface s;
    fillStrip(&s, 3);
    s.UpdateVBO();
    s.VertexColor(1, 255, 0, 0);
    ASSERT_TRUE(s.BuffersStale());
    const int before = backend.bufferUploads();
    s.UpdateVBO();
    EXPECT_EQ(backend.bufferUploads() - before, 1);
    EXPECT_EQ(uploadsOf(s, 4), 2);
    EXPECT_EQ(uploadsOf(s, 3), 1);
}

TEST_F(SurfaceBuffers, AChangedVertexCountUploadsEveryArrayAgain) {
    TSurface s;
    fillStrip(&s, 3);
    s.UpdateVBO();
    // Growing flags positions, texture coordinates and triangles only; normals and colours
    // must follow the new length too, or the draw reads past their buffers.
    fillStrip(&s, 2);
    // 1 + 2 + 16 is the set of bits that AddTriangle raises, as ChangeBitsFollowTheSetters also
    // expects.
    ASSERT_EQ(s.reset_vbo, 1 + 2 + 16);
    s.UpdateVBO();
    // 5 vertices from the first strip plus 4 from the second (2 triangles need 4) make 9.
    // Triangles are 3 + 2 = 5, hence 5 × 6 index bytes.
    const size_t verts = 9;
    EXPECT_EQ(bytesOf(s, 3), verts * 12);
    EXPECT_EQ(bytesOf(s, 4), verts * 16);
    EXPECT_EQ(bytesOf(s, 5), 5u * 6);

    // A new vertex with only its position flagged.
    s.AddVertex(0, 0, 0);
    // With the bits cleared, only the vertex count is out of step with the buffers, and
    // BuffersStale still notices it.
    s.reset_vbo = 0;
    ASSERT_TRUE(s.BuffersStale());
    // Only a position change is flagged, yet entries 0 to 4 all get a third upload and entry 4
    // grows to 10 × 16 bytes, because the count differs from the last upload.
    s.VertexCoords(9, 1, 1, 1);
    s.UpdateVBO();
    for (int entry = 0; entry < 5; ++entry) {
        EXPECT_EQ(uploadsOf(s, entry), 3) << "entry " << entry;
    }
    EXPECT_EQ(bytesOf(s, 4), 10u * 16);
}

// FreeVBO deletes all six names and zeroes the ids, which makes the surface stale, so the next
// UpdateVBO creates six new ones. Leaving the block destroys the surface, and that releases them
// again.
TEST_F(SurfaceBuffers, FreeVboAndDestructionReleaseTheNames) {
    {
        TSurface s;
        fillStrip(&s, 1);
        s.UpdateVBO();
        s.FreeVBO();
        EXPECT_EQ(backend.liveBuffers(), 0);
        EXPECT_EQ(s.vbo_id[0], 0u);
        EXPECT_TRUE(s.BuffersStale());
        s.UpdateVBO();
        EXPECT_EQ(backend.liveBuffers(), 6);
    }
    EXPECT_EQ(backend.liveBuffers(), 0);
}

// A surface filled by hand with 4 positions and no other arrays. Positions get 4 × 12 = 48 bytes,
// while the empty normal and colour arrays give 0.
TEST_F(SurfaceBuffers, AnimatedBufferUploadsOnlyWhatItHolds) {
    TSurface buffer;
    buffer.no_verts = 4;
    buffer.vert_coords.assign(12, 1.0f);
    buffer.UpdateVBO();
    EXPECT_EQ(bytesOf(buffer, 0), 48u);
    EXPECT_EQ(bytesOf(buffer, 3), 0u);  // no normals of its own: nothing read past the array
    EXPECT_EQ(bytesOf(buffer, 4), 0u);
}

// 249 triangles stay below the threshold and draw from client memory without buffers. The 250th
// triangle switches the draw to six buffers, each uploaded once, and a second Update with no
// change uploads nothing.
TEST_F(SurfaceBuffers, MeshDrawSwitchesToBuffersAt250Triangles) {
    TGlobal::vbo_enabled = 1;
    TMesh* mesh = CreateMesh();
    TSurface* s = mesh->CreateSurface();
    fillStrip(s, 249);
    mesh->Update();
    EXPECT_EQ(backend.surfaceDrawsFromMemory(), 1);
    EXPECT_EQ(backend.liveBuffers(), 0);

    s->AddTriangle(0, 1, 2);
    mesh->Update();
    EXPECT_EQ(backend.surfaceDrawsFromBuffers(), 1);
    EXPECT_EQ(backend.liveBuffers(), 6);
    EXPECT_EQ(backend.bufferUploads(), 6);  // every part once
    mesh->Update();
    EXPECT_EQ(backend.bufferUploads(), 6);  // nothing changed, nothing uploaded

    // Removing a triangle brings the count back to 249, so the next draw frees the buffers, zeroes
    // the ids and draws from memory again.
    TSurface::RemoveTri(s, 0);
    mesh->Update();
    EXPECT_EQ(backend.liveBuffers(), 0);
    EXPECT_EQ(s->vbo_id[0], 0u);
    EXPECT_EQ(backend.surfaceDrawsFromMemory(), 2);
    // vbo_enabled is a static, so it is set back to 0 for the tests that follow.
    TGlobal::vbo_enabled = 0;
}

// With vbo_enabled at 0, even 300 triangles, above the 250 threshold, draw from memory and create
// no buffers.
TEST_F(SurfaceBuffers, WithoutBufferObjectsLargeSurfacesDrawFromMemory) {
    TGlobal::vbo_enabled = 0;
    TMesh* mesh = CreateMesh();
    fillStrip(mesh->CreateSurface(), 300);
    mesh->Update();
    EXPECT_EQ(backend.surfaceDrawsFromMemory(), 1);
    EXPECT_EQ(backend.liveBuffers(), 0);
}

// CopyEntity shares the surface list, so the buffers made by the first Update last until the
// second holder is freed.
TEST_F(SurfaceBuffers, FreeingTheLastHolderOfASurfaceListReleasesItsBuffers) {
    TGlobal::vbo_enabled = 1;
    TMesh* mesh = CreateMesh();
    fillStrip(mesh->CreateSurface(), 260);
    TMesh* copy = mesh->CopyEntity();
    mesh->Update();
    ASSERT_EQ(backend.liveBuffers(), 6);
    FreeEntity(mesh);
    EXPECT_EQ(backend.liveBuffers(), 6);  // the copy still shares the surface
    FreeEntity(copy);
    EXPECT_EQ(backend.liveBuffers(), 0);
    TGlobal::vbo_enabled = 0;
}

}  // namespace
