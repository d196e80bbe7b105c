/*
 * Segments of following tails. Each TailPoint trails a leader point at a fixed distance. The
 * createent variants build the mesh for one look: a rescuable segment in the point's own colour, a
 * snake segment, or a woodlouse body or tail segment. The last three also set the follow distance
 * and the aligned rotation mode. Update drags the point onto the line to its leader and then
 * turns, scales and places the mesh. A head point gets no mesh and only moves.
 */
#include "session/effects/tailpoint.h"

#include <algorithm>
#include <array>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"

namespace {
struct SegmentLook {
    // Holds the address of the template pointer, so buildSegment reads whatever template is loaded
    // at build time.
    TMesh* const* mesh;
    float scale;
    const TextureRef* texture;  // none: untextured
    std::array<int, 3> colour;
    bool useColour;
    int blend, fx;
};

const SegmentLook kSnake = {&newg1mesh, 8, &metaltex, {0, 0, 0}, false, 3, 1};
const SegmentLook kWoodlouseBody = {&newwoodlousebodymesh, 6, &metaltex, {183, 139, 4}, true, 0, 1};
const SegmentLook kWoodlouseTail = {&newwoodlousetailmesh, 19, &metaltex, {183, 139, 4}, true, 0, 0};

TMesh* buildSegment(const SegmentLook& look, float x, float y) {
    // With no template loaded there is no segment mesh, and Update then only moves the point.
    if (!*look.mesh) return nullptr;
    TMesh* m = CopyMesh(*look.mesh);
    ScaleEntity(m, look.scale, look.scale, look.scale);
    if (look.texture) EntityTexture(m, *look.texture);
    EntityShininess(m, 1);
    if (look.useColour)
        EntityColor(m, static_cast<float>(look.colour[0]), static_cast<float>(look.colour[1]),
                    static_cast<float>(look.colour[2]));
    // A blend or fx of 0 leaves that setting untouched.
    if (look.blend != 0) EntityBlend(m, look.blend);
    if (look.fx != 0) EntityFX(m, look.fx);
    PositionEntity(m, x, y, 0);
    return m;
}
}  // namespace

std::shared_ptr<TailPoint> TailPoint::Create(float x, float y, int r, int g, int b) {
    auto p = std::make_shared<TailPoint>();
    p->x = x;
    p->y = y;
    p->r = r;
    p->g = g;
    p->b = b;
    return p;
}

int TailPoint::createent() {
    if (head == 1) return 0;
    // Built from this point's own colour. t and length are left unchanged, so this segment tumbles
    // in Update unless t was already 1.
    const SegmentLook tail = {&rescuablemesh, 8, nullptr, {r, g, b}, true, 0, 0};
    entity = buildSegment(tail, x, y);
    return 0;
}

int TailPoint::createent2() {
    // t = 1 makes Update align the mesh with the line to the leader; length is the follow
    // distance.
    t = 1;
    length = 15;
    if (head != 1) entity = buildSegment(kSnake, x, y);
    return 0;
}

int TailPoint::createent3() {
    t = 1;
    length = 7;
    if (head != 1) entity = buildSegment(kWoodlouseBody, x, y);
    return 0;
}

int TailPoint::createent4() {
    t = 1;
    length = 7;
    if (head != 1) entity = buildSegment(kWoodlouseTail, x, y);
    return 0;
}

int TailPoint::Update(float leaderx, float leadery, int index, float taper) {
    // Example: leader at (10, 0), point at (0, 0) and length 7 give an angle of 0, and the point
    // moves to (3, 0).
    Angle = atan2Deg(leadery - y, leaderx - x);
    // Pulled (or pushed) onto the line to the leader at exactly `length`.
    x = leaderx - cosDeg(Angle) * length;
    y = leadery - sinDeg(Angle) * length;
    if (head == 1) return 0;
    orbit += 1;
    if (!entity) return 0;
    if (t == 1) {
        RotateEntity(entity, 0, 0, Angle - 180);
        if (shrink == 1) {
            // The scale tapers by index, with 3 as the lowest value. Index 4 with taper 1.5 gives
            // 4, and the x axis is 2 larger at 6.
            const float s = std::max(10 - static_cast<float>(index) * taper, 3.0f);
            ScaleEntity(entity, s + 2, s, s);
        }
    } else {
        // Without t, the mesh tumbles: orbit grows by 1 per update on two axes.
        RotateEntity(entity, orbit, orbit, Angle);
    }
    PositionEntity(entity, x, y, 0);
    return 0;
}
