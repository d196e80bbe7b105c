// The template meshes keep the surfaces they were loaded with whatever the scenes built from them
// do to their own copies (flipped or turned vertices, a blend mode, which the engine writes into
// every surface brush of a mesh): every stage's scene (normal and challenge), the map with and
// without its start marker, the enemy gallery, the title and the end screens are built and freed
// twice each over the game's own models, and after each every template's vertex positions,
// normals, triangles and surface brushes are compared with what was loaded.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/enemy_descriptions.h"
#include "app/level_profiles.h"
#include "app/startup_state.h"
#include "app/template_meshes.h"
#include "engine3d/brush.h"
#include "engine3d/mesh.h"
#include "menu/bestiary.h"
#include "menu/endscreen.h"
#include "menu/gameoverscreen.h"
#include "menu/titlescreen.h"
#include "menu_fixture.h"
#include "session/session_globals.h"
#include "session/session_runner.h"
#include "stages/stage_params.h"

namespace {

struct SurfaceShape {
    std::vector<float> coords, normals;
    std::vector<std::uint16_t> tris;
    TBrush brush;
    bool operator==(const SurfaceShape& o) const {
        return coords == o.coords && normals == o.normals && tris == o.tris &&
               TBrush::CompareBrushes(&brush, &o.brush) == 1;
    }
};
using MeshShape = std::vector<SurfaceShape>;

MeshShape shapeOf(const TMesh& mesh) {
    MeshShape shape;
    for (const auto& surf : *mesh.surf_list) {
        const auto verts = static_cast<std::ptrdiff_t>(surf->no_verts) * 3;
        const auto tris = static_cast<std::ptrdiff_t>(surf->no_tris) * 3;
        shape.push_back({{surf->vert_coords.begin(), surf->vert_coords.begin() + verts},
                         {surf->vert_norm.begin(), surf->vert_norm.begin() + verts},
                         {surf->tris.begin(), surf->tris.begin() + tris},
                         surf->brush});
    }
    return shape;
}

// Every template the game loads, by the name of its global.
std::vector<std::pair<std::string, TMesh*>> loadedTemplates() {
    std::vector<std::pair<std::string, TMesh*>> all;
#define BLORPTIDE_LIST_TEMPLATE(name, file) all.emplace_back(#name, name);
    BLORPTIDE_TEMPLATE_MODELS(BLORPTIDE_LIST_TEMPLATE)
    BLORPTIDE_TEMPLATE_BORDERS(BLORPTIDE_LIST_TEMPLATE)
#undef BLORPTIDE_LIST_TEMPLATE
    all.emplace_back("bosssphere", bosssphere);
    for (int i = 0; i < kBorderMeshCount; ++i)
        all.emplace_back("bordermeshes[" + std::to_string(i) + "]", bordermeshes[static_cast<std::size_t>(i)]);
    return all;
}

class TemplateGeometry : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        screenPassHook = {};
        overrideStageCells({});
        savedResFolder = resFolder;
        resFolder = BLORPTIDE_BUILD_DIR "/res";
        loadTemplateMeshes();
        loadBorderMeshes();
        createEnemyDescriptions();
        for (const auto& [name, mesh] : loadedTemplates()) {
            ASSERT_NE(mesh, nullptr) << name;
            loaded.push_back({name, mesh, shapeOf(*mesh)});
        }
    }
    void TearDown() override {
        clearTemplateMeshGlobals();
        resFolder = savedResFolder;
        MenuTest::TearDown();
    }

    // Reports each template whose surfaces are no longer as loaded, then takes their new state
    // as the reference, so that a later scene is blamed only for what it changes itself.
    void expectTemplatesAsLoaded(const std::string& scene) {
        for (Template& t : loaded) {
            MeshShape now = shapeOf(*t.mesh);
            if (now == t.shape) continue;
            ADD_FAILURE() << scene << " changed the surfaces of " << t.name;
            t.shape = std::move(now);
        }
    }

    static void playSession(int level, int sublevel, int practicemode) {
        resetSessionGlobals();
        resetStageParams();
        platform::seedRnd(7);
        SessionRunner runner(level, sublevel, practicemode, 0);
        for (int t = 0; t < 3; ++t) runner.step();
        runner.finish();
    }

    static void openEveryStage() {
        visitUpTo(14);
        for (auto& level : levelProfiles)
            for (auto& stage : level) stage.exits = 3;
    }

    struct Template {
        std::string name;
        TMesh* mesh;
        MeshShape shape;
    };
    std::vector<Template> loaded;
    std::string savedResFolder;
};

TEST_F(TemplateGeometry, EverySceneBuiltTwiceLeavesTheTemplatesAsLoaded) {
    struct Scene {
        std::string name;
        std::function<void()> buildAndFree;
    };
    std::vector<Scene> scenes;
    for (int level = 1; level <= 15; ++level) {
        for (int sublevel = 0; sublevel < (level == 1 ? 1 : 3); ++sublevel) {
            const std::string stage = std::to_string(level) + static_cast<char>('a' + sublevel);
            scenes.push_back({stage, [=] { playSession(level, sublevel, 0); }});
            scenes.push_back({stage + " challenge", [=] { playSession(level, sublevel, 1); }});
        }
    }
    scenes.push_back({"tutorial", [] { playSession(16, 0, 0); }});
    scenes.push_back({"map with the start marker", [this] {
                          resetLevelProfiles();
                          build();
                          menu->freeall();
                          menu.reset();
                      }});
    scenes.push_back({"map of every stage, no start marker", [this] {
                          openEveryStage();
                          build();
                          menu->freeall();
                          menu.reset();
                      }});
    scenes.push_back({"gallery, nothing found", [] {
                          resetLevelProfiles();
                          bestiary g;
                          g.createent();
                          g.Free();
                      }});
    scenes.push_back({"gallery, everything found", [] {
                          openEveryStage();
                          bestiary g;
                          g.createent();
                          g.Free();
                      }});
    scenes.push_back({"title", [] {
                          titlescreen title;
                          title.createent();
                          title.freeall();
                      }});
    for (const auto& [sublevel, completed, expert] :
         {std::tuple{0, 14, 0}, {1, 14, 0}, {2, 14, 0}, {0, 14, 1}, {1, 14, 1}, {2, 13, 1}, {2, 14, 1}}) {
        scenes.push_back({"end screen " + std::to_string(sublevel) + "/" + std::to_string(completed) + "/" +
                              std::to_string(expert),
                          [=] {
                              endscreen screen;
                              screen.createent(sublevel, completed, expert);
                              screen.Free();
                          }});
    }
    scenes.push_back({"end-of-game screen", [] {
                          GameOverScreen screen = GameOverScreen::Create();
                          screen.createent();
                          screen.freeall();
                      }});

    for (const Scene& scene : scenes) {
        for (int visit = 1; visit <= 2; ++visit) {
            scene.buildAndFree();
            expectTemplatesAsLoaded(scene.name + ", visit " + std::to_string(visit));
        }
    }
}

}  // namespace
