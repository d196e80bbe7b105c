// The map's flight: moves between stops, the camera and the ship, confirm, kiosk mode and the
// per-pass decorations.
#include <cmath>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/stick_axes.h"
#include "engine3d/commands.h"
#include "menu/newmenu.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/random.h"

namespace {

// Key code passed to keyHit to toggle kiosk mode.
constexpr int kF11 = 122;
// kioskMode returns to training on the pass when kioskmoderesettime equals this value. move and
// confirm reset that counter to 0.
constexpr int kKioskReturnPasses = 2400;
// Passes the camera shakes after a refusal; stepCameraAndShip counts it down.
constexpr int kShakePasses = 10;
// move resets joysticktimer to 0, so the stick cannot move again until the timer passes 20.
constexpr int kStickMoveGate = 20;
// Camera z targets for the overview and for a chosen stop.
constexpr float kZoomedOut = -300, kZoomedIn = -235;
constexpr float kMenuFlightExitX = -105, kSetupX = -90, kScoresX = -75, kTrainingX = -50;
// Sub-stop heights, indexed by setupsublevel and scoressublevel, both from 0 to 3.
constexpr float kSetupY[4] = {-12, -6, 6, 12};
constexpr float kScoresY[4] = {-12, -4, 4, 12};
constexpr float kTrainingY[2] = {0, -10};
// Icon slots hidden in kiosk mode and shown again when settings are turned on.
constexpr int kKioskIconFirst = 46, kKioskIconLast = 52;

// Ship heading in degrees for each move: right 0, up 90, left 180, down 270.
float facing(MapMove m) {
    switch (m) {
        case MapMove::Left: return 180;
        case MapMove::Right: return 0;
        case MapMove::Up: return 90;
        case MapMove::Down: return 270;
    }
    return 0;
}

// A move counts if its fixed key code or the user's key is hit. The stick counts only when enabled
// and past the gate; left and up need the axis below −jThreshhold.
bool moveAsked(MapMove m, int joysticktimer) {
    int key = 0, custom = 0;
    float axis = 0;
    bool negative = false;
    switch (m) {
        case MapMove::Left: key = 37, custom = leftkey, negative = true; break;
        case MapMove::Right: key = 39, custom = rightkey; break;
        case MapMove::Up: key = 38, custom = upkey, negative = true; break;
        case MapMove::Down: key = 40, custom = downkey; break;
    }
    if (platform::keyHit(key) > 0 || platform::keyHit(custom) > 0) return true;
    if (usejoy != 1 || joysticktimer <= kStickMoveGate) return false;
    const bool horizontal = m == MapMove::Left || m == MapMove::Right;
    axis = horizontal ? fireAxisX() : fireAxisY();
    return negative ? axis < -jThreshhold : axis > jThreshhold;
}

// Enter (13) or space (32), or joystick button 0 or the fire-down button while the stick is
// enabled.
bool confirmAsked() {
    if (platform::keyHit(13) > 0 || platform::keyHit(32) > 0) return true;
    return usejoy == 1 && (platform::joyHit(0, joystickport) > 0 || platform::joyHit(jFireDownButton, joystickport) > 0);
}

}  // namespace

// Runs every pass. On even bgtimer values the logo frame steps from 0 to 23 and wraps; the logo
// sprite stays hidden.
void newmenu::decorations() {
    if (bgtimer % 2 == 0) {
        logoindex = logoindex >= 23 ? 0 : logoindex + 1;
        if (logosprite) {
            EntityTexture(logosprite, frametex[static_cast<std::size_t>(logoindex)]);
            HideEntity(logosprite);
        }
    }
    if (creditssprite) {
        SpriteViewMode(creditssprite, 2);
        ScaleSprite(creditssprite, 20, 4);
        EntityBlend(creditssprite, 3);
        const float turn = 30 * sinDeg(-static_cast<float>(bgtimer) * 0.5f);
        RotateEntity(creditssprite, turn, turn, 0);
        PositionEntity(creditssprite, -50, -28, -100);
    }
    if (urlsprite) HideEntity(urlsprite);
    // logoalpha rises 0.1 per pass toward 1 while in training and falls toward 0 elsewhere. The
    // credits sprite and biscuits share it.
    if (intrainingarea == 1) {
        if (logoalpha < 1) logoalpha += 0.1f;
    } else if (logoalpha > 0) {
        logoalpha -= 0.1f;
    }
    if (creditssprite) EntityAlpha(creditssprite, logoalpha);
    for (TMesh* b : biscuits)
        if (b) EntityAlpha(b, logoalpha);
    // fadealpha falls by 0.1 while fadeout is 0, else climbs until it reaches at least 1.2, so a
    // full fade back takes about 12 passes.
    if (fadeout == 0) {
        if (fadealpha > 0) fadealpha -= 0.1f;
    } else if (fadealpha < 1.2f) {
        fadealpha += 0.1f;
    }
}

// Each direction is tested on its own, so pressing left and up together makes two moves in one
// pass.
void newmenu::readMoves() {
    for (MapMove m : {MapMove::Left, MapMove::Right, MapMove::Up, MapMove::Down})
        if (moveAsked(m, joysticktimer)) move(m);
}

// Every move request resets the kiosk timer, turns the ship, plays the sound, resets the stick
// gate and zooms out. This happens before moveTo decides, even when moveTo then refuses.
void newmenu::move(MapMove direction) {
    kioskmoderesettime = 0;
    playerangle = facing(direction);
    helppanel.scaleheader();
    playSound(fliptileendsnd, 1, 1);
    joysticktimer = 0;
    camerazoomed = 0;
    zoomtarget = kZoomedOut;
    moveTo(direction);
}

// Returns false so callers can return it directly. Only a shaking refusal starts the camera shake.
bool newmenu::refuse(bool shake) {
    playSound(errorbuzzsnd, 1, 1);
    if (shake) camerashaketime = kShakePasses;
    return false;
}

// Cuts life to 15 for particles wider than 0.1 without constant alpha. Expert burst stars have
// texwidth exactly 0.1, so they are left alone.
void newmenu::cutFadingParticles() {
    for (auto& p : particleList)
        if (p->texwidth > 0.1f && p->constantalpha == 0) p->life = 15;
}

// Leaves every area. A missing stop point sends the camera to the origin.
void newmenu::toStage(int level, int variant) {
    intrainingarea = insetuparea = inscoresarea = inexitarea = 0;
    levelindex = level;
    sublevelindex = variant;
    const auto& p = points[static_cast<std::size_t>(level)][static_cast<std::size_t>(variant)];
    targetx = p ? p->x : 0;
    targety = p ? p->y : 0;
    cutFadingParticles();
}

void newmenu::toTraining(int sub) {
    intrainingarea = 1;
    insetuparea = inscoresarea = inexitarea = 0;
    trainingsublevel = sub;
    targetx = kTrainingX;
    targety = kTrainingY[sub];
}

// sub indexes kSetupY or kScoresY, so it must be 0 to 3. Exit ignores it.
void newmenu::toArea(MapArea area, int sub) {
    intrainingarea = 0;
    inexitarea = area == MapArea::Exit ? 1 : 0;
    insetuparea = area == MapArea::Setup ? 1 : 0;
    inscoresarea = area == MapArea::Scores ? 1 : 0;
    switch (area) {
        case MapArea::Exit:
            targetx = kMenuFlightExitX;
            targety = 0;
            break;
        case MapArea::Setup:
            setupsublevel = sub;
            targetx = kSetupX;
            targety = kSetupY[sub];
            break;
        case MapArea::Scores:
            scoressublevel = sub;
            targetx = kScoresX;
            targety = kScoresY[sub];
            break;
    }
    cutFadingParticles();
}

// At exit, only right goes on, to setup sub-stop 2. At setup or scores, up and down change the
// sub-stop, held within 0 to 3. From setup, left goes to exit and right goes to scores.
void newmenu::moveTo(MapMove m) {
    const bool up = m == MapMove::Up, down = m == MapMove::Down;
    if (inexitarea == 1) {
        if (m == MapMove::Right) toArea(MapArea::Setup, 2);
        return;
    }
    if (insetuparea == 1 || inscoresarea == 1) {
        const bool setup = insetuparea == 1;
        int& sub = setup ? setupsublevel : scoressublevel;
        const float* ys = setup ? kSetupY : kScoresY;
        if (up || down) {
            if (up && sub < 3) sub += 1;
            if (down && sub > 0) sub -= 1;
            targety = ys[sub];
        } else if (setup) {
            // Right keeps the height: the scores stop's sub-stop of the same number.
            toArea(m == MapMove::Left ? MapArea::Exit : MapArea::Scores, setupsublevel);
        } else if (m == MapMove::Left) {
            // Leaving scores to the left reaches setup only with settings active, so kiosk mode
            // stays between scores and training.
            if (settingsactive != 1) return;
            trainingsublevel = 0;
            toArea(MapArea::Setup, scoressublevel);
        } else {
            toTraining(0);
        }
        return;
    }
    // From training, left goes to scores sub-stop 2 only with settings active. Right goes to stage
    // 0 once it is visited, or is refused with a shake. Down picks the expert sub-stop when it is
    // unlocked; up returns to 0.
    if (intrainingarea == 1) {
        if (m == MapMove::Left) {
            if (settingsactive == 1) toArea(MapArea::Scores, 2);
        } else if (m == MapMove::Right) {
            if (levelProfiles[0][0].visited != 1) refuse(true);
            else toStage(0, 0);
        } else {
            toTraining(expertmodeunlocked == 1 && down ? 1 : 0);
        }
        return;
    }
    // At a stage stop.
    if (levelindex == 0) {
        if (m == MapMove::Left) {
            toTraining(0);
            cutFadingParticles();
        } else if (m == MapMove::Right) {
            if (furthestlevel > 0) toStage(1, 1);
            else refuse(true);
        } else if (furthestlevel >= 1) {
            toStage(1, up ? 2 : 0);
        } else {
            refuse(false);
        }
        return;
    }
    // Left from level 1 always lands on stage 0 variant 0; elsewhere it keeps the variant. Right
    // stops at furthestlevel. Up or down at the edge of variants 0 to 2 does nothing.
    if (m == MapMove::Left) {
        toStage(levelindex == 1 ? 0 : levelindex - 1, levelindex == 1 ? 0 : sublevelindex);
    } else if (m == MapMove::Right) {
        if (levelindex < furthestlevel) toStage(levelindex + 1, sublevelindex);
        else refuse(true);
    } else if (up && sublevelindex < 2) {
        toStage(levelindex, sublevelindex + 1);
    } else if (down && sublevelindex > 0) {
        toStage(levelindex, sublevelindex - 1);
    }
}

// Cursor and zoom each close 10% of the remaining gap per pass: cursor 0 toward 10 goes 1, 1.9,
// 2.71. The shake adds the same random offset to both camera axes.
void newmenu::stepCameraAndShip() {
    DX = (targetx - cursorx) * 0.1f;
    dy = (targety - cursory) * 0.1f;
    cursorx += DX;
    cursory += dy;
    dz = (zoomtarget - zoomamount) * 0.1f;
    zoomamount += dz;
    camerashaketime -= 1;
    const float shake = camerashaketime > 0 ? platform::Rnd(-0.5f, 0.5f) : 0.0f;
    const float camx = cursorx + shake, camy = cursory + shake;
    if (cam) PositionEntity(cam, camx, camy, zoomamount);

    // The ship accelerates along its heading. Velocity is rescaled, not clipped per axis, so its
    // direction is kept when it exceeds playerTopSpeed.
    playerXS += cosDeg(playerdirection) * playerAcceleration;
    playerYS += sinDeg(playerdirection) * playerAcceleration;
    const float speed = std::sqrt(playerXS * playerXS + playerYS * playerYS);
    if (speed > playerTopSpeed) {
        playerXS = playerXS / speed * playerTopSpeed;
        playerYS = playerYS / speed * playerTopSpeed;
    }
    playerx += playerXS;
    playery += playerYS;

    if (usejoy == 1 && camerazoomed == 0 && cam) {
        float ax = moveAxisX(), ay = moveAxisY();
        if (std::fabs(ax) < jThreshhold) ax = 0;
        if (std::fabs(ay) < jThreshhold) ay = 0;
        RotateEntity(cam, 10 * ay, -66 * ax, 0);
    }

    // wanted points from the ship back toward the camera. Turn speed grows toward it the shorter
    // way round, drops to 0 within 4°, and is held within ±playerTurnMax. Heading is kept in 0 to
    // 360.
    const float wanted = std::fmod(atan2Deg(playery - camy, playerx - camx) + 180, 360.0f);
    const float d = std::fabs(wanted - playerdirection);
    if (wanted > playerdirection) playerturnspeed += d <= 180 ? playerTurnAcceleration : -playerTurnAcceleration;
    else if (wanted < playerdirection) playerturnspeed += d <= 180 ? -playerTurnAcceleration : playerTurnAcceleration;
    if (d < 4) playerturnspeed = 0;
    if (playerturnspeed > playerTurnMax) playerturnspeed = playerTurnMax;
    if (playerturnspeed < -playerTurnMax) playerturnspeed = -playerTurnMax;
    playerdirection = std::fmod(playerdirection + playerturnspeed + 360, 360.0f);

    // Held near the camera, then set beside it.
    playerx = cursorx + 3;
    playery = cursory;
}

// Does nothing without confirm input, and refuses at an unvisited stage. When not yet zoomed and
// settings are active, it zooms in and opens the stop's panel. In kiosk mode only stages and
// training open and zoom; setup, scores and exit are refused.
void newmenu::confirm() {
    if (!confirmAsked()) return;
    kioskmoderesettime = 0;
    helppanel.hide();
    const bool atStage = intrainingarea == 0 && insetuparea == 0 && inscoresarea == 0 && inexitarea == 0;
    if (atStage && levelProfileAt(levelindex, sublevelindex).visited != 1) {
        refuse(true);
        return;
    }
    const bool kiosk = settingsactive != 1;
    auto zoomIn = [this] {
        camerazoomed = 1;
        zoomtarget = kZoomedIn;
        // Shifts the camera target 5 to the right of the stop.
        targetx += 5;
        delayclick = 0;
        playSound(sinethrow1snd, 1, 1);
    };
    if (camerazoomed == 0) {
        if (!kiosk) zoomIn();
        if (atStage) {
            panel.Reset(levelindex, sublevelindex, expertmodeunlocked);
            if (kiosk) zoomIn();
        } else if (insetuparea == 1 || inscoresarea == 1) {
            if (kiosk) {
                refuse(true);
            } else if (insetuparea == 1) {
                switch (setupsublevel) {
                    case 0: credits_panel.Reset(); break;
                    case 1: controlpanel.Reset(); break;
                    case 2: volumepanel.Reset(); break;
                    default: graphpanel.Reset(); break;
                }
            } else {
                switch (scoressublevel) {
                    case 0: achpanel.Reset(); break;
                    case 1: dobestiary = 1; break;
                    case 2: onlinepanel.Reset(0, "", ""); break;
                    default:
                        scorepanel.Reset(highestScore, averagescore, gamesplayed, highestexpertscore, expertaverage,
                                         expertmodeunlocked);
                }
            }
        } else if (intrainingarea == 1) {
            if (trainingsublevel == 0) tutorialpanel.Reset();
            else exppanel.Reset();
            if (kiosk) zoomIn();
        }
    }
    // Exit is handled even while zoomed, so the quit panel can open from either state.
    if (inexitarea == 1) {
        if (kiosk) refuse(true);
        else quitpanel.Reset();
    }
}

// F11 toggles settingsactive. Turning it off returns to training, zooms out and hides all panels;
// turning it on shows the kiosk-hidden icons again.
void newmenu::kioskMode() {
    if (platform::keyHit(kF11) > 0) {
        platform::flushKeys();
        if (settingsactive == 1) {
            settingsactive = 0;
            toTraining(0);
            camerazoomed = 0;
            zoomtarget = kZoomedOut;
            hideAllPanels();
        } else {
            settingsactive = 1;
            for (int k = kKioskIconFirst; k <= kKioskIconLast; ++k)
                if (levelIcons[static_cast<std::size_t>(k)]) ShowEntity(levelIcons[static_cast<std::size_t>(k)]);
        }
    }
    // While settings are off, those icons are hidden again every pass.
    if (settingsactive != 0) return;
    for (int k = kKioskIconFirst; k <= kKioskIconLast; ++k)
        if (levelIcons[static_cast<std::size_t>(k)]) HideEntity(levelIcons[static_cast<std::size_t>(k)]);
    // Fires on the pass the counter equals kKioskReturnPasses, closing the open panels and
    // returning to the training stop.
    if (kioskmoderesettime == kKioskReturnPasses) {
        panel.hide();
        tutorialpanel.hide();
        challengepanel.hide();
        camerazoomed = 0;
        zoomtarget = kZoomedOut;
        toTraining(0);
    }
}
