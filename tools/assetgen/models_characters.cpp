// The ship, the enemies and the bosses. Unit-sized (the game scales copies by about 8 to 20
// for enemies), ship noses along -X, distinct silhouettes by family.
#include <cmath>

#include "model_assets.h"
#include "model_kit.h"

namespace assetgen {
namespace {

constexpr float kModelsCharactersPi = 3.14159265f;

MeshBuilder playerBody() {
    // A sleek arrowhead hull with a cockpit, nose at -X, about radius 1.
    std::vector<P2> hull = {{-1.1f, 0}, {-0.2f, 0.32f}, {0.55f, 0.75f}, {0.8f, 0.6f}, {0.55f, 0.2f}, {0.75f, 0},
                            {0.55f, -0.2f}, {0.8f, -0.6f}, {0.55f, -0.75f}, {-0.2f, -0.32f}};
    MeshBuilder m = extrude(hull, -0.25f, 0.15f, 0.12f);
    m.append(sphere(0.22f, 14, 10), scale(1.7f, 0.9f, 0.8f).then(translate(-0.25f, 0, -0.26f)));
    m.append(capsule(0.3f, 0.12f, 12), translate(0.65f, 0.42f, 0));
    m.append(capsule(0.3f, 0.12f, 12), translate(0.65f, -0.42f, 0));
    return m;
}

MeshBuilder playerSpikes() {
    // Spikes that fan out behind and beside the hull.
    MeshBuilder m;
    const float angles[] = {150, 180, 210, 110, 250};
    for (float a : angles) {
        float r = a * kModelsCharactersPi / 180;
        V3 dir = {std::cos(r), std::sin(r), 0};
        m.append(cone(dir * 0.45f, dir * 1.25f, 0.1f, 8));
    }
    m.append(torus(0.45f, 0.05f, 32, 6));
    return m;
}

MeshBuilder menuPlayer() {
    MeshBuilder m = playerBody();
    m.append(playerSpikes());
    return m;
}

MeshBuilder jet() {
    // A flame jet: its wide base at the origin and the flame along -z, towards the play camera,
    // so a jet placed at a corner of an arena burns up out of it (the game stretches it in z).
    MeshBuilder m = lathe({{0, -0.2f}, {0.5f, -0.1f}, {0.35f, 0.4f}, {0.12f, 0.85f}, {0, 1.0f}}, 20);
    m.transform(rotX(180));
    return m;
}

MeshBuilder rocket() {
    MeshBuilder m = capsule(1.0f, 0.22f, 16);
    m.append(cone({-0.6f, 0, 0}, {-1.0f, 0, 0}, 0.2f, 12));
    for (int i = 0; i < 3; ++i) {
        std::vector<P2> fin = {{0.3f, 0.15f}, {0.7f, 0.15f}, {0.75f, 0.5f}, {0.55f, 0.5f}};
        m.append(extrude(fin, -0.03f, 0.03f), rotX(120.0f * i));
    }
    return m;
}

MeshBuilder laserBeam() {
    // A long glowing bar along +X (stretched by the game).
    MeshBuilder m = capsule(1.6f, 0.1f, 12);
    m.transform(translate(1.0f, 0, 0));
    return m;
}

MeshBuilder lightningBolt() {
    std::vector<V3> path = {{-1, 0, 0}, {-0.6f, 0.3f, 0}, {-0.2f, -0.25f, 0}, {0.2f, 0.3f, 0}, {0.6f, -0.2f, 0}, {1, 0.1f, 0}};
    return tube(path, 0.05f, false, 6);
}

MeshBuilder dragonHead() {
    MeshBuilder m = sphere(0.6f, 18, 12);
    m.transform(scale(1.4f, 0.8f, 0.6f));
    m.append(cone({-0.6f, 0, 0}, {-1.3f, 0, 0}, 0.35f, 12));
    m.append(cone({0.3f, 0.3f, -0.2f}, {0.9f, 0.9f, -0.2f}, 0.12f, 8));
    m.append(cone({0.3f, -0.3f, -0.2f}, {0.9f, -0.9f, -0.2f}, 0.12f, 8));
    m.append(sphere(0.1f, 8, 6), translate(-0.4f, 0.25f, -0.4f));
    m.append(sphere(0.1f, 8, 6), translate(-0.4f, -0.25f, -0.4f));
    return m;
}

MeshBuilder wingSegment(float length, float width, int spikes) {
    // A blade-like boss wing along +X, thick enough to act as a wall.
    std::vector<P2> o = {{0, -width * 0.5f}, {length * 0.7f, -width * 0.35f}, {length, 0}, {length * 0.7f, width * 0.35f}, {0, width * 0.5f}};
    MeshBuilder m = extrude(o, -0.2f, 0.2f, 0.08f);
    for (int i = 0; i < spikes; ++i) {
        float x = length * (0.2f + 0.6f * i / std::max(1, spikes - 1));
        m.append(cone({x, width * 0.3f, 0}, {x + 0.1f, width * 0.3f + 0.35f, 0}, 0.08f, 6));
    }
    return m;
}

// The crown of the final stage's two heart bosses. The game copies each plate and rolls it
// about the boss's centre: the crest to 270, the left wing plates to 260, 240, 220 and the right
// ones to 280, 300, 320 (wings scaled 110, the crest 90 along its roll axis and 100 across).
// Each plate is built the way it stands at that start roll and then turned back by it, so at
// the start the crest stands over the heart and the wings fan out to its left and right, all of
// it above the heart's middle: shots from below reach the heart, while from above and the sides
// the plates (walls to shots) catch them. The plates begin clear of the beating heart, and they
// are deep enough to cut the shots' plane where the cave boss hangs its crown 50 nearer the
// camera than the heart.
constexpr float kCrownFront = -0.25f;
constexpr float kCrownBack = 0.65f;
constexpr float kCrownInner = 0.5f;  // where the wing plates begin, out from the centre

struct CrownWing {
    float roll;       // the start roll the game gives the plate
    float stand;      // its direction from the centre at that roll (0 right, 90 up)
    float length, halfWidth;
    bool left;        // left plates are the right ones mirrored
};

MeshBuilder crownWing(const CrownWing& w) {
    // A blade along +X with a crown point on its edge that faces the crest.
    const float r0 = kCrownInner, r1 = kCrownInner + w.length, h = w.halfWidth;
    std::vector<P2> o = {{r0, -h},
                         {r0 + 0.8f * w.length, -0.5f * h},
                         {r1, 0},
                         {r0 + 0.75f * w.length, 0.7f * h},
                         {r0 + 0.58f * w.length, 0.85f * h},
                         {r0 + 0.5f * w.length, h + 0.14f},
                         {r0 + 0.36f * w.length, h},
                         {r0, h}};
    if (w.left)
        for (P2& p : o) p[1] = -p[1];
    MeshBuilder m = extrude(o, kCrownFront, kCrownBack, 0.04f);
    m.append(sphere(0.07f, 10, 6), translate(r0 + 0.22f * w.length, 0, kCrownFront));
    m.transform(rotZ(w.stand - w.roll));
    return m;
}

MeshBuilder crownCrest() {
    // Built upright (x across, y up) in units of the crest's scale: 100 across, 90 up.
    const std::vector<P2> o = {{-0.3f, 0.55f}, {0.3f, 0.55f},   {0.36f, 1.15f}, {0.15f, 0.93f},
                               {0, 1.35f},     {-0.15f, 0.93f}, {-0.36f, 1.15f}};
    MeshBuilder m = extrude(o, kCrownFront, kCrownBack, 0.04f);
    m.append(sphere(0.1f, 12, 8), translate(0, 0.75f, kCrownFront));
    // Upright (x, y) becomes local (-y, x), which a roll of 270 turns upright again.
    m.transform(rotZ(90));
    return m;
}

constexpr CrownWing kCrownWings[6] = {
    {260, 120, 0.75f, 0.17f, true}, {240, 145, 0.7f, 0.15f, true}, {220, 167, 0.62f, 0.13f, true},
    {280, 60, 0.75f, 0.17f, false}, {300, 35, 0.7f, 0.15f, false}, {320, 13, 0.62f, 0.13f, false},
};

MeshBuilder vortex() {
    // A spiral galaxy of two arms around a core sphere.
    MeshBuilder m = sphere(0.3f, 16, 10);
    for (int arm = 0; arm < 3; ++arm) {
        std::vector<V3> p;
        for (int i = 0; i <= 40; ++i) {
            float t = i / 40.0f;
            float a = arm * 2 * kModelsCharactersPi / 3 + t * 2.5f * kModelsCharactersPi;
            float r = 0.3f + 0.7f * t;
            p.push_back({r * std::cos(a), r * std::sin(a), 0});
        }
        m.append(tube(p, 0.07f, false, 8));
    }
    return m;
}

MeshBuilder boss15b() {
    // The hitbox boss: a heavy armoured eye with four claws; the whole silhouette counts.
    MeshBuilder m = sphere(0.7f, 24, 16);
    m.append(torus(0.8f, 0.12f, 40, 10));
    for (int i = 0; i < 4; ++i) {
        std::vector<P2> claw = {{0.75f, -0.18f}, {1.3f, -0.1f}, {1.45f, 0.15f}, {1.2f, 0.05f}, {0.75f, 0.18f}};
        m.append(extrude(claw, -0.2f, 0.2f, 0.06f), rotZ(45.0f + 90.0f * i));
    }
    return m;
}

MeshBuilder crusher() {
    // A drum standing along Y (scaled tall by the stage), with ribs.
    MeshBuilder m = lathe({{0, -1}, {0.9f, -1}, {1, -0.9f}, {1, 0.9f}, {0.9f, 1}, {0, 1}}, 32);
    m.transform(rotX(90));
    for (int i = -2; i <= 2; ++i) m.append(torus(1.0f, 0.06f, 32, 6), rotX(90).then(translate(0, i * 0.4f, 0)));
    return m;
}

MeshBuilder boss6cBase(int variant) {
    // The 5c boss machine (drawn mirrored): a solid block with pipes.
    std::vector<P2> o = variant == 0 ? std::vector<P2>{{-1, -1}, {1, -1}, {1, 0.2f}, {0.5f, 0.6f}, {-1, 0.6f}}
                                     : std::vector<P2>{{-0.8f, -0.8f}, {0.8f, -0.8f}, {0.8f, 0.8f}, {-0.8f, 0.8f}};
    MeshBuilder m = extrude(o, -0.4f, 0.4f, 0.1f);
    m.append(tube({{-0.8f, -0.5f, -0.4f}, {0.6f, -0.5f, -0.4f}}, 0.08f, false, 8));
    m.append(tube({{-0.8f, -0.2f, -0.4f}, {0.6f, -0.2f, -0.4f}}, 0.08f, false, 8));
    return m;
}

MeshBuilder shaft() {
    MeshBuilder m = capsule(1.6f, 0.18f, 14);
    m.transform(rotZ(90));
    for (int i = -3; i <= 3; ++i) m.append(torus(0.2f, 0.04f, 20, 6), rotX(90).then(translate(0, i * 0.25f, 0)));
    return m;
}

MeshBuilder arm14b() {
    // One arm of the 14b machine: a tapered beam from the centre outward (+X).
    std::vector<P2> o = {{0, -0.2f}, {2.0f, -0.1f}, {2.2f, 0}, {2.0f, 0.1f}, {0, 0.2f}};
    MeshBuilder m = extrude(o, -0.15f, 0.15f, 0.05f);
    m.append(sphere(0.2f, 12, 8), translate(2.1f, 0, 0));
    return m;
}

// A fuse fits inside the 40 x 40 hit box its stages give it at scale 60, however it is turned
// (it reaches 0.3 from its centre), so a shot meets the box before the fuse's wall ends the shot.
MeshBuilder fuse() {
    MeshBuilder m = capsule(0.28f, 0.11f, 16);
    m.transform(rotZ(90));
    m.append(torus(0.14f, 0.035f, 24, 6), rotX(90).then(translate(0, 0.1f, 0)));
    m.append(torus(0.14f, 0.035f, 24, 6), rotX(90).then(translate(0, -0.1f, 0)));
    return m;
}

MeshBuilder laserTurret() {
    MeshBuilder m = turret(0.6f, 1.1f, 2);
    m.append(torus(0.65f, 0.06f, 32, 6));
    return m;
}

MeshBuilder tankerBody() {
    MeshBuilder m = capsule(1.2f, 0.45f, 20);
    m.append(box(0.5f, 0.55f, 0.2f), translate(0.1f, 0, 0.1f));
    return m;
}

MeshBuilder flower(int petals, float size) {
    MeshBuilder m = sphere(size * 0.3f, 14, 10);
    for (int i = 0; i < petals; ++i) {
        m.append(sphere(size * 0.25f, 10, 8), scale(1.8f, 0.8f, 0.4f).then(translate(size * 0.55f, 0, 0.05f)).then(rotZ(360.0f * i / petals)));
    }
    return m;
}

MeshBuilder petal() {
    MeshBuilder m = sphere(0.5f, 14, 10);
    m.transform(scale(2.0f, 0.7f, 0.3f).then(translate(1.0f, 0, 0)));
    return m;
}

MeshBuilder stalk() {
    std::vector<V3> p;
    for (int i = 0; i <= 20; ++i) {
        float t = i / 20.0f;
        p.push_back({0.15f * std::sin(t * 6), -1 + 2 * t, 0});
    }
    MeshBuilder m = tube(p, 0.08f, false, 8);
    m.append(sphere(0.2f, 10, 8), scale(1.6f, 0.6f, 0.3f).then(rotZ(30)).then(translate(0.25f, 0, 0)));
    return m;
}

MeshBuilder roots() {
    MeshBuilder m;
    for (int i = 0; i < 5; ++i) {
        std::vector<V3> p;
        float a = (-60 + 30.0f * i) * kModelsCharactersPi / 180;
        for (int k = 0; k <= 12; ++k) {
            float t = k / 12.0f;
            p.push_back({std::sin(a) * t + 0.1f * std::sin(t * 9 + i), -std::cos(a) * t, 0});
        }
        m.append(tube(p, 0.07f * (1.0f - 0.02f * i), false, 6));
    }
    return m;
}

MeshBuilder ladybug() {
    MeshBuilder m = sphere(0.8f, 20, 12);
    m.transform(scale(1.0f, 0.85f, 0.6f));
    m.append(sphere(0.35f, 12, 8), translate(-0.8f, 0, -0.05f));
    for (int i = 0; i < 6; ++i) {
        float x = -0.3f + 0.3f * (i % 3), y = (i < 3 ? 0.3f : -0.3f);
        m.append(sphere(0.13f, 8, 6), translate(x, y, -0.42f));
    }
    return m;
}

MeshBuilder swooperWing() {
    std::vector<P2> o = {{0, -0.15f}, {0.6f, -0.3f}, {1.3f, -0.1f}, {1.5f, 0.2f}, {0.8f, 0.15f}, {0, 0.15f}};
    return extrude(o, -0.06f, 0.06f, 0.03f);
}

MeshBuilder ufo() { return saucer(1.0f, 0.4f); }

MeshBuilder battery() {
    MeshBuilder m = capsule(1.0f, 0.4f, 16);
    m.transform(rotZ(90));
    m.append(box(0.15f, 0.1f, 0.15f), translate(0, 0.95f, 0));
    m.append(torus(0.42f, 0.05f, 24, 6), rotX(90).then(translate(0, 0.3f, 0)));
    return m;
}

MeshBuilder ringBullet(int rings) {
    MeshBuilder m;
    for (int i = 0; i < rings; ++i) m.append(torus(0.5f + 0.25f * i, 0.1f, 32, 8), rotX(i * 50.0f));
    return m;
}

MeshBuilder generator() {
    MeshBuilder m = lathe({{0, -0.6f}, {0.5f, -0.5f}, {0.7f, 0}, {0.5f, 0.5f}, {0, 0.6f}}, 6);
    m.append(torus(0.85f, 0.08f, 6, 6));
    return m;
}

MeshBuilder electrode() {
    MeshBuilder m = sphere(0.45f, 16, 10);
    m.append(torus(0.75f, 0.07f, 32, 6));
    m.append(torus(0.75f, 0.07f, 32, 6), rotX(90));
    return m;
}

MeshBuilder cornerCannon() {
    MeshBuilder m = extrude({{-0.6f, -0.6f}, {0.6f, -0.6f}, {-0.6f, 0.6f}}, -0.3f, 0.3f, 0.08f);
    m.append(tube({{-0.2f, -0.2f, -0.2f}, {0.6f, 0.6f, -0.2f}}, 0.12f, false, 10));
    return m;
}

MeshBuilder dna() {
    MeshBuilder m;
    for (int strand = 0; strand < 2; ++strand) {
        std::vector<V3> p;
        for (int i = 0; i <= 60; ++i) {
            float t = i / 60.0f;
            float a = t * 4 * kModelsCharactersPi + strand * kModelsCharactersPi;
            p.push_back({-1.5f + 3 * t, 0.35f * std::cos(a), 0.35f * std::sin(a)});
        }
        m.append(tube(p, 0.06f, false, 6));
    }
    for (int i = 0; i < 12; ++i) {
        float t = (i + 0.5f) / 12, a = t * 4 * kModelsCharactersPi;
        V3 c = {-1.5f + 3 * t, 0, 0}, d = {0, 0.35f * std::cos(a), 0.35f * std::sin(a)};
        m.append(tube({c + d, c - d}, 0.03f, false, 5));
    }
    return m;
}

MeshBuilder mirror() {
    MeshBuilder m = extrude(circleOutline(1.0f, 6, 90), -0.08f, 0.08f, 0.05f);
    m.append(torus(1.0f, 0.06f, 6, 6), rotZ(30));
    return m;
}

MeshBuilder newtarget() {
    MeshBuilder m;
    for (int i = 0; i < 3; ++i) m.append(torus(0.3f + 0.3f * i, 0.05f, 40, 6));
    m.append(sphere(0.12f, 10, 8));
    return m;
}

// Most enemies turn with roll -Angle and move along their own +X: their fronts face +X.
MeshBuilder faceForward(MeshBuilder m) {
    m.transform(rotZ(180));
    return m;
}

struct ModelsCharactersDef {
    const char* name;
    std::function<MeshBuilder()> build;
};

}  // namespace

void addCharacterModels(std::vector<ModelAsset>& v) {
    const std::vector<ModelsCharactersDef> defs = {
        // Ship and shots.
        {"newplayerbody2", playerBody},
        {"newplayerspikes3", playerSpikes},
        // The ship that marks the player on the menu map, which scales it by 0.4.
        {"menuplayer", [] { return menuIcon(menuPlayer(), 0.4f, 2.5f); }},
        {"menuplayerred", menuPlayer},
        {"newrocket", [] { return faceForward(rocket()); }},
        {"newmoonrocket", [] { return faceForward(rocket()); }},
        {"1ajet", jet},
        {"new9ajet", [] { return faceForward(dart(2.0f, 1.3f, 1)); }},
        {"14bship", [] { return faceForward(dart(2.0f, 1.6f, 0)); }},
        {"new8cship", [] { return faceForward(dart(2.0f, 1.2f, 2)); }},
        {"new9cship", [] { return faceForward(dart(1.8f, 1.8f, 1)); }},
        {"12cship", [] { return faceForward(dart(2.0f, 1.0f, 0)); }},
        {"ship11a", [] { return faceForward(dart(2.0f, 1.4f, 2)); }},
        {"newhollowship", [] { MeshBuilder m = ring(0.8f, 0.18f); m.append(faceForward(dart(1.2f, 0.8f, 0))); return m; }},
        {"newfalc", [] { MeshBuilder m = dart(2.0f, 2.0f, 2); m.transform(rotZ(90)); return m; }},  // flies along local -Y
        {"newswooper7b", [] { return winged(1.1f, 0.4f, 0.35f); }},
        // Grunts and invaders: voxel glyphs and small spiky drones.
        {"grunt1", [] { return spiky(4, 0.5f, 0.5f, 1, false); }},
        {"newg1", [] { return crystal(4, 1.0f, 0.25f); }},
        {"newg2", [] { return crystal(3, 1.0f, 0.25f); }},
        {"newgrunt3", [] { return crystal(5, 1.0f, 0.25f); }},
        {"newgrunt4", [] { return blades(3, 1.0f, 0.1f); }},
        {"newgrunt5", [] { return spiky(6, 0.5f, 0.45f, 5); }},
        {"newgrunt6", [] { return ringed(1, 0.45f, 6); }},
        {"newgrunt7", [] { return crystal(6, 1.0f, 0.2f); }},
        {"newgrunt8", [] { return gear(8, 1.0f, 0.75f, 0.3f); }},
        {"newgrunt9", [] { return blades(4, 1.0f, 0.2f); }},
        {"newgrunt10", [] { return spiky(8, 0.45f, 0.5f, 10, false); }},
        {"newgrunt102", [] { return crystal(8, 1.0f, 0.2f); }},
        {"grunt11", [] { return ringed(2, 0.4f, 11); }},
        {"newgrunt12", [] { return blades(5, 1.0f, 0.15f); }},
        {"newgrunt13", [] { return crystal(4, 1.0f, 0.35f); }},
        {"14cgrunt", [] { return invader(0x69f6f9f0u ^ 0x0f0f0000u, 2.0f); }},
        {"newinvader1", [] { return invader(0x6f9ff6f9u, 2.0f); }},
        {"newinvader2", [] { return invader(0x96ff6996u, 2.0f); }},
        {"newinvader3", [] { return invader(0xf99f6ff6u, 2.0f); }},
        {"enemiesmenu", [] { return menuIcon(invader(0x6f9ff6f9u, 2.0f), 0.4f, 5); }},
        {"newufo", ufo},
        // Spiky family.
        {"mine", [] { return spiky(8, 0.5f, 0.45f, 20); }},
        {"11bmine", [] { return spiky(6, 0.55f, 0.4f, 21); }},
        {"14cbomb", [] { return spiky(10, 0.55f, 0.35f, 22); }},
        {"15bspikey", [] { return spiky(12, 0.55f, 0.5f, 23); }},
        {"13bspikey", [] { return spiky(9, 0.5f, 0.5f, 24); }},
        {"12cspikey", [] { return spiky(7, 0.5f, 0.55f, 25); }},
        {"12aspikey", [] { return spiky(5, 0.55f, 0.5f, 26); }},
        {"new8aspikey", [] { return spiky(11, 0.5f, 0.45f, 27); }},
        {"newspiker", [] { return spiky(6, 0.45f, 0.6f, 28, false); }},
        {"10bspikes", [] { MeshBuilder m = cone({0, 0, 0}, {1.2f, 0, 0}, 0.35f, 14); m.append(sphere(0.3f, 12, 8)); return m; }},
        {"new12aspikesmiddle", [] { return spiky(16, 0.7f, 0.4f, 29, false); }},
        {"12aspikering", [] { MeshBuilder m = ring(1.0f, 0.1f); for (int i = 0; i < 12; ++i) { float a = i * 30 * kModelsCharactersPi / 180; V3 d = {std::cos(a), std::sin(a), 0}; m.append(cone(d, d * 1.4f, 0.08f, 6)); } return m; }},
        // Ringed family.
        {"ringbullet", [] { return ringBullet(1); }},
        {"ringbullet3", [] { return ringBullet(3); }},
        {"triplering", [] { return ringBullet(3); }},
        {"newringshot", [] { return ringed(2, 0.35f, 30); }},
        {"neworbiter", [] { return ringed(3, 0.3f, 31); }},
        {"newatom", [] { return ringed(3, 0.25f, 32); }},
        {"pulsewave", [] { return ring(1.0f, 0.08f); }},
        {"pulser", [] { MeshBuilder m = sphere(0.5f, 16, 10); m.append(ring(0.8f, 0.1f)); m.append(ring(1.0f, 0.05f)); return m; }},
        {"newtarget", newtarget},
        {"newelectrode", electrode},
        {"newgenerator", generator},
        // Segmented family.
        {"crawler", [] { return segmented(5, 2.0f, 0.4f, 0.5f); }},
        {"triplecrawler", [] { return segmented(3, 1.6f, 0.45f, 0.2f); }},
        {"newcrawler2", [] { return segmented(4, 1.8f, 0.45f, 0.4f); }},
        {"snakehead", [] { return faceForward([] { MeshBuilder m = sphere(0.55f, 16, 10); m.transform(scale(1.3f, 1, 0.7f)); m.append(cone({-0.5f, 0.25f, -0.2f}, {-0.9f, 0.45f, -0.2f}, 0.1f, 6)); m.append(cone({-0.5f, -0.25f, -0.2f}, {-0.9f, -0.45f, -0.2f}, 0.1f, 6)); return m; }()); }},
        {"snake2", [] { MeshBuilder m = sphere(0.5f, 14, 9); m.transform(scale(1, 1, 0.7f)); m.append(torus(0.5f, 0.06f, 24, 6)); return m; }},
        {"newwoodlousehead", [] { MeshBuilder m = sphere(0.6f, 16, 10); m.transform(scale(0.8f, 1.2f, 0.6f)); m.append(tube({{-0.3f, 0.4f, 0}, {-0.9f, 0.8f, 0}}, 0.05f, false, 6)); m.append(tube({{-0.3f, -0.4f, 0}, {-0.9f, -0.8f, 0}}, 0.05f, false, 6)); return m; }},
        {"newwoodlousebody", [] { MeshBuilder m = lathe({{0, -0.5f}, {0.7f, -0.35f}, {0.9f, 0}, {0.7f, 0.3f}, {0, 0.4f}}, 24); m.transform(scale(0.7f, 1.2f, 1)); return m; }},
        {"newwoodlousetail", [] { MeshBuilder m = sphere(0.6f, 14, 9); m.transform(scale(0.7f, 1.0f, 0.6f)); m.append(cone({0.3f, 0.3f, 0}, {0.9f, 0.5f, 0}, 0.08f, 6)); m.append(cone({0.3f, -0.3f, 0}, {0.9f, -0.5f, 0}, 0.08f, 6)); return m; }},
        {"newdna", dna},
        {"newbug8a", [] { MeshBuilder m = winged(0.9f, 0.2f, 0.4f); m.transform(rotZ(90)); return m; }},  // flies along local -Y
        // Winged family.
        {"newswooperhead", [] { return faceForward([] { MeshBuilder m = sphere(0.6f, 16, 10); m.transform(scale(1.3f, 0.8f, 0.7f)); m.append(cone({-0.7f, 0, 0}, {-1.1f, 0, 0}, 0.2f, 8)); return m; }()); }},
        {"newswooperwing", swooperWing},
        {"birdwing", swooperWing},
        {"newtankerwings", [] { return winged(1.2f, 0.3f, 0.3f); }},
        {"13cwing", [] { return wingSegment(1.6f, 0.6f, 3); }},
        {"newfly2", [] { return winged(0.8f, 0.1f, 0.45f); }},
        {"newflypod", [] { MeshBuilder m = capsule(0.8f, 0.35f, 14); m.append(ring(0.45f, 0.05f)); return m; }},
        {"newfirebug", [] { MeshBuilder m = winged(0.7f, 0.2f, 0.35f); m.append(sphere(0.2f, 10, 8), translate(0.55f, 0, 0)); return m; }},
        {"newladybug", ladybug},
        // Spinners and blades.
        {"newspin", [] { return blades(3, 1.0f, 0.25f); }},
        {"newspinner", [] { return blades(4, 1.0f, 0.0f); }},
        {"newshuriken2", [] { return crystal(4, 1.0f, 0.12f); }},
        {"14bspinblades", [] { return blades(6, 1.0f, 0.15f); }},
        {"14bspincenter", [] { MeshBuilder m = sphere(0.45f, 18, 12); m.append(ring(0.55f, 0.08f)); return m; }},
        {"14aspinner", [] { return blades(3, 1.0f, 0.3f); }},
        {"new9cspinner", [] { return blades(5, 1.0f, 0.2f); }},
        {"new6cspinner", [] { return gear(6, 1.0f, 0.7f, 0.3f); }},
        {"newpaddleswitch2", [] { MeshBuilder m = box(0.9f, 0.25f, 0.15f); m.append(sphere(0.3f, 12, 8)); return m; }},
        // Shooters and turrets.
        {"newminigunner", [] { return turret(0.6f, 1.0f, 3); }},
        {"newspreader", [] { MeshBuilder m = turret(0.55f, 0.8f, 1); m.append(turret(0.01f, 0.8f, 1), rotZ(35)); m.append(turret(0.01f, 0.8f, 1), rotZ(-35)); return m; }},
        {"newthreeway", [] { return turret(0.55f, 0.9f, 3); }},
        {"newfourway", [] { MeshBuilder m = sphere(0.5f, 14, 10); for (int i = 0; i < 4; ++i) m.append(tube({{0, 0, 0}, {1.0f, 0, 0}}, 0.12f, false, 8), rotZ(90.0f * i)); return m; }},
        {"newevillauncher", [] { MeshBuilder m = turret(0.7f, 0.9f, 2); m.append(spiky(6, 0.01f, 0.0f, 1, false)); return m; }},
        {"newlasercannon", [] { return turret(0.6f, 1.2f, 1); }},
        {"new6ccornercannon", cornerCannon},
        {"new10cgunner", [] { return turret(0.6f, 0.9f, 2); }},
        {"new10cwotsit", [] { return blob(0.7f, 0.25f, 40); }},
        {"new8clasergit", [] { return faceForward([] { MeshBuilder m = capsule(0.8f, 0.3f, 14); m.append(cone({-0.6f, 0, 0}, {-1.1f, 0, 0}, 0.15f, 8)); return m; }()); }},
        {"newnorita8c", [] { return ringed(2, 0.5f, 41); }},
        {"harvester", [] { MeshBuilder m = blades(2, 1.0f, 0.0f); m.append(ring(0.45f, 0.1f)); return m; }},
        {"newflamer", [] { MeshBuilder m = sphere(0.45f, 14, 10); m.append(cone({0.3f, 0, 0}, {1.0f, 0, 0}, 0.25f, 10)); m.append(ring(0.5f, 0.06f)); return m; }},
        {"zap", lightningBolt},
        {"lightningmesh2", lightningBolt},
        {"14alaser", laserBeam},
        {"10blaser", laserBeam},
        {"new12blaser", laserBeam},
        {"new9claser2", laserBeam},
        {"newdropcube", [] { return box(0.2f, 0.2f, 0.2f); }},
        {"newsquaredropper", [] { MeshBuilder m = box(0.7f, 0.7f, 0.3f); m.append(ring(0.95f, 0.07f, 4), rotZ(45)); return m; }},
        {"newmirror2", mirror},
        {"mouse2", [] { return faceForward([] { MeshBuilder m = sphere(0.6f, 16, 10); m.transform(scale(1.4f, 0.9f, 0.6f)); m.append(sphere(0.2f, 10, 8), translate(0.3f, 0.5f, 0)); m.append(sphere(0.2f, 10, 8), translate(0.3f, -0.5f, 0)); m.append(tube({{0.8f, 0, 0}, {1.2f, 0.2f, 0}, {1.5f, 0, 0}}, 0.04f, false, 6)); return m; }()); }},
        {"new13box", [] { MeshBuilder m = box(0.7f, 0.7f, 0.7f); m.append(ring(0.9f, 0.05f)); return m; }},
        {"13cblob", [] { return blob(0.8f, 0.3f, 42); }},
        {"3bthing", [] { return blob(0.8f, 0.2f, 43); }},
        {"new8bthing", [] { return blob(0.8f, 0.35f, 44); }},
        {"12btanker", tankerBody},
        {"claw11a", [] { std::vector<P2> o = {{0, -0.2f}, {0.8f, -0.5f}, {1.2f, -0.2f}, {0.9f, -0.25f}, {0.6f, 0}, {0.9f, 0.25f}, {1.2f, 0.2f}, {0.8f, 0.5f}, {0, 0.2f}}; return extrude(o, -0.15f, 0.15f, 0.05f); }},
        // Hearts, suns and stars.
        {"bigheart", [] { return heartShape(1.0f, 0.3f); }},
        {"8bsun", [] { MeshBuilder m = sphere(0.6f, 20, 14); for (int i = 0; i < 12; ++i) { float a = i * 30 * kModelsCharactersPi / 180; V3 d = {std::cos(a), std::sin(a), 0}; m.append(cone(d * 0.55f, d * 1.1f, 0.12f, 6)); } return m; }},
        {"8bstar", [] { return crystal(5, 1.0f, 0.25f); }},
        {"rescuable", [] { MeshBuilder m = capsule(0.6f, 0.4f, 16); m.append(ring(0.55f, 0.07f), rotY(90)); return m; }},
        {"newbattery", battery},
        {"newfuse", fuse},
        {"newflowerhead", [] { return flower(8, 1.0f); }},
        {"menuflower", [] { MeshBuilder m = flower(6, 1.0f); m.append(stalk(), scale(0.8f).then(translate(0, -1.0f, 0.1f))); return m; }},
        {"petal", petal},
        {"newflowerstalk", stalk},
        {"newflowerroots", roots},
        {"asteroid1", [] { return blob(0.9f, 0.3f, 45); }},
        // Bosses and big machines.
        {"dragon", dragonHead},
        {"15cboss1", crownCrest},
        {"15cboss2", [] { return crownWing(kCrownWings[0]); }},
        {"15cboss3", [] { return crownWing(kCrownWings[1]); }},
        {"15cboss4", [] { return crownWing(kCrownWings[2]); }},
        {"15cboss5", [] { return crownWing(kCrownWings[3]); }},
        {"15cboss6", [] { return crownWing(kCrownWings[4]); }},
        {"15cboss7", [] { return crownWing(kCrownWings[5]); }},
        {"15ccannon", [] { return turret(0.7f, 1.3f, 1); }},
        {"boss15b", boss15b},
        {"vortex", vortex},
        {"15alasers", laserTurret},
        {"14bcenter", [] { MeshBuilder m = sphere(0.8f, 24, 16); m.append(ring(0.9f, 0.1f)); m.append(ring(0.9f, 0.08f), rotX(90)); return m; }},
        {"14barm", arm14b},
        {"12acenter", [] { MeshBuilder m = gear(12, 1.0f, 0.8f, 0.4f); m.append(sphere(0.5f, 16, 10)); return m; }},
        {"49boss2", [] { MeshBuilder m = spiky(10, 0.8f, 0.5f, 50); m.append(ring(1.1f, 0.08f)); return m; }},
        {"newbigboss", [] { MeshBuilder m = saucer(1.0f, 0.35f); m.append(spiky(8, 0.01f, 0.0f, 2, false)); m.append(turret(0.01f, 1.2f, 2), rotZ(180)); return m; }},
        {"boss6aspikes", [] { MeshBuilder m; for (int i = 0; i < 8; ++i) { float a = i * 45 * kModelsCharactersPi / 180; V3 d = {std::cos(a), std::sin(a), 0}; m.append(cone(d * 0.8f, d * 1.5f, 0.15f, 8)); } m.append(ring(0.85f, 0.1f)); return m; }},
        {"boss6abody", [] { return sphere(0.9f, 24, 16); }},
        {"boss6acannon", [] { return turret(0.5f, 1.2f, 1); }},
        {"boss6atop", [] { return lathe({{0, -0.5f}, {0.4f, -0.4f}, {0.6f, 0}, {0, 0.1f}}, 24); }},
        {"newboss6cbase", [] { return boss6cBase(0); }},
        {"newboss6cbase2", [] { return boss6cBase(1); }},
        {"newboss6cshaft", shaft},
        {"newboss6chead", [] { MeshBuilder m = sphere(0.7f, 20, 14); m.transform(scale(1.2f, 0.9f, 0.7f)); m.append(turret(0.01f, 1.0f, 2), rotZ(180)); return m; }},
        {"crusher", crusher},
    };
    for (const auto& d : defs) v.push_back({std::string("models/") + d.name + ".b3d", d.build});
}

}  // namespace assetgen
