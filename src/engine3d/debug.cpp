/*
 * Implements the TDebug inspector, which writes its text through TPlazm2D::Text. DebugEntity runs
 * in a fixed order on each call. It whitens the previous selection if it still exists, reads the
 * numpad keys to move through the root's descendants and a mesh's surfaces, refreshes the sphere,
 * surface and centre markers, then writes the chosen page. The selection numbers and page live in
 * TDebug's statics. The marker meshes and the last selection live in this file's anonymous
 * namespace, and each marker is created on first need and again whenever the world no longer lists
 * it.
 */
#include "engine3d/debug.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine3d/camera.h"
#include "engine3d/light.h"
#include "engine3d/mesh.h"
#include "engine3d/pivot.h"
#include "engine3d/plazm2d.h"
#include "engine3d/sprite.h"
#include "engine3d/texture.h"
#include "platform/keyboard.h"

namespace {

constexpr int kNumpadPlus = 107;
constexpr int kNumpadMinus = 109;
constexpr int kNumpadDivide = 111;
constexpr int kNumpadMultiply = 106;
constexpr int kNumpad0 = 96;
// The page keys are read as kNumpad1 + 0 to 4, so the digit codes must run consecutively from
// kNumpad1.
constexpr int kNumpad1 = 97;

// The marker meshes and the last selection. They are entities of the world, so they are
// looked up again before use: clearing the world may have freed them, and a new entity may
// have taken the same address, so the markers are also recognised by their names.
constexpr const char* kSphereName = "TDebug bounding sphere";
constexpr const char* kHighlightName = "TDebug surface highlight";
TMesh* marker_sphere = nullptr;
TMesh* highlight = nullptr;
// The entity DebugEntity returned last time; its colour is set back to white on the next call.
TEntity* previous = nullptr;
// Kept beside previous so that a different entity reusing the freed address is recoloured only if
// it also has the same class.
std::string previous_class;

// A linear search of TEntity::entity_list, so each check costs one pass over every entity; null is
// never alive.
bool alive(const TEntity* ent) {
    return ent != nullptr &&
           std::find(TEntity::entity_list.begin(), TEntity::entity_list.end(), ent) != TEntity::entity_list.end();
}

bool aliveMarker(const TEntity* ent, const char* name) { return alive(ent) && ent->name == name; }

// Formats with %g, six significant digits: 0.25 prints as 0.25 and 1234567 as 1.23457e+06.
std::string number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

void line(int x, int y, const std::string& text) { TPlazm2D::Text(x, y, text); }

// Draws one brush as rows 20 pixels apart from y = 100: seven brush fields, then name, flags and
// blend for texture slots 0 to 3, nineteen rows ending at y = 460. An empty slot prints an empty
// name and 0.
void brushColumn(int x, const TBrush& brush) {
    int y = 100;
    auto row = [&](const std::string& text) {
        line(x, y, text);
        y += 20;
    };
    row("Name: " + brush.name);
    row("Red: " + number(brush.red));
    row("Green: " + number(brush.green));
    row("Blue: " + number(brush.blue));
    row("Alpha: " + number(brush.alpha));
    row("Blend: " + std::to_string(brush.blend));
    row("FX: " + std::to_string(brush.fx));
    for (int i = 0; i < 4; ++i) {
        const auto& tex = brush.tex[static_cast<std::size_t>(i)];
        const std::string slot = "Tex" + std::to_string(i);
        row(slot + " Name: " + (tex ? tex->file : std::string()));
        row(slot + " Flags: " + (tex ? std::to_string(tex->flags) : std::string("0")));
        row(slot + " Blend: " + (tex ? std::to_string(tex->blend) : std::string("0")));
    }
}

}  // namespace

// The type checks are independent, so an entity whose type derives from several tested classes
// counts once for each. Bones are counted by class name alone, which can be on top of a type
// count.
int TDebug::DebugWorld() {
    int entities = 0, cameras = 0, lights = 0, pivots = 0, meshes = 0, sprites = 0, bones = 0;
    for (const TEntity* ent : TEntity::entity_list) {
        ++entities;
        if (dynamic_cast<const TCamera*>(ent) != nullptr) ++cameras;
        if (dynamic_cast<const TLight*>(ent) != nullptr) ++lights;
        if (dynamic_cast<const TPivot*>(ent) != nullptr) ++pivots;
        if (dynamic_cast<const TMesh*>(ent) != nullptr) ++meshes;
        if (dynamic_cast<const TSprite*>(ent) != nullptr) ++sprites;
        if (ent->class_name == "Bone") ++bones;
    }
    line(0, 120, "Entities: " + std::to_string(entities));
    line(0, 140, "Cameras: " + std::to_string(cameras));
    line(0, 160, "Lights: " + std::to_string(lights));
    line(0, 180, "Pivots: " + std::to_string(pivots));
    line(0, 200, "Meshes: " + std::to_string(meshes));
    line(0, 220, "Sprites: " + std::to_string(sprites));
    line(0, 240, "Bones: " + std::to_string(bones));
    return 0;
}

TEntity* TDebug::DebugEntity(TEntity* root, TCamera* camera) {
    if (root == nullptr) return nullptr;
    if (alive(previous) && previous->class_name == previous_class) previous->EntityColor(255, 255, 255);

    const int descendants = TEntity::CountAllChildren(root);
    if (platform::keyHit(kNumpadPlus) > 0) ++debug_entity_no;
    if (platform::keyHit(kNumpadMinus) > 0) --debug_entity_no;
    // Clamped to the range 0 to the descendant count, where 0 means the root. With three
    // descendants, pressing + at 3 leaves 3, and pressing − at 0 leaves 0.
    debug_entity_no = std::clamp(debug_entity_no, 0, descendants);
    TEntity* ent = root;
    if (debug_entity_no > 0) {
        int count = 0;
        // count starts at 0 for GetChildFromAll; if no entity comes back, the root stays selected.
        TEntity* found = root->GetChildFromAll(debug_entity_no, count);
        if (found != nullptr) ent = found;
    }

    TSurface* surf = nullptr;
    if (auto* mesh = dynamic_cast<TMesh*>(ent)) {
        if (platform::keyHit(kNumpadDivide) > 0) --debug_surface_no;
        if (platform::keyHit(kNumpadMultiply) > 0) ++debug_surface_no;
        // Surfaces count from 1 here. A mesh with no surfaces still clamps to 1, so GetSurface(1)
        // decides whether surf is null. A non-mesh resets the number to 0 and keeps surf null.
        debug_surface_no = std::clamp(debug_surface_no, 1, std::max(1, mesh->CountSurfaces()));
        surf = mesh->GetSurface(debug_surface_no);
    } else {
        debug_surface_no = 0;
    }

    if (platform::keyHit(kNumpad0) > 0) debug_markers = debug_markers != 0 ? 0 : 1;
    // Markers are refreshed before the page is drawn. With markers off, the sphere and highlight
    // meshes hide themselves and UpdateMarker draws nothing.
    UpdateBoundingSphere(ent);
    UpdateSurface(ent, surf);
    UpdateMarker(ent, camera);

    // Numpad 1 to 5 set pages 1 to 5. The switch has cases for 1 to 3 only, so pages 4 and 5 both
    // show EntityInfo4.
    for (int page = 1; page <= 5; ++page) {
        if (platform::keyHit(kNumpad1 + page - 1) > 0) debug_page = page;
    }
    line(0, 0,
         "Entity: " + std::to_string(debug_entity_no) + "/" + std::to_string(descendants) + ". Name: " + ent->name +
             ". Class: " + ent->class_name);
    switch (debug_page) {
    case 1:
        EntityInfo1(ent);
        break;
    case 2:
        EntityInfo2(ent, surf);
        break;
    case 3:
        EntityInfo3(ent, surf);
        break;
    default:
        EntityInfo4(ent, camera);
        break;
    }
    previous = ent;
    previous_class = ent->class_name;
    return ent;
}

int TDebug::UpdateBoundingSphere(TEntity* ent) {
    // Recreated when missing or freed, and named so that aliveMarker can tell it apart from
    // another entity at a reused address.
    if (!aliveMarker(marker_sphere, kSphereName)) {
        marker_sphere = TMesh::CreateSphere(16);
        marker_sphere->NameEntity(kSphereName);
        marker_sphere->EntityColor(255, 0, 0);
        marker_sphere->EntityAlpha(0.25f);
    }
    if (debug_markers == 0 || dynamic_cast<TMesh*>(ent) == nullptr) {
        marker_sphere->HideEntity();
        return 0;
    }
    marker_sphere->ShowEntity();
    float x = 0, y = 0, z = 0, radius = 0;
    // Bounds are refreshed before the sphere is read, as UpdateMarker does before it reads min_x
    // to max_z. The marker is then placed and scaled in global space (the trailing 1), uniformly
    // by the radius.
    ent->GetBounds();
    ent->BoundingSphereNew(x, y, z, radius);
    marker_sphere->PositionEntity(x, y, z, 1);
    marker_sphere->ScaleEntity(radius, radius, radius, 1);
    return 0;
}

int TDebug::UpdateSurface(TEntity* ent, TSurface* surf) {
    if (!aliveMarker(highlight, kHighlightName)) {
        highlight = TMesh::CreateMesh();
        highlight->NameEntity(kHighlightName);
        highlight->CreateSurface();
        highlight->EntityColor(255, 0, 0);
        highlight->EntityAlpha(0.5f);
        highlight->EntityOrder(-99);
    }
    // Surface 1 is emptied and the mesh is flagged as changed on every call, even when the mesh is
    // then hidden, so no copy of an earlier surface remains.
    TSurface* target = highlight->GetSurface(1);
    target->ClearSurface(1, 1);
    highlight->GeometryChanged(true);
    // target == surf when the highlight mesh itself is inspected; its surface was just cleared, so
    // there is nothing to copy.
    if (debug_markers == 0 || surf == nullptr || target == surf) {
        highlight->HideEntity();
        return 0;
    }
    highlight->ShowEntity();
    // Each corner is transformed out of ent's space and added as a new vertex, so shared vertices
    // are duplicated: a surface of 12 triangles becomes 36 vertices.
    for (int t = 0; t < surf->CountTriangles(); ++t) {
        int corners[3];
        for (int c = 0; c < 3; ++c) {
            const int v = surf->TriangleVertex(t, c);
            TEntity::TFormPoint(surf->VertexX(v), surf->VertexY(v), surf->VertexZ(v), ent, nullptr);
            corners[c] = target->AddVertex(TEntity::tformed_x, TEntity::tformed_y, TEntity::tformed_z);
        }
        target->AddTriangle(corners[0], corners[1], corners[2]);
    }
    return 0;
}

int TDebug::UpdateMarker(TEntity* ent, TCamera* camera) {
    if (camera == nullptr || debug_markers == 0) return 0;
    if (auto* mesh = dynamic_cast<TMesh*>(ent)) {
        mesh->GetBounds();
        // For a mesh, an X marks the centre of its local bounding box, the midpoint of each
        // min/max pair. The centre is transformed out of ent's space and projected, and the result
        // is read back from TCamera's statics.
        TEntity::TFormPoint((mesh->min_x + mesh->max_x) / 2, (mesh->min_y + mesh->max_y) / 2,
                            (mesh->min_z + mesh->max_z) / 2, ent, nullptr);
        camera->CameraProject(TEntity::tformed_x, TEntity::tformed_y, TEntity::tformed_z);
        line(static_cast<int>(TCamera::projected_x), static_cast<int>(TCamera::projected_y), "X");
    }
    camera->CameraProject(ent->EntityX(1), ent->EntityY(1), ent->EntityZ(1));
    line(static_cast<int>(TCamera::projected_x), static_cast<int>(TCamera::projected_y), "O");
    return 0;
}

int TDebug::EntityInfo1(TEntity* ent) {
    line(0, 40, "1. Entity Position Info");
    int y = 80;
    // Global values come first, then local, each as a heading and six rows 20 pixels apart: global
    // from y = 80 to 200, local from 220 to 340.
    for (const int glob : {1, 0}) {
        line(0, y, glob == 1 ? "Global:" : "Local:");
        y += 20;
        const float values[6] = {ent->EntityX(glob),     ent->EntityY(glob),   ent->EntityZ(glob),
                                 ent->EntityPitch(glob), ent->EntityYaw(glob), ent->EntityRoll(glob)};
        const char* labels[6] = {"X: ", "Y: ", "Z: ", "Pitch: ", "Yaw: ", "Roll: "};
        for (int i = 0; i < 6; ++i) {
            line(0, y, labels[i] + number(values[i]));
            y += 20;
        }
    }
    return 0;
}

int TDebug::EntityInfo2(TEntity* ent, TSurface* surf) {
    line(0, 40, "2. Surface Info");
    auto* mesh = dynamic_cast<TMesh*>(ent);
    if (mesh == nullptr) {
        line(0, 80, "Entity is not a mesh!");
        return 0;
    }
    if (surf == nullptr) {
        line(0, 80, "No surface");
        return 0;
    }
    line(0, 80, "Surface " + std::to_string(debug_surface_no) + "/" + std::to_string(mesh->CountSurfaces()));
    line(0, 100, "Vertices: " + std::to_string(surf->CountVertices()) + "/" + std::to_string(mesh->CountVertices()));
    line(0, 120,
         "Triangles: " + std::to_string(surf->CountTriangles()) + "/" + std::to_string(mesh->CountTriangles()));
    line(0, 140, "Alpha Enabled: " + std::to_string(surf->alpha_enable));
    line(0, 160, "Surf Vmin: " + std::to_string(surf->vmin));
    line(0, 180, "Surf Vmax: " + std::to_string(surf->vmax));
    return 0;
}

int TDebug::EntityInfo3(TEntity* ent, TSurface* surf) {
    line(0, 40, "3. Brush Info");
    line(0, 80, "Entity Brush:");
    // The entity's own brush always fills the left column; the surface brush goes into a second
    // column at x = 200, and only for a mesh with a selected surface.
    brushColumn(0, ent->brush);
    auto* mesh = dynamic_cast<TMesh*>(ent);
    if (mesh == nullptr) return 0;
    if (surf == nullptr) {
        line(200, 80, "No surface");
        return 0;
    }
    line(200, 80,
         "Surface " + std::to_string(debug_surface_no) + "/" + std::to_string(mesh->CountSurfaces()) + " Brush:");
    brushColumn(200, surf->brush);
    return 0;
}

int TDebug::EntityInfo4(TEntity* ent, TCamera* camera) {
    line(0, 40, "3. Camera Info");
    if (camera == nullptr) {
        line(0, 80, "Camera entity not specified!");
        return 0;
    }
    line(0, 80, "EntityInView: " + number(camera->EntityInView(ent)));
    return 0;
}
