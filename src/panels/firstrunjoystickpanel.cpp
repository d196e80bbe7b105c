/*
 * Runs the first-run gamepad set-up as a flow over the four pages, plus a small test arena. Each
 * Update calls every page's Update, then on a display toggle hides all the pages and reopens the
 * one for the current phase. Next it acts on the current phase's answer, turns the star sphere and
 * draws all four pages. Phase 0 asks the Xbox question. Phases 1 to 3 are the set-up pages, with
 * doPlayerarea driving a test ship, its shots and close range attacks. finished becomes 1 on an
 * Xbox yes, on page 1's back item or on page 3's finish. Free releases the ship, the meshes and
 * the bullets that remain.
 */
#include "panels/firstrunjoystickpanel.h"

#include "app/degree_trig.h"
#include "app/display_toggle.h"
#include "app/entity_refs.h"
#include "app/game_textures.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/draw_helpers.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "platform/draw2d_state.h"
#include "platform/joystick.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "platform/window.h"
#include "session/effects/glshrap.h"
#include "session/effects/glsprite.h"
#include "session/player.h"
#include "session/shots/bullet.h"

namespace {

// Button numbers 0 to 15 are scanned for close range attacks.
constexpr int kFirstrunjoystickpanelButtons = 16;

// The frame round the test area: the plain border (bordermeshes entry 1) stretched upright.
constexpr int kFrameMesh = 1;
// createent places the border at −kFirstrunjoystickpanelShipStartY but creates the ship at
// +kFirstrunjoystickpanelShipStartY.
constexpr float kShipStartX = 550, kFirstrunjoystickpanelShipStartY = 630;  // arena
// A fixed aim point handed to the ship's Update on every pass.
constexpr float kAimX = 800, kAimY = 600;

constexpr float kStarTextureScale = 0.2f;
constexpr float kStarSphereScale = 800;
constexpr float kStarTurn = 0.02f;

// While the ship is shooting, one shot every 5th pass, counted on time, which restarts at 0 with
// each phase.
constexpr int kShotEvery = 5;
constexpr int kSparksPerShot = 10;
// 36 sparks at 10-degree steps cover a full circle.
constexpr int kAttackSparks = 36;
constexpr float kAttackRadius = 45;
// An attack sets powerradiustime to 5; each pass with allowCRA 1 lowers it, and the ring is drawn
// while it is above 0.
constexpr int kShrinkingRingPasses = 5;
constexpr float kFirstrunjoystickpanelRingStep = 20;

// Buttons already used for firing or pausing never trigger a close range attack.
bool firstrunjoystickpanelIsFireOrPauseButton(int b) {
    return b == jFireUpButton || b == jFireDownButton || b == jfireLeftButton || b == jFireRightButton ||
           b == jsuicideButton;
}

// stars is taken by reference, so the caller's starsmesh receives the sphere. FlipMesh turns its
// faces inward, so it is seen from inside.
void buildStarSphere(TMesh*& stars) {
    ScaleTexture(starstex, kStarTextureScale, kStarTextureScale);
    stars = CreateSphere(8);
    EntityTexture(stars, starstex);
    ScaleEntity(stars, kStarSphereScale, kStarSphereScale, kStarSphereScale);
    PositionEntity(stars, 800, -600, -400);
    FlipMesh(stars);
    EntityBlend(stars, 3);
}

}  // namespace

// A fixed mapping of axis names and button numbers, set in one step; Update saves it right after.
void applyXboxPreset() {
    xbox = 1;
    jMoveXAxis = "joyx";
    jMoveYAxis = "joyy";
    jFireXAxis = "joyu";
    jFireYAxis = "joyr";
    jsuicideButton = 7;
    jFireUpButton = 3;
    jFireDownButton = 0;
    jfireLeftButton = 2;
    jFireRightButton = 1;
}

firstrunjoystickpanel::firstrunjoystickpanel() = default;

firstrunjoystickpanel::~firstrunjoystickpanel() = default;

// Every page's Update runs each pass, before the phase logic; pages that are not open return −1,
// so only the current page's answer can act.
int firstrunjoystickpanel::Update() {
    const int xboxAnswer = xbpanel.Update();
    const int moveAnswer = movepanel.Update();
    const int shootAnswer = shootpanel.Update();
    const int buttonAnswer = buttonpanel.Update();
    pointer.countRipples();
    time += 1;

    // On a display toggle, only the current phase's page is reopened, and a frame is rendered
    // before 2D drawing resumes.
    if (displayToggle() == 1) {
        xbpanel.hide();
        movepanel.hide();
        shootpanel.hide();
        buttonpanel.hide();
        switch (phase) {
            case 0: xbpanel.Reset(); break;
            case 1: movepanel.Reset(); break;
            case 2: shootpanel.Reset(); break;
            default: buttonpanel.Reset(); break;
        }
        RenderWorld();
        Begin2D();
    }
    resetDrawState();

    switch (phase) {
        case 0:
            // time first reaches 1 on the first pass; nothing returns to phase 0, so the sphere is
            // built once.
            if (time == 1) {
                xbpanel.Reset();
                buildStarSphere(starsmesh);
            }
            // A yes ends the flow at once with the preset saved; the set-up pages never open.
            if (xboxAnswer == 1) {
                applyXboxPreset();
                saveSettings();
                usejoy = 1;
                finished = 1;
            } else if (xboxAnswer == 0) {
                xbpanel.hide();
                movepanel.Reset();
                phase = 1;
                time = 0;
                createent();
            }
            break;
        case 1:
            // The pointer is shown in phase 1; phases 2 and 3 do not call showPointer again.
            platform::showPointer();
            doPlayerarea();
            // Page 1's back item turns the gamepad off (usejoy 0), saves and ends the flow.
            if (moveAnswer == 0) {
                usejoy = 0;
                finished = 1;
                saveSettings();
            } else if (moveAnswer == 1) {
                saveSettings();
                movepanel.hide();
                shootpanel.Reset();
                phase = 2;
                time = 0;
            }
            break;
        case 2:
            doPlayerarea();
            // Page 2 has only its start item; saving here stores the face buttons captured by its
            // boxes.
            if (shootAnswer == 1) {
                saveSettings();
                shootpanel.hide();
                buttonpanel.Reset();
                phase = 3;
                time = 0;
            }
            break;
        default:
            doPlayerarea();
            // Restart goes back to page 1 without saving; what was already saved stays.
            if (buttonAnswer == 0) {
                buttonpanel.hide();
                movepanel.Reset();
                phase = 1;
                time = 0;
            } else if (buttonAnswer == 1) {
                usejoy = 1;
                keysonly = 0;
                saveSettings();
                finished = 1;
            }
            break;
    }

    if (starsmesh != nullptr) TurnEntity(starsmesh, 0, kStarTurn, 0);
    xbpanel.draw();
    movepanel.draw();
    shootpanel.draw();
    buttonpanel.draw();
    // The pointer is drawn only after phase 0, whose page is worked with the keyboard alone.
    if (phase > 0) pointer.draw(0.2f);
    return finished;
}

void firstrunjoystickpanel::createent() {
    bordermesh = CopyMesh(bordermeshes[kFrameMesh]);
    // The border is a copy of bordermeshes entry 1, stretched to 70 × 90 × 70, and given entity
    // type 2 where the ship gets 1.
    ScaleEntity(bordermesh, 70, 90, 70);
    PositionEntity(bordermesh, kShipStartX, -kFirstrunjoystickpanelShipStartY, 0);
    EntityType(bordermesh, 2);
    EntityBlend(bordermesh, 3);
    EntityTexture(bordermesh, metaltex);

    p1 = player::Create(kShipStartX, kFirstrunjoystickpanelShipStartY);
    p1->createent();
    p1->allowmove = 1;
    p1->canmove = 1;
    EntityType(p1->entity, 1);
}

void firstrunjoystickpanel::doPlayerarea() {
    // Does nothing before createent has made the ship.
    if (!p1) return;
    player& ship = *p1;
    ship.canmove = 1;
    ship.Update(kAimX, kAimY, 0);
    const float sx = EntityX(ship.entity), sy = EntityY(ship.entity);

    // While the ship moves, every second pass leaves a growing glow and a still core particle at
    // its position.
    if (time % 2 == 0 && (ship.xvel != 0 || ship.yvel != 0)) {
        auto glow = glshrap::Create(sx, sy, 0, 255, 255, 255, 1.8f, 0, 0, 0.8f);
        glow->grow = 1;
        glow->growmod *= -1;
        glow->Alpha *= 0.8f;
        glow->moving = 0;
        glow->locked = 1;
        glshraplist.addLast(glow);
        auto core = glshrap::Create(sx, sy, 0, 255, 255, 255, 1.5f, 0, 0, 0);
        core->speedmod = 0;
        core->moving = 0;
        core->Alpha *= 0.8f;
        glshraplist.addLast(core);
    }

    // Shot angle is (180 − Angle) − 90; a ship Angle of 90 gives a shot at 0.
    if (time % kShotEvery == 0 && ship.shooting == 1) {
        auto flash = glshrap::Create(sx, sy, 0, 0.8f, 0, 0.6f, 7, 0, 0, 0);
        flash->moving = 0;
        flash->shrink = 1;
        flash->growmod *= 4;
        flash->Alpha *= 0.2f;
        glshraplist.addLast(flash);
        auto muzzle = glshrap::Create(sx, sy, 0, 0.8f, 0, 0.6f, 2, 0, 0.4f, 0);
        muzzle->moving = 0;
        muzzle->grow = 1;
        muzzle->locked = 1;
        muzzle->Alpha *= 0.8f;
        glshraplist.addLast(muzzle);
        bulletlist.addLast(bullet::Create(sx, sy, (180 - ship.Angle) - 90, 0, 1));
    }

    // A shot whose Do returns 1 bursts into 10 sparks spread ±25 degrees around 180 − its Angle,
    // and is then freed and removed from bulletlist.
    for (std::shared_ptr<bullet> shot : bulletlist) {
        if (shot->entity == nullptr) shot->createent();
        if (shot->Do(bulletlist) == 1) {
            const float bx = shot->getentityx(), by = shot->getentityy();
            for (int k = 0; k < kSparksPerShot; ++k) {
                const float angle = 180 - shot->Angle + static_cast<float>(platform::Rand(-25, 25));
                glshraplist.addLast(glshrap::Create(bx, by, angle, 200, 0, 255, 2, 8, 0.2f, 0));
            }
            shot->Free();
            bulletlist.remove(shot);
        }
    }

    // While the pointer is not on page 3's pause box, each fresh press of a button not used for
    // firing or pausing fires its own attack, with sounds, a 36-spark circle at radius 45 and a
    // growing blast.
    if (buttonpanel.allowCRA == 1) {
        powerradiustime -= 1;
        for (int b = 0; b < kFirstrunjoystickpanelButtons; ++b) {
            if (platform::joyHit(b, joystickport) == 0 || firstrunjoystickpanelIsFireOrPauseButton(b)) continue;
            playSound(cra2snd, 1, 1.0f);
            playSound(explosion2snd, 1, 1.0f);
            powerradiustime = kShrinkingRingPasses;
            for (int j = 0; j < kAttackSparks; ++j) {
                const auto a = static_cast<float>(10 * j);
                auto spark = glsprite::Create(sx + kAttackRadius * cosDeg(a), sy + kAttackRadius * sinDeg(a),
                                              particletexid, a, 5 + platform::Rnd(0, 1), 20, 0, 0);
                spark->life = 0.7f;
                spark->isthump = 1;
                glspritelist.addLast(spark);
            }
            auto blast = glshrap::Create(sx, sy, 0, 255, 255, 255, 5, 8, 0.4f, 0);
            blast->moving = 0;
            blast->grow = 1;
            blast->growmod = 1.5f;
            blast->Alpha *= 0.75f;
            blast->locked = 1;
            glshraplist.addLast(blast);
        }
    }

    if (powerradiustime > 0) {
        // The ring radius is 20 × powerradiustime, and spark speed is (8 − powerradiustime) +
        // 1..6. Set to 5, it gives radius 100 and speeds 4 to 9; at 1, radius 20 and speeds 8 to
        // 13.
        const auto r = kFirstrunjoystickpanelRingStep * static_cast<float>(powerradiustime);
        for (int j = 0; j < kAttackSparks; ++j) {
            const auto a = static_cast<float>(10 * j);
            const float speed = static_cast<float>(8 - powerradiustime) + static_cast<float>(platform::Rand(1, 6));
            auto spark = glsprite::Create(sx + r * cosDeg(a), sy + r * sinDeg(a), particletexid, a, speed, 5, 0, 0);
            spark->canbudge = 0;
            spark->life *= 0.5f;
            glspritelist.addLast(spark);
        }
    }
}

// Releases the ship, the border and the star sphere, then frees each remaining bullet and removes
// it from bulletlist.
void firstrunjoystickpanel::Free() {
    if (p1) p1->Free();
    freeEntityRef(bordermesh);
    freeEntityRef(starsmesh);
    for (std::shared_ptr<bullet> shot : bulletlist) {
        shot->Free();
        bulletlist.remove(shot);
    }
}
