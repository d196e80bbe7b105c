/*
 * Builds and animates a stage's shared arena and backdrop pieces from small look and parameter
 * structs. Creation functions return new engine entities that the caller owns. Per-tick functions
 * take those entities together with the stage's counters (camtimer, fade, bordershidden, ready).
 * Sky spheres exist only when backgrounds is 1, so the sky animator accepts null. freeStageKit
 * releases what the kit stores on borderbase, including the warp points.
 */
#include "stages/stage_kit.h"

#include <algorithm>
#include <cmath>

#include "app/degree_trig.h"
#include "app/entity_refs.h"
#include "app/geometry.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "session/effects/warppoint.h"
#include "stages/borderbase.h"

namespace {

constexpr int kStageKitBorderCollisionType = 2;
constexpr float kStageKitShineAlpha = 0.8f;
constexpr int kShineFx = 33;
constexpr int kSkySegments = 16;

// Reads through the address at call time, so a look built before textures load still picks up the
// loaded texture. A null address gives a null texture.
TextureRef textureOf(const TextureRef* ref) { return ref != nullptr ? *ref : nullptr; }

// Example: offset 5, a 2, A 10, Cos, tSign -1, camstartrad 3 and t 60 give 5 + 6 + 10 cos(-60) =
// 16.
float swayValue(const SwayAxis& axis, float camstartrad, float t) {
    const float angle = axis.tSign * t;
    const float wave = axis.trig == Trig::Sin ? sinDeg(angle) : cosDeg(angle);
    return axis.offset + axis.a * camstartrad + axis.A * wave;
}

void rotateBySway(TCamera* camera, const SwayRow& row, float camstartrad, float t) {
    if (camera == nullptr) return;
    RotateEntity(camera, swayValue(row.pitch, camstartrad, t), swayValue(row.yaw, camstartrad, t),
                 swayValue(row.roll, camstartrad, t));
}

}  // namespace

void buildBorder(const BorderLook& look, TMesh*& ent, TMesh*& shine) {
    // A non-null look.source wins over the mesh index. The index is cast without a range check, so
    // it must name an existing entry of bordermeshes.
    TMesh* source = look.source != nullptr ? *look.source : bordermeshes[static_cast<std::size_t>(look.mesh)];
    ent = CopyMesh(source);
    ScaleEntity(ent, look.scale[0], look.scale[1], look.scale[2]);
    PositionEntity(ent, look.x, look.y, 0);
    EntityType(ent, kStageKitBorderCollisionType);
    EntityTexture(ent, metaltex);
    if (look.blend != 0) EntityBlend(ent, look.blend);
    if (look.shininess > 0) EntityShininess(ent, look.shininess);

    // The shine is a second copy of the same source, shrunk by shineShrink on each axis. It stays
    // at the arena centre whatever look.x and look.y are.
    shine = CopyMesh(source);
    ScaleEntity(shine, look.scale[0] - look.shineShrink, look.scale[1] - look.shineShrink,
                look.scale[2] - look.shineShrink);
    PositionEntity(shine, 800, -600, -1);
    EntityAlpha(shine, kStageKitShineAlpha);
    EntityFX(shine, kShineFx);
}

TMesh* copyOrCube(TMesh* source) { return source != nullptr ? CopyMesh(source) : CreateCube(); }

TMesh* makeBackPlane(const BackPlaneLook& look) {
    TMesh* plane = look.sphere ? CreateSphere() : CreateCube();
    ScaleEntity(plane, look.scale[0], look.scale[1], look.scale[2]);
    EntityAlpha(plane, look.alpha);
    PositionEntity(plane, 800, -600, look.z);
    RotateEntity(plane, 0, 0, look.roll);
    EntityColor(plane, 0, 0, 0);
    EntityFX(plane, look.fx);
    return plane;
}

void stepRippleFrame(int& index, float camtimer) {
    // fmod is compared exactly, so the frame advances only when camtimer lands on an even whole
    // value. For example, index kRippleTextureCount - 1 at camtimer 6 wraps to 0, while camtimer 5
    // or 6.5 leaves it unchanged.
    if (std::fmod(camtimer, 2.0f) == 0) {
        index += 1;
        if (index > kRippleTextureCount - 1) index = 0;
    }
}

void animateBackPlane(TMesh* bgmesh, int& index, float camtimer, float fade) {
    // The frame steps before the null check, so the index keeps counting even with no mesh.
    // Example: fade 0.8 gives alpha 0.8 - 0.2 = 0.6.
    stepRippleFrame(index, camtimer);
    if (bgmesh == nullptr) return;
    EntityTexture(bgmesh, ripplebgtex[static_cast<std::size_t>(index)]);
    EntityAlpha(bgmesh, 0.8f - fade / 4);
}

TMesh* makeSkySphere(const SkyLook& look) {
    if (backgrounds != 1) return nullptr;
    TMesh* sky = CreateSphere(kSkySegments);
    FlipMesh(sky);
    EntityTexture(sky, textureOf(look.texture));
    if (look.blend != 0) EntityBlend(sky, look.blend);
    EntityFX(sky, look.fx);
    EntityAlpha(sky, look.alpha);
    EntityColor(sky, look.colour[0], look.colour[1], look.colour[2]);
    PositionEntity(sky, look.position[0], look.position[1], look.position[2]);
    RotateEntity(sky, look.rotation[0], look.rotation[1], look.rotation[2]);
    ScaleEntity(sky, look.scale, look.scale, look.scale);
    if (look.hidden) HideEntity(sky);
    return sky;
}

void animateSky(TMesh* sky, const SkyMotion& motion, float fade) {
    if (sky == nullptr) return;
    EntityAlpha(sky, motion.baseAlpha - fade);
    TurnEntity(sky, motion.turn[0], motion.turn[1], motion.turn[2]);
}

void DriftField::add(TMesh* object, float startZ, float objectSpeed, float startAlpha) {
    EntityAlpha(object, startAlpha);
    objects.push_back(object);
    z.push_back(startZ);
    speed.push_back(objectSpeed);
    alpha.push_back(startAlpha);
}

// Example: i 2, step 90 and r 100 give angle 180 and the point (-1000, -100).
std::array<float, 2> backdropRingPoint(int i, float stepDegrees, float r) {
    const float a = stepDegrees * static_cast<float>(i);
    return {-1000 + r * sinDeg(a), r * cosDeg(a)};
}

void updateDriftField(DriftField& field, const DriftParams& params, int bordershidden, int ready, float camzoom) {
    for (std::size_t i = 0; i < field.size(); ++i) {
        TMesh* object = field.objects[i];
        float& z = field.z[i];
        float& alpha = field.alpha[i];
        if (z > params.fadeInAbove) alpha = std::min(alpha + params.fadeInStep, params.fadeCap);
        EntityAlpha(object, alpha);
        // The object is placed before z moves, so it is drawn at the previous tick's depth. Its x
        // and y are kept as they are.
        PositionEntity(object, EntityX(object), EntityY(object), z);
        if (bordershidden == 0) {
            // Example: speed 2, zoomPull 50 and camzoom 0.1 lower z by 7 a tick.
            z -= field.speed[i] + params.zoomPull * camzoom;
            const float k = params.turnScalesWithSpeed ? field.speed[i] : 1.0f;
            TurnEntity(object, k * params.turn[0], k * params.turn[1], k * params.turn[2]);
        } else {
            // In the exit phase a fixed step above 0 replaces the speed. Otherwise the default
            // divisor 10 turns speed 2 into 0.2 a tick.
            z -= params.hiddenFixedStep > 0 ? params.hiddenFixedStep : field.speed[i] / params.hiddenSpeedDivisor;
            TurnEntity(object, params.hiddenTurn[0], params.hiddenTurn[1], params.hiddenTurn[2]);
        }
        // Example with defaults: ready 1, z 9 and alpha 0.02 give alpha -0.005, so the object
        // restarts at farZ with alpha 0.
        const bool fadeOutActive = ready == 1 && (!params.fadeOutOnlyWhenBordersHidden || bordershidden == 1);
        if (z <= params.fadeOutAt && fadeOutActive) {
            alpha -= params.fadeOutStep;
            if (alpha <= 0) {
                z = params.farZ;
                alpha = 0;
            }
        }
        if (z < params.nearLimit) {
            z = params.farZ;
            alpha = 0;
        }
    }
}

void freeDriftField(DriftField& field) {
    // Entities are freed first, then the whole field is replaced by an empty one, which keeps the
    // parallel vectors in step.
    for (TMesh*& object : field.objects) freeEntityRef(object);
    field = DriftField{};
}

TSprite* makeBackdropSprite(const SpriteLook& look) {
    TSprite* sprite = CreateSprite();
    EntityTexture(sprite, textureOf(look.texture));
    EntityColor(sprite, look.colour[0], look.colour[1], look.colour[2]);
    if (look.blend != 0) EntityBlend(sprite, look.blend);
    if (look.hidden) HideEntity(sprite);
    return sprite;
}

void freeSprites(std::vector<TSprite*>& sprites) {
    for (TSprite*& sprite : sprites) freeEntityRef(sprite);
}

void applySway(const borderbase& stage, const CameraSway& sway, TCamera* cam, TCamera* bgcam) {
    const float t = stage.camtimer;
    const float r = stage.camstartrad;
    rotateBySway(cam, sway.play, r, t);
    const bool background = backgrounds == 1 && (!sway.backgroundWhileBordersShownOnly || stage.bordershidden == 0);
    if (background) rotateBySway(bgcam, sway.background, r, t);
    // Example: t 360 with the default Z gives camzoom2d - zoompwr + 0.00017, since sin(90) is 1.
    // The result still passes through the zoom floor.
    zoomPlayCamera(cam, stage.camzoom2d - stage.zoompwr + sway.Z * sinDeg(t / 4));
}

int rotatecamWithSway(borderbase& stage, const CameraSway& sway, TCamera* cam, TCamera* bgcam) {
    // The qualified call runs borderbase's own rotatecam rather than any derived override, so a
    // stage override that calls this function does not call itself.
    stage.borderbase::rotatecam(cam, bgcam);
    applySway(stage, sway, cam, bgcam);
    return 0;
}

void zoomPlayCamera(TCamera* cam, float zoom) {
    if (cam != nullptr) CameraZoom(cam, std::max(zoom, kPlayZoomFloor));
}

// Example: scales 1.5 and 1.3 differ by 0.2, which gives a cut of 0.0007.
float wideWindowZoomCut() { return screenScaleX - screenScaleY >= 0.15f ? 0.0007f : 0.0f; }

// y is negated to turn the world's upward y into arena coordinates. World (800, -600) maps to the
// default centre (800, 600).
int ArenaEllipse::containsWorld(float x, float y) const { return pointInEllipse(x, -y, cx, cy, rx, ry); }

void freeStageKit(borderbase& stage) {
    freeEntityRef(stage.ent1);
    freeEntityRef(stage.ent2);
    freeEntityRef(stage.ent3);
    freeEntityRef(stage.shineent1);
    freeEntityRef(stage.shineent2);
    freeEntityRef(stage.shineent3);
    freeEntityRef(stage.bgmesh);
    freeEntityRef(stage.exitent);
    for (TSprite*& ring : stage.rings) freeEntityRef(ring);
    // Iterating over pointers to the members lets the loop reset the stage's own shared pointers.
    // Free runs only on a warppoint that exists.
    for (std::shared_ptr<warppoint>* exit : {&stage.warp, &stage.warp2, &stage.warp3, &stage.warp4}) {
        if (*exit) (*exit)->Free();
        *exit = nullptr;
    }
}
