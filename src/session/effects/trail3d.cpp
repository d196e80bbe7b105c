/*
 * Builds and animates a decorative ribbon. createent hangs a ball off a randomly turned pivot at
 * (xpos, ypos, zpos), gives it a target pivot and three corner pivots, and builds the tube mesh
 * from those corners. Each update moves the ball along a closed figure around its pivot, turns the
 * pivot, aims the ball and shifts the tube's rings one step, so the newest ring always sits at the
 * corners. Free releases children before their parents.
 */
#include "session/effects/trail3d.h"

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "app/entity_refs.h"

using platform::Rand;

namespace {
// Moves vertex v to p's global position (the 1 flag of EntityX/Y/Z), so the tube lives in world
// space while the corners ride on the ball.
void toGlobalPosition(TSurface* surf, int v, TEntity* p) {
    VertexCoords(surf, v, EntityX(p, 1), EntityY(p, 1), EntityZ(p, 1));
}
}  // namespace

int trail3d::Free() {
    // Children first, so no pointer outlives its entity.
    freeEntityRef(testp1);
    freeEntityRef(testp2);
    freeEntityRef(testp3);
    freeEntityRef(ball_tar);
    freeEntityRef(ball);
    freeEntityRef(ball_piv);
    freeEntityRef(trail);
    return 0;
}

std::shared_ptr<trail3d> trail3d::Create(int sections, int r, int g, int b) {
    auto t = std::make_shared<trail3d>();
    t->sections = sections;
    t->r = r;
    t->g = g;
    t->b = b;
    return t;
}

int trail3d::createent() {
    ball_piv = CreatePivot();
    PositionEntity(ball_piv, xpos, ypos, zpos);
    // Without a template mesh the ball is an empty mesh, so its child pivots still exist and the
    // tube still works.
    ball = mesh3bthing ? CopyMesh(mesh3bthing, ball_piv) : CreateMesh(ball_piv);
    ball_tar = CreatePivot(ball_piv);
    testp1 = CreatePivot(ball);
    testp2 = CreatePivot(ball);
    testp3 = CreatePivot(ball);
    // This random orange is only the first frame's colour, because update overwrites the ball's
    // colour every frame.
    EntityColor(ball, 255, static_cast<float>(Rand(0, 200)), 0);
    // The three corners form a triangle, left, top and right of the ball, and are scaled with it
    // by the 0.2 at ScaleEntity.
    PositionEntity(testp1, -0.6f, 0, 0);
    PositionEntity(testp2, 0, 1, 0);
    PositionEntity(testp3, 0.6f, 0, 0);
    // With showball 0 the ball is nearly invisible and only the tube shows; with 1 the ball glows
    // additively and the tube is hidden instead.
    if (showball == 0) EntityAlpha(ball, 0.01f);
    ScaleEntity(ball, 0.2f, 0.2f, 0.2f);
    if (showball == 1) {
        EntityBlend(ball, 3);
        EntityAlpha(ball, 0.6f);
    }
    // Every ring starts at the corners' positions before the random rotation below, so the first
    // update's reset is needed to gather them at the real start.
    trail = createtrailmesh(sections, testp1, testp2, testp3, r, g, b);
    if (showball == 1) HideEntity(trail);
    const auto pitch = static_cast<float>(Rand(0, 359));
    const auto yaw = static_cast<float>(Rand(0, 359));
    const auto roll = static_cast<float>(Rand(0, 359));
    RotateEntity(ball_piv, pitch, yaw, roll);
    return 0;
}

int trail3d::update() {
    // The ball's path has period 360 in a: at a = 0 it is at (rad, rad, 0), and at a = 90 it is at
    // (0, -rad, 0).
    PositionEntity(ball, rad * cosDeg(a), rad * cosDeg(2 * a), (rad / 2) * sinDeg(2 * a));
    // The target's x and z follow the same curve 10 degrees ahead, so PointEntity turns the ball
    // roughly along its direction of travel.
    PositionEntity(ball_tar, 0.01f + rad * cosDeg(a + 10), rad * sinDeg(a + 20),
                   0.01f + (rad / 2) * sinDeg(2 * (a + 10)));
    // The whole circuit drifts by 0.25·spd yaw and 0.1·spd roll per frame.
    TurnEntity(ball_piv, 0, 0.25f * spd, 0.1f * spd);
    PointEntity(ball, ball_tar, 0);
    RotateEntity(ball, EntityPitch(ball, 1), EntityYaw(ball, 1), 0);
    // Runs only while a still holds its initial -1: every vertex lands on a corner, so the tube
    // grows out of the ball instead of spanning from its build position.
    if (a == -1) resettrail(trail, testp1, testp2, testp3);
    shifttrail(trail, testp1, testp2, testp3);
    if (a > 360) a -= 360;
    // With amod in [-1, 1] the step per frame is between -0.9 and 1.1 degrees, and a negative step
    // runs the circuit backwards.
    a += amod + 0.1f;
    EntityTexture(trail, metaltex2tex, 0, 0);
    EntityBlend(trail, 3);
    // Green swings between 65 and 195 around 130, with a period of 360 / 6 = 60 frames.
    coltime += 6;
    EntityColor(ball, 255, 130 + 65 * sinDeg(static_cast<float>(coltime)), 0);
    return 0;
}

// Vertices are laid out ring by ring, ring k at indices 3k, 3k+1 and 3k+2 (p1, p2, p3), and ring 0
// is the one shifttrail pins to the corners.
TMesh* createtrailmesh(int sections, TEntity* p1, TEntity* p2, TEntity* p3, int r, int g, int b) {
    TMesh* mesh = CreateMesh();
    TSurface* surf = CreateSurface(mesh);
    auto addRing = [&] {
        for (TEntity* p : {p1, p2, p3}) AddVertex(surf, EntityX(p, 1), EntityY(p, 1), EntityZ(p, 1), 0, 0, 0);
    };
    addRing();
    for (int i = 0; i < sections; ++i) {
        addRing();
        const int w = 3 * i;
        // Each side of the triangle (p1-p2, p2-p3, p3-p1) joins ring i to ring i+1 with two
        // triangles; for i = 0 the side p1-p2 is (0, 1, 3) and (1, 4, 3).
        AddTriangle(surf, w, w + 1, w + 3);
        AddTriangle(surf, w + 1, w + 4, w + 3);
        AddTriangle(surf, w + 1, w + 2, w + 4);
        AddTriangle(surf, w + 2, w + 5, w + 4);
        AddTriangle(surf, w, w + 3, w + 5);
        AddTriangle(surf, w, w + 5, w + 2);
    }
    const int n = 3 * (sections + 1);
    for (int j = 0; j < n; ++j) {
        float alpha = 1 - static_cast<float>(j) / static_cast<float>(n);
        // The newest ring is faint and the next one half opaque, then alpha falls linearly: with
        // sections = 9, n = 30, vertex 6 gets 0.8 and vertex 29 gets about 0.03.
        if (j < 3) alpha = 0.1f;
        else if (j < 6) alpha = 0.5f;
        VertexColor(surf, j, static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), alpha);
    }
    EntityFX(mesh, 47);  // full-bright, vertex colours, flat, no fog, forced blending
    return mesh;
}

void shifttrail(TMesh* mesh, TEntity* p1, TEntity* p2, TEntity* p3) {
    TSurface* surf = GetSurface(mesh, 1);
    if (!surf) return;
    // Walking down from the last vertex means each vertex reads v - 3 before that one is
    // overwritten, so the oldest ring's positions drop off; colours stay with their index, so the
    // fade stays fixed along the tube.
    for (int v = CountVertices(surf) - 1; v >= 3; --v)
        VertexCoords(surf, v, VertexX(surf, v - 3), VertexY(surf, v - 3), VertexZ(surf, v - 3));
    toGlobalPosition(surf, 0, p1);
    toGlobalPosition(surf, 1, p2);
    toGlobalPosition(surf, 2, p3);
}

void resettrail(TMesh* mesh, TEntity* p1, TEntity* p2, TEntity* p3) {
    TSurface* surf = GetSurface(mesh, 1);
    if (!surf) return;
    // Steps down three at a time from the last vertex; the guards keep indices from going below 0
    // when the count is not a multiple of three.
    for (int v = CountVertices(surf) - 1; v >= 0; v -= 3) {
        toGlobalPosition(surf, v, p1);
        if (v >= 1) toGlobalPosition(surf, v - 1, p2);
        if (v >= 2) toGlobalPosition(surf, v - 2, p3);
    }
}
