#pragma once
// TModel: the reader of B3D model files. A B3D file is one "BB3D" chunk (version below 100)
// holding textures ("TEXS"), brushes ("BRUS") and a tree of "NODE" chunks, each carrying a
// mesh ("MESH" with "VRTS" and "TRIS"), a bone ("BONE" with "KEYS") or nothing, and the
// animation length ("ANIM"). Numbers are little-endian 32-bit ints and floats; strings end
// with a 0 byte.
//
// LoadAnimB3D builds the file's entity hierarchy in the world and returns its root mesh. A
// load never throws and never leaves half a model behind: a file that cannot be opened, is
// not a B3D file, ends inside a value or breaks the format's limits (chunk sizes past the end
// of the file, ids naming nothing, nesting deeper than 100 nodes, absurd frame counts) gives
// none, frees whatever it had made and reports why (see below). A file that ends where a
// chunk or an entry would start gives what was made up to there. Texture coordinate sets
// beyond two and components beyond three are read and dropped. Only the first top-level node
// is the model: further ones are freed and reported in one line. Texture names in the file
// are looked up in the model's folder first; the process's current folder is never changed.
//
// Reports go to the debug log as "ERROR: Cannot load model: <file> (<reason>)"; the reasons
// are listed in b3d_reader.h. Dropped top-level nodes give "WARNING: Model <file> has <n>
// more top-level node(s); only the first is loaded".
#include <string>
#include <string_view>

#include "platform/byte_stream.h"

class TEntity;
class TMesh;
class TSurface;

struct TModel {
    // Loads file under parent; the root mesh, or none (reported) when the load failed or the
    // file's root is not a mesh. error (when given) receives the reason, empty on success.
    static TMesh* LoadAnimB3D(const std::string& file, TEntity* parent = nullptr, std::string* error = nullptr);

    // Gives the surface the vertices vmin .. vmax of verts that its triangles use and
    // renumbers the triangles from 0; a surface without triangles takes all of verts' arrays.
    // The range must be valid for verts (the reader checks it).
    static int TrimVerts(TSurface& surf, const TSurface& verts);

    // A string up to a 0 byte (consumed); a stream that ends first is marked failed.
    static std::string b3dReadString(platform::ByteStream& stream);
    // The next four bytes as characters, fewer at the end of the stream; the position is left
    // where it was.
    static std::string ReadTag(const platform::ByteStream& stream);
    // 1 for the nine chunk tags the reader knows, else 0.
    static int NewTag(std::string_view tag);
};
