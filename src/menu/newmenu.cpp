#include "menu/newmenu.h"

#include "app/entity_refs.h"
#include "app/settings.h"
#include "app/shutdown.h"
#include "app/sound_helpers.h"
#include "platform/keyboard.h"
#include "app/startup_state.h"
#include "engine3d/camera.h"
#include "engine3d/light.h"
#include "engine3d/mesh.h"
#include "engine3d/pivot.h"
#include "engine3d/sprite.h"
#include "platform/audio.h"
#include "platform/window.h"
#include "session/effects/trail3d.h"
#include "session/effects/tstreak.h"
#include "session/session_globals.h"

std::shared_ptr<newmenu> newmenu::Create() { return std::make_shared<newmenu>(); }

newmenu::newmenu() = default;
newmenu::~newmenu() = default;

int newmenu::freeall() {
    freeEntityRef(startmesh);
    freeEntityRef(logosprite);
    freeEntityRef(creditssprite);
    freeEntityRef(urlsprite);
    freeEntityRef(playerIcon);
    for (int l = 0; l < 15; ++l) {
        for (int v = 0; v < (l == 0 ? 1 : 3); ++v) {
            freeEntityRef(challengesprites[l][v]);
            freeEntityRef(medalsprites[l][v]);
            freeEntityRef(medalsprites2[l][v]);
        }
    }
    for (TMesh*& b : biscuits) freeEntityRef(b);
    surf = nullptr;
    // The light hangs on the camera: it goes first, so freeing the camera frees nothing twice.
    freeEntityRef(light);
    freeEntityRef(cam);
    // The dioramas hang sprites, pieces and bands on pivots and pivots on icons; freeing an
    // entity frees what hangs on it. Children go before their parents, so every slot is freed
    // once and left empty, and nothing is freed a second time through its parent.
    for (TSprite*& s : sprites) freeEntityRef(s);
    for (TEntity*& e : levelextras) freeEntityRef(e);
    for (TMesh** w : {&wibblemesh1, &wibblemesh2, &wibblemesh3, &wibblemesh4}) freeEntityRef(*w);
    surf1 = surf2 = surf3 = surf4 = nullptr;
    for (TPivot*& p : pivots) freeEntityRef(p);
    for (TMesh*& icon : levelIcons) freeEntityRef(icon);
    freeEntityRef(stars);
    for (TMesh*& f : flr) freeEntityRef(f);
    flrsurf.fill(nullptr);
    for (auto& trail : traillist) {
        trail->Free();
        traillist.remove(trail);
    }
    return 0;
}

void newmenu::rebuildScene() {
    bgtimer = 0;
    armtimer = 0;
    armindex = 0;
    createent();
}

void newmenu::restartMenuMusic() {
    if (music <= 0) return;
    platform::audioChannelPlay(menumusic, true);
    platform::audioChannelSetVolume(menumusic, music);
}

int newmenu::Update() {
    checkQuitKeys();
    if (platform::appSuspended()) {
        if (music > 0) platform::audioChannelSetVolume(menumusic, 0);
    } else {
        gamePaused = 0;
        platform::audioChannelSetVolume(menumusic, music);
    }
    if (camerazoomed == 0 && platform::keyHit(27) > 0) {
        quitpanel.Reset();
        camerazoomed = 1;
        inexitarea = 1;
        insetuparea = inscoresarea = intrainingarea = 0;
        targetx = -105;
        targety = 0;
        playSound(fliptileendsnd, 1, 1);
        joysticktimer = 0;
        zoomtarget = -235;
    }
    if (autosub == 0) scoreServiceOnline = 0;
    kioskmoderesettime = settingsactive == 0 ? kioskmoderesettime + 1 : 0;
    bgtimer += 1;
    joysticktimer += 1;
    delayclick += 1;
    decorations();

    {
        // Requests made from the panels (the profile check, creating or logging in to a profile,
        // the tags) keep the map drawing while they wait.
        const ServiceWaitScope waiting({[this](ServiceWaitStage stage) { drawServiceWaitFrame(stage); }});
        const PanelCodes codes = updatePanels();
        if (reactToCodes(codes) == 1) return 1;

        if (music > 0 && platform::audioChannelIsActive(menumusic) != platform::AudioActivity::Playing) restartMenuMusic();
        if (camerazoomed == 0 && beginnewgame == 0 && beginchallengegame == 0) readMoves();
        stepCameraAndShip();
        if (fadeout == 0) wayBack(codes);
        kioskMode();
        if (fadeout == 0) confirm();
    }
    startSessions();
    return 0;
}
