/*
 * Defines one TMesh pointer for each entry of the two X-macro lists, and loads each from resFolder
 * and hides it. It also fills the border table from its own file array. The same lists are
 * expanded three times, to define, load and clear the globals, so adding an entry to a list covers
 * all three. loadGameMesh never returns null, because a null load is replaced by a new cube.
 */
#include "app/template_meshes.h"

#include <string>

#include "app/startup_state.h"
#include "engine3d/commands.h"
#include "platform/paths.h"

// Expanded over both lists, so each declared name gets exactly one definition, and each stays null
// until loadTemplateMeshes runs.
#define BLORPTIDE_DEFINE_TEMPLATE(name, file) TMesh* name = nullptr;
BLORPTIDE_TEMPLATE_MODELS(BLORPTIDE_DEFINE_TEMPLATE)
BLORPTIDE_TEMPLATE_BORDERS(BLORPTIDE_DEFINE_TEMPLATE)
#undef BLORPTIDE_DEFINE_TEMPLATE

TMesh* bosssphere = nullptr;
std::array<TMesh*, kBorderMeshSlots> bordermeshes{};

namespace {

constexpr int kBossSphereSegments = 16;

constexpr const char* kBorderMeshFiles[kBorderMeshCount] = {
    "borders/newborder2v3.b3d", "models/border.b3d",    "borders/border11_1.b3d", "borders/border9.b3d",
    "borders/border5.b3d",      "borders/border6.b3d",  "borders/border7.b3d",    "borders/border8.b3d",
    "borders/border10.b3d",     "borders/border11_1.b3d", "borders/nborder13.b3d", "borders/border12.b3d",
    "borders/newborder142.b3d", "models/border.b3d",    "borders/spikeborder.b3d",
};

// Returns its argument so that it can wrap a load in one expression; a null mesh is passed through
// without being hidden.
TMesh* hidden(TMesh* mesh) {
    if (mesh != nullptr) HideEntity(mesh);
    return mesh;
}

}  // namespace

const char* borderMeshFile(int index) {
    // An index outside 0 to 14 gives an empty text rather than a null pointer.
    return index >= 0 && index < kBorderMeshCount ? kBorderMeshFiles[index] : "";
}

TMesh* loadGameMesh(const char* file) {
    TMesh* mesh = LoadMesh(platform::joinPath(resFolder, file));
    // The loader gives a cube for a file it cannot read; should it give nothing, make the cube
    // here, so every copy of a template has something to copy.
    return mesh != nullptr ? mesh : CreateCube();
}

void loadTemplateMeshes() {
// Each template is loaded and hidden in the same statement, in list order, and all of them come
// before bosssphere is made.
#define BLORPTIDE_LOAD_TEMPLATE(name, file) name = hidden(loadGameMesh(file));
    BLORPTIDE_TEMPLATE_MODELS(BLORPTIDE_LOAD_TEMPLATE)
    BLORPTIDE_TEMPLATE_BORDERS(BLORPTIDE_LOAD_TEMPLATE)
#undef BLORPTIDE_LOAD_TEMPLATE
    bosssphere = hidden(CreateSphere(kBossSphereSegments));
}

void loadBorderMeshes() {
    // All fifteen are loaded in one pass and hidden in a second; the pointer that hidden returns
    // is dropped there, because it is already stored.
    for (int i = 0; i < kBorderMeshCount; ++i) bordermeshes[static_cast<std::size_t>(i)] = loadGameMesh(kBorderMeshFiles[i]);
    for (int i = 0; i < kBorderMeshCount; ++i) hidden(bordermeshes[static_cast<std::size_t>(i)]);
}

void clearTemplateMeshGlobals() {
#define BLORPTIDE_CLEAR_TEMPLATE(name, file) name = nullptr;
    BLORPTIDE_TEMPLATE_MODELS(BLORPTIDE_CLEAR_TEMPLATE)
    BLORPTIDE_TEMPLATE_BORDERS(BLORPTIDE_CLEAR_TEMPLATE)
#undef BLORPTIDE_CLEAR_TEMPLATE
    bosssphere = nullptr;
    // Clears all fifty slots, including the ones loadBorderMeshes never fills.
    bordermeshes.fill(nullptr);
}
