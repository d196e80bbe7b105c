#pragma once
// The state of one B3D load and the handling of each chunk kind (TModel::LoadAnimB3D drives
// it). Entries of a chunk are read until the next four bytes spell a known tag or the file
// ends; only "NODE" sizes are used, to tell where a node ends and so which node a new one
// belongs to. Bytes that start no known tag where a chunk is expected are skipped one by one.
//
// A file that ends where a chunk or an entry would start is a normal end: the model is what
// was made up to there. A file cut inside a value, and every other problem, ends the load with
// a B3dError carrying one of the reasons below; the caller then frees what was made (FreeMade).
//
// A further node at the top level is made without a parent, as the reader's node rules give;
// it and what hangs below it are no part of the model and are freed at the end of the load
// (DroppedTopLevelNodes tells how many there were).
#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine3d/model.h"
#include "platform/byte_stream.h"

class TBone;
class TEntity;
class TMesh;
class TSurface;
class TTexture;
struct TBrush;

namespace engine3d {

namespace b3d_reason {
inline constexpr const char* kNotFound = "File not found";
inline constexpr const char* kNotB3d = "Invalid b3d file";
inline constexpr const char* kVersion = "Invalid b3d file version";
inline constexpr const char* kTruncated = "Unexpected end of b3d file";
inline constexpr const char* kChunkSize = "Invalid b3d chunk size";
inline constexpr const char* kDepth = "Invalid b3d node nesting";
inline constexpr const char* kBrushId = "Invalid b3d brush id";
inline constexpr const char* kTextureId = "Invalid b3d texture id";
inline constexpr const char* kTextureCount = "Invalid b3d brush texture count";
inline constexpr const char* kVertexId = "Invalid b3d vertex id";
inline constexpr const char* kVertexFormat = "Invalid b3d vertex format";
inline constexpr const char* kSurfaceSize = "Too many vertices in one b3d surface";
inline constexpr const char* kVertexBudget = "Too many b3d vertices";
inline constexpr const char* kFrameCount = "Invalid b3d frame count";
inline constexpr const char* kKeyBudget = "Too many b3d animation keys";
inline constexpr const char* kNoMesh = "No mesh in b3d file";
}  // namespace b3d_reason

struct B3dError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class B3dReader {
public:
    static constexpr int kMaxLevels = 100;
    // The largest frame count an "ANIM" may give, and the most key frames (summed over the
    // bones) one load may allocate.
    static constexpr int kMaxFrames = 1 << 16;
    static constexpr std::int64_t kMaxKeySlots = 1 << 20;
    // The most vertices one load may copy into surfaces and animated buffers (every triangle
    // run starts with a copy of its mesh's vertices).
    static constexpr std::int64_t kMaxVertexCopies = 1 << 21;

    // in is positioned at the start of the file; folder is where the model lives ("" for the
    // current folder); parent receives the root.
    B3dReader(platform::ByteStream& in, std::string folder, TEntity* parent);

    // Reads the whole file; the root entity (a mesh or a bone) or none. Throws B3dError.
    TEntity* Read();
    // Frees every entity this load made: the root's tree and any further top-level nodes.
    void FreeMade();
    // How many further top-level nodes the file had (made, then freed by Read).
    int DroppedTopLevelNodes() const { return dropped_top_level_; }

private:
    struct NodeValues {
        std::string name;
        float px = 0, py = 0, pz = 0;  // z negated
        float sx = 1, sy = 1, sz = 1;
        float rx = 0, ry = 0, rz = 0;  // stored rotation
        float qw = 1, qx = 0, qy = 0, qz = 0;  // as read
    };

    // ---- Primitives (b3d_reader.cpp) ----------------------------------------------------
    [[noreturn]] static void Fail(const char* reason);
    int ReadInt();
    float ReadFloat();
    std::string ReadString();
    // Throws when the stream ran out inside a value.
    void CheckRead() const;
    // Throws unless a chunk of size bytes starting here ends within the file: within the end
    // its "BB3D" chunk states, which lies beyond the bytes there are when the file was cut.
    void CheckSize(int size) const;
    // The chunk's entries go on: not at the end and the next bytes spell no known tag.
    bool MoreEntries() const;
    std::string PeekTag() const { return TModel::ReadTag(in_); }

    // ---- Chunk headers and nodes (b3d_reader.cpp) ---------------------------------------
    void ReadHeader();
    void EnterNode(std::int64_t content_end);
    TEntity* ParentAtLevel(int target_level) const;
    void ReadNode();
    // The parent for an entity made now: the outside parent (or none) for the first entity,
    // which becomes the root; afterwards the current parent, none at the top level.
    TEntity* ParentForNewEntity(bool outside_parent_for_root) const;
    // Records a new entity: the first is the root; a later one without a parent starts a tree
    // outside the model.
    void NoteMade(TEntity* ent);
    void FreeOutsideTrees();
    void SetNodeFields(TEntity& ent) const;
    TMesh* MakeMesh();

    // ---- Geometry (b3d_geometry.cpp) ----------------------------------------------------
    void ReadMesh();
    void ReadVertices();
    void ReadTriangles();
    void EndTriangleRun();
    const std::shared_ptr<TBrush>& BrushAt(int id) const;

    // ---- Materials (b3d_materials.cpp) --------------------------------------------------
    void ReadTextures();
    void ReadBrushes();
    std::string TexturePath(const std::string& name) const;

    // ---- Skeleton and animation (b3d_skeleton.cpp) --------------------------------------
    void ReadAnim();
    void ReadBone();
    void ReadKeys();
    void RegisterBone();

    platform::ByteStream& in_;
    std::string folder_;
    TEntity* outside_parent_;

    std::vector<std::shared_ptr<TTexture>> textures_;
    std::vector<std::shared_ptr<TBrush>> brushes_;
    NodeValues node_;
    TEntity* root_ = nullptr;
    TEntity* last_made_ = nullptr;
    TEntity* parent_ = nullptr;  // parent for new entities
    int level_ = -1;
    std::array<std::int64_t, kMaxLevels> node_end_{};
    std::int64_t file_end_ = 0;  // where chunks must end (CheckSize)
    int chunk_size_ = 0;         // content size of the current chunk
    std::vector<TEntity*> outside_trees_;  // further top-level nodes, not yet freed
    int dropped_top_level_ = 0;
    std::string tag_;       // current chunk ("" while skipping bytes)
    std::string prev_tag_;  // the chunk before it

    TMesh* mesh_ = nullptr;                // the last "MESH"
    std::unique_ptr<TSurface> pending_;    // vertices of the last "VRTS"
    TSurface* surf_ = nullptr;             // surface of the open triangle run
    bool run_open_ = false;
    int mesh_brush_ = -1;
    int tris_brush_ = -1;
    int vrts_flags_ = 0;
    float last_nx_ = 0, last_ny_ = 0, last_nz_ = 0;
    int anim_frames_ = 0;
    TBone* bone_ = nullptr;  // the bone whose keys are being read, until registered
    int bone_count_ = 0;
    std::int64_t key_slots_ = 0;
    std::int64_t vertex_copies_ = 0;

    // Counts vertices about to be copied against kMaxVertexCopies.
    void SpendVertices(std::int64_t count);
};

}  // namespace engine3d
