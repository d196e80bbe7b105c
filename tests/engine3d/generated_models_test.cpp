// Every model the asset generator makes goes through the reader: as a hierarchy and collapsed.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "b3d_fixture.h"

namespace {

using engine3dtest::B3dTest;

// Every .b3d file under res/models and res/borders in the build folder is loaded. The files are
// sorted, so failures always appear in the same order.
TEST_F(B3dTest, EveryGeneratedModelLoads) {
    const std::filesystem::path res = std::filesystem::path(BLORPTIDE_BUILD_DIR) / "res";
    if (!std::filesystem::is_directory(res / "models")) {
        GTEST_SKIP() << "no generated models in " << res;
    }
    std::vector<std::filesystem::path> files;
    for (const char* folder : {"models", "borders"}) {
        for (const auto& entry : std::filesystem::directory_iterator(res / folder)) {
            if (entry.path().extension() == ".b3d") {
                files.push_back(entry.path());
            }
        }
    }
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty());
    for (const auto& path : files) {
        SCOPED_TRACE(path.string());
        std::string error;
        // The file is first loaded as a hierarchy, and the triangles the root reports are kept for
        // comparison with the collapsed load.
        TMesh* root = TModel::LoadAnimB3D(path.string(), nullptr, &error);
        ASSERT_NE(root, nullptr) << error;
        const int triangles = root->CountTriangles();
        FreeEntity(root);

        // The collapsed load must not be empty. It must hold at least as many triangles as the
        // hierarchy root reported.
        TMesh* flat = LoadMesh(path.string());
        EXPECT_GT(flat->CountTriangles(), 0);
        EXPECT_GE(flat->CountTriangles(), triangles);
        for (int s = 1; s <= CountSurfaces(flat); ++s) {
            TSurface* surf = GetSurface(flat, s);
            for (int t = 0; t < CountTriangles(surf); ++t) {
                for (int corner = 0; corner < 3; ++corner) {
                    // Every corner index must fall below its surface's vertex count.
                    ASSERT_LT(TriangleVertex(surf, t, corner), CountVertices(surf));
                }
            }
        }
        FreeEntity(flat);
        // Once both loads are freed, no entity may remain. That includes child entities from the
        // hierarchy load.
        EXPECT_TRUE(TEntity::entity_list.empty());
    }
    EXPECT_TRUE(log.empty()) << log.front();
}

}  // namespace
