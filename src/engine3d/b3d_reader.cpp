// B3D reader: primitives, the chunk loop, node levels and the entities of nodes.
#include "engine3d/b3d_reader.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include "engine3d/bone.h"
#include "engine3d/mesh.h"
#include "engine3d/model.h"
#include "engine3d/quaternion.h"
#include "engine3d/surface.h"
#include "engine3d/texture.h"

namespace engine3d {

B3dReader::B3dReader(platform::ByteStream& in, std::string folder, TEntity* parent)
    : in_(in), folder_(std::move(folder)), outside_parent_(parent) {}

// ---- Primitives ------------------------------------------------------------------------

void B3dReader::Fail(const char* reason) { throw B3dError(reason); }

void B3dReader::CheckRead() const {
    if (in_.failed()) {
        Fail(b3d_reason::kTruncated);
    }
}

int B3dReader::ReadInt() {
    const int v = in_.readInt();
    CheckRead();
    return v;
}

float B3dReader::ReadFloat() {
    const float v = in_.readFloat();
    CheckRead();
    return v;
}

std::string B3dReader::ReadString() {
    std::string s = TModel::b3dReadString(in_);
    CheckRead();
    return s;
}


void B3dReader::CheckSize(int size) const {
    if (size < 0) {
        Fail(b3d_reason::kChunkSize);
    }
    if (static_cast<std::int64_t>(in_.pos()) + size > file_end_) {
        Fail(b3d_reason::kTruncated);  // the chunk runs past the end of the file
    }
}

// Runs before every entry, so the next four bytes are compared where they lie rather than
// copied into a string first.
bool B3dReader::MoreEntries() const {
    if (in_.eof()) {
        return false;
    }
    const std::size_t left = in_.size() - in_.pos();
    const std::string_view next(reinterpret_cast<const char*>(in_.data()) + in_.pos(), std::min<std::size_t>(4, left));
    return TModel::NewTag(next) == 0;
}

// ---- The chunk loop --------------------------------------------------------------------

TEntity* B3dReader::Read() {
    if (PeekTag() != "BB3D") {
        Fail(b3d_reason::kNotB3d);
    }
    in_.readInt();  // tag
    const int size = ReadInt();
    if (size < 0) {
        Fail(b3d_reason::kChunkSize);
    }
    // A file cut short is shorter than its "BB3D" chunk says; its chunks may reach to there.
    file_end_ = std::max(static_cast<std::int64_t>(in_.size()), static_cast<std::int64_t>(in_.pos()) + size);
    if (ReadInt() >= 100) {
        Fail(b3d_reason::kVersion);
    }

    while (!in_.eof()) {
        if (TModel::NewTag(PeekTag()) == 1) {
            ReadHeader();
        } else {
            tag_.clear();
        }
        if (tag_ == "TEXS") {
            ReadTextures();
        } else if (tag_ == "BRUS") {
            ReadBrushes();
        } else if (tag_ == "NODE") {
            ReadNode();
        } else if (tag_ == "MESH") {
            ReadMesh();
        } else if (tag_ == "VRTS") {
            ReadVertices();
        } else if (tag_ == "TRIS") {
            ReadTriangles();
        } else if (tag_ == "ANIM") {
            ReadAnim();
        } else if (tag_ == "BONE") {
            ReadBone();
        } else if (tag_ == "KEYS") {
            ReadKeys();
        } else {
            in_.readByte();
        }
    }
    FreeOutsideTrees();
    return root_;
}

void B3dReader::FreeOutsideTrees() {
    for (TEntity* ent : outside_trees_) {
        ent->FreeEntity();
    }
    outside_trees_.clear();
}

void B3dReader::FreeMade() {
    FreeOutsideTrees();
    if (root_ != nullptr) {
        root_->FreeEntity();
        root_ = nullptr;
    }
    last_made_ = nullptr;
    parent_ = nullptr;
    mesh_ = nullptr;
    surf_ = nullptr;
    bone_ = nullptr;
}

void B3dReader::ReadHeader() {
    prev_tag_ = tag_;
    tag_ = PeekTag();
    in_.readInt();
    const int size = ReadInt();
    CheckSize(size);
    chunk_size_ = size;
    if (tag_ == "NODE") {
        EnterNode(static_cast<std::int64_t>(in_.pos()) + size);
    }
}

// ---- Node levels -----------------------------------------------------------------------

void B3dReader::EnterNode(std::int64_t content_end) {
    const int old_level = level_;
    const auto pos = static_cast<std::int64_t>(in_.pos());
    ++level_;
    // Close every open node this header lies at or beyond the end of.
    while (level_ > 0 && pos - node_end_[static_cast<size_t>(level_ - 1)] >= 8) {
        --level_;
    }
    if (level_ >= kMaxLevels) {
        Fail(b3d_reason::kDepth);
    }
    node_end_[static_cast<size_t>(level_)] = content_end;

    if (level_ > old_level) {
        parent_ = level_ == 0 ? nullptr : last_made_;
    } else if (level_ < old_level) {
        parent_ = ParentAtLevel(level_);
    }
}

TEntity* B3dReader::ParentAtLevel(int target_level) const {
    if (target_level <= 0 || root_ == nullptr) {
        return nullptr;
    }
    TEntity* ent = root_;
    for (int l = 2; l <= target_level && !ent->child_list.empty(); ++l) {
        ent = ent->child_list.back();
    }
    return ent;
}

TEntity* B3dReader::ParentForNewEntity(bool outside_parent_for_root) const {
    if (root_ == nullptr) {
        // The root hangs below the outside parent, or below nothing.
        return outside_parent_for_root ? outside_parent_ : nullptr;
    }
    return level_ > 0 ? parent_ : nullptr;
}

void B3dReader::NoteMade(TEntity* ent) {
    if (root_ == nullptr) {
        root_ = ent;
    } else if (ent->parent == nullptr) {
        outside_trees_.push_back(ent);
        ++dropped_top_level_;
    }
}

// ---- Nodes -----------------------------------------------------------------------------

void B3dReader::ReadNode() {
    node_.name = ReadString();
    node_.px = ReadFloat();
    node_.py = ReadFloat();
    node_.pz = -ReadFloat();
    node_.sx = ReadFloat();
    node_.sy = ReadFloat();
    node_.sz = ReadFloat();
    node_.qw = ReadFloat();
    node_.qx = ReadFloat();
    node_.qy = ReadFloat();
    node_.qz = ReadFloat();
    float pitch = 0;
    float yaw = 0;
    float roll = 0;
    // The angles of the rotation the node's matrix is made with (MakeMesh, and the bones'
    // bind matrices), so that placing the entity later, which rebuilds its matrix from the
    // angles, keeps its orientation.
    TQuaternion::QuatToEuler(-node_.qw, node_.qx, node_.qy, -node_.qz, pitch, yaw, roll);
    node_.rx = -pitch;
    node_.ry = yaw;
    node_.rz = roll;

    const std::string next = PeekTag();
    if (next == "NODE" || next == "ANIM") {
        MakeMesh();  // a grouping node: a mesh without geometry
    }
}

void B3dReader::SetNodeFields(TEntity& ent) const {
    ent.name = node_.name;
    ent.px = node_.px;
    ent.py = node_.py;
    ent.pz = node_.pz;
    ent.sx = node_.sx;
    ent.sy = node_.sy;
    ent.sz = node_.sz;
    ent.rx = node_.rx;
    ent.ry = node_.ry;
    ent.rz = node_.rz;
    ent.qw = node_.qw;
    ent.qx = node_.qx;
    ent.qy = node_.qy;
    ent.qz = node_.qz;
}

TMesh* B3dReader::MakeMesh() {
    TMesh* mesh = TMesh::CreateMesh(ParentForNewEntity(true));
    NoteMade(mesh);
    last_made_ = mesh;
    SetNodeFields(*mesh);

    TMatrix local;
    TQuaternion::QuatToMat(-node_.qw, node_.qx, node_.qy, -node_.qz, local);
    local.grid[3][0] = node_.px;
    local.grid[3][1] = node_.py;
    local.grid[3][2] = node_.pz;
    local.Scale(node_.sx, node_.sy, node_.sz);
    if (mesh->parent != nullptr) {
        mesh->mat = mesh->parent->mat.Copy();
        mesh->mat.Multiply(local);
    } else {
        mesh->mat = local;
    }
    return mesh;
}

}  // namespace engine3d
