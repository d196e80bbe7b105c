// The game session's life outside the tick: Create, createent (the scene of a session), setupwave
// (the next start after a lost life, a retry or an exit) and freeall.
#include "session/newgame.h"

#include "app/game_textures.h"
#include "app/level_profiles.h"
#include "app/precaching.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/startup_state.h"
#include "app/template_meshes.h"
#include "engine3d/camera.h"
#include "engine3d/commands.h"
#include "engine3d/light.h"
#include "engine3d/mesh.h"
#include "engine3d/texture.h"
#include "enemies/enemybase.h"
#include "platform/clock.h"
#include "platform/joystick.h"
#include "platform/log.h"
#include "platform/random.h"
#include "session/player.h"
#include "session/quad_batch.h"
#include "session/run_achievements.h"
#include "session/session_music.h"
#include "session/stage_record.h"
#include "stages/borderbase.h"
#include "stages/level11_kit.h"
#include "stages/stage_kit.h"
#include "stages/stage_params.h"
#include "stages/stage_table.h"

namespace {

// Every track stream of the run, by number 1..7.
constexpr int kTrackCount = 7;

// Frees and removes every element of a list through the element's own Free.
template <typename List>
void freeAndClear(List& list) {
    for (auto& item : list) {
        // Each element's Free runs before the element leaves the list.
        item->Free();
        list.remove(item);
    }
}

}  // namespace

newgame::newgame() = default;
newgame::~newgame() = default;

// Only the identity, the clock and the pause panels are set here; the scene waits for createent.
std::shared_ptr<newgame> newgame::Create(int level, int sublevel, int practicemode, int expertmode) {
    auto g = std::make_shared<newgame>();
    g->level = level;
    g->sublevel = sublevel;
    g->practicemode = practicemode;
    g->expertmode = expertmode;
    g->old_ms = platform::millisecs();
    g->createPausePanels();
    return g;
}

borderbase* newgame::stageAt(int lvl, int sub) const {
    // Valid cells are levels 1..20 and variants 0..2; stageAt(21, 0) and stageAt(3, 3) both give
    // nullptr, and so do rows 17..20, whose shared_ptr stays empty.
    if (lvl < 1 || lvl > kLevelRows || sub < 0 || sub >= kLevelColumns) return nullptr;
    return levelarray[lvl - 1][sub].get();
}

void newgame::buildStage(borderbase& stage) {
    stage.createent();
    // Marks the session's current cell, not the stage's own cell, so callers must build only
    // currentStage(); moveToNextStage updates level and sublevel before building.
    built_[level - 1][sublevel] = true;
}

void newgame::freeStage(int lvl, int sub) {
    borderbase* stage = stageAt(lvl, sub);
    // Skips cells never built and cells already freed, so no stage's Free runs twice.
    if (!stage || !built_[lvl - 1][sub]) return;
    stage->Free();
    built_[lvl - 1][sub] = false;
}

// The wave script's set-up call: the ship cannot move and the wave tick is -1, so the script
// only stores its parameters.
void newgame::primeStage(borderbase& stage) {
    stage.GetData(0, -1, spawnpointlist, enemylist, textlist, combo, glbulletlist);
}

int newgame::createent() {
    for (int i = 0; i < 20; ++i) runAchievementFlags[i] = 0;
    medalFlags.fill(0);
    // powerarray[i] is i times 2.5, from 0 up to 247.5; powerarray[40] is 100.
    for (int i = 0; i < 100; ++i) powerarray[i] = static_cast<float>(i) * 2.5f;
    // Only rows 0..15 are filled, the fifteen levels and the tutorial.
    for (int row = 0; row < 16; ++row)
        for (int col = 0; col < kLevelColumns; ++col) levelarray[row][col] = makeStageForCell(row, col);

    if (precaching == 0) startSessionMusic(*this);

    // The two alarm sounds are started and muted at once; setupwave mutes cockpitalarm3snd again
    // on every start.
    if (sound > 0) {
        playSound(cockpitalarm3snd, 1, 1.0f);
        platform::audioChannelSetVolume(cockpitalarm3snd, 0);
        playSound(cockpitalarm4snd, 1, 1.0f);
        platform::audioChannelSetVolume(cockpitalarm4snd, 0);
    }

    backgroundcamera = CreateCamera();
    cam = CreateCamera();
    p1 = player::Create(800, 600);
    light = CreateLight(1);
    cube_tex = CreateTexture(600, 600, 129, 1);

    // A sphere that already exists is kept; it is hidden when the joystick or keys-only control is
    // on.
    if (!mousesphere) {
        mousesphere = CopyMesh(newtargetmesh);
        ScaleEntity(mousesphere, 25, 25, 25);
        EntityShininess(mousesphere, 1.0f);
        EntityFX(mousesphere, 1);
        EntityAlpha(mousesphere, 0.8f);
        if (usejoy == 1 || keysonly == 1) HideEntity(mousesphere);
    }
    canexit = 0;

    stars = CreateSphere(16);
    if (backgrounds == 1) ScaleTexture(starstex, 0.2f, 0.2f);
    else ScaleTexture(starstex, 0.25f, 0.25f);
    EntityTexture(stars, starstex);
    PositionEntity(stars, 0, 0, -50);
    ScaleEntity(stars, 10, 10, 10);
    EntityFX(stars, 32);
    EntityBlend(stars, 1);
    FlipMesh(stars);
    EntityAlpha(stars, 1.0f);

    p1->createent();
    p1->canmove = 1;
    // Entity type 1 is the ship's; the Collisions calls below pair types 1 and 2 both ways.
    EntityType(p1->entity, 1);
    EntityRadius(p1->entity, 10);

    borderbase& stage = *currentStage();
    // The practice flag is set before buildStage so that the stage's createent already sees it.
    if (practicemode == 1) stage.practicemode = 1;
    buildStage(stage);
    stage.thislevel = level - 1;
    primeStage(stage);
    p1->xvel = 0;
    p1->yvel = 0;

    createChallengePuck();

    PositionEntity(p1->entity, stage.p1startx, stage.p1starty, 0);
    p1->Updatecollrect();

    CameraRange(cam, 1, 4000);
    if (backgrounds == 1) CameraClsMode(cam, 0, 1);
    else CameraClsMode(cam, 1, 1);
    CameraProjMode(cam, 2);
    float zoom = stage.camzoom2d;
    // When the two screen scales differ by at least 0.15, the zoom is taken 0.0007 below the
    // stage's camzoom2d.
    if (screenScaleX != screenScaleY && screenScaleDiff >= 0.15f) zoom = stage.camzoom2d - 0.0007f;
    zoomPlayCamera(cam, zoom);

    Collisions(1, 2, 2, 2);
    Collisions(2, 1, 2, 2);

    PositionEntity(backgroundcamera, bgcamx, bgcamy, stage.camz);
    PositionEntity(stars, bgcamx, bgcamy, stage.camz);
    CameraZoom(backgroundcamera, 1);
    CameraRange(backgroundcamera, 1, 500);
    CameraProjMode(backgroundcamera, 1);

    PositionEntity(cam, 800 + stage.camxoffset, 600 + stage.camyoffset, -400);
    // This range replaces the 1..4000 set above and is the one that stays.
    CameraRange(cam, 1, 1500);
    // camx and camy are read back from the camera's global position so the last-position fields
    // start equal to it.
    camx = EntityX(cam, 1);
    camy = EntityY(cam, 1);
    lastcamx = camx;
    lastcamy = camy;

    startEffectsOfSession();
    exitsunlocked = 0;

    if (backgrounds == 0) HideEntity(backgroundcamera);
    stage.addhair(hairlist);

    platform::printLine("");
    platform::printLine("start game");
    platform::printLine("");
    cursorxpos = 0;
    cursorypos = 0;
    return 0;
}

int newgame::setupwave() {
    cursorxpos = 0;
    cursorypos = 0;
    showmedalicon = 0;
    outsideexittime = 0;
    dangercount = 0;
    tick = 0;
    // Added to the totals before the respawn or retry paths below zero enemiesshot and liveslost.
    totalenemiesshot += enemiesshot;
    totalliveslost += liveslost;

    if (sound > 0) {
        platform::audioChannelSetVolume(cockpitalarm3snd, 0);
        if (platform::audioChannelIsActive(bleepssnd) == platform::AudioActivity::Playing)
            platform::audioChannelPause(bleepssnd);
    }

    // A challenge's score is kept before any path below can zero it.
    if (practicemode == 1) keepEndlessChallengeScore(level, sublevel, score, stageAt(level, sublevel));

    panellist.clear();
    haircut = 0;
    pigscollected = 0;
    exitdelaytimer = 0;
    leveldisplaytimer = 0;
    beginwarp = 0;
    heartscollected = 0;
    dangerTime = 0;
    showWarpPoints = 0;
    bgfade = 0.0f;
    overlayfade = 0.0f;
    // Re-arms the pod that the first shot kill after this start drops.
    givebonus = 1;
    powerradius = 95.0f;
    lastrad = 10;
    p1->Reset();

    clearPropsOfStart();

    // playerdying 0 is a new start, which clears every enemy; after a death only enemies with both
    // isinv and isCrawl at 0 are freed.
    if (playerdying == 0) freeAndClear(enemylist);
    clearSpawnMarkers();
    if (playerdying == 0) clearDebris();
    clearTail();
    if (playerdying == 1) {
        for (auto& enemy : enemylist) {
            if (enemy->isinv == 0 && enemy->isCrawl == 0) {
                enemy->Free();
                enemylist.remove(enemy);
            }
        }
    }

    if (playerdying == 0) {
        // A practice run or exitID -1 rebuilds the same stage; otherwise exitID picks the next
        // level's variant.
        if (exitID == -1 || practicemode == 1) retryStage();
        else moveToNextStage();
    }

    // Taken after the move, so it is the stage being started.
    borderbase& stage = *currentStage();
    stage.addhair(hairlist);
    if (playerdying == 0) addStartRipples();

    p1->x = stage.p1startx;
    PositionEntity(p1->entity, stage.p1startx, stage.p1starty, 0);
    PositionEntity(p1->entity2, stage.p1startx, stage.p1starty, 0);
    PositionEntity(p1->e, stage.p1startx, stage.p1starty, 5);
    p1->Updatecollrect();

    if (playerdying == 0) {
        bgcamx = -1000;
        bgcamy = 0;
        mousealpha = 0;
        autokilledenemies = 0;
        secs = 0;
        liveslost = 0;
        gametimer = 0;
        exittimer = 0;
        diedoutsideexit = 0;
        levelOver = 0;
        lasers = 0;
        missileshots = 0;
        combo = 0;
        canexit = 0;
        donerespawnpop = 0;
        levelsCompleted += 1;
        startscore = score;
        challengeverdict = 0;
        glspritelist.clear();
    }

    if (playerdying == 1) {
        multiplier = 1;
        nextmulti = 50;
        multipliercounter = 0;
        enemiesshot = 0;
        liveslost += 1;
        dodeathexplosions = 1;
        // Play resumes at the stage's reset time but never before tick 2; a challenge restarts at
        // 1 with its score zeroed.
        gametimer = stage.resettime(gametimer, deadtime);
        if (gametimer < 2) gametimer = 2;
        if (practicemode == 1) {
            gametimer = 1;
            autokilledenemies = 0;
            score = 0;
            // For level 10 variant a and level 5 variant b in practice, this death does not count
            // in liveslost.
            if ((level == 10 && sublevel == 0) || (level == 5 && sublevel == 1)) liveslost = 0;
            stage.practicereset(enemylist);
            secs = 0;
        }
        playerdying = 0;
        lasers = 0;
        missileshots = 0;
        combo = 0;
        tripleshots = 0;
        deathtimer = 0;
    }

    p1->lastx = EntityX(p1->entity, 1);
    p1->lasty = EntityY(p1->entity, 1);
    backinv = -10000000.0f;
    canspawn = 0;
    p1->xvel = 0;
    p1->yvel = 0;
    podcount = 0;

    stage.getcamcoords();
    camx = stage.camstartx;
    // camy holds the negated start y; the camera is placed at -camy, back in world y.
    camy = -stage.camstarty;
    lastcamx = camx;
    lastcamy = camy;
    PositionEntity(cam, camx + stage.camxoffset, -camy + stage.camyoffset, -400);
    PositionEntity(backgroundcamera, bgcamx, bgcamy, stage.camz);
    PositionEntity(stars, bgcamx, bgcamy, stage.camz);
    CameraZoom(backgroundcamera, 1);

    // After a death outside the exit the exits stay as they were; otherwise they lock again.
    if (diedoutsideexit != 1) exitsunlocked = 0;
    // Back to -10, no exit chosen yet.
    exitID = -10;
    bglevelover = 0;
    p1->palpha = 0;
    stopsecs = 0;

    resetChallengePuck();

    playSound(playerrezin2snd, 1, 1.0f);

    if (!shraplist.empty()) clearDebris();

    // After dying outside the exit, collisions are cleared and the world is updated once before
    // the stage's exit is shown again.
    if (diedoutsideexit == 1) {
        ClearCollisions();
        UpdateWorld(1.0f);
        if (stage.exitent) ShowEntity(stage.exitent);
    }

    if (usejoy == 1) {
        // Each button's joyHit is polled and discarded, so hits counted before the start do not
        // carry into play.
        for (int button = 0; button < 16; ++button) platform::joyHit(button, joystickport);
    }
    return 0;
}

// A retry rebuilds the same stage object; a run pays a life for it, a challenge keeps none.
void newgame::retryStage() {
    borderbase& stage = *currentStage();
    if (practicemode == 1) stage.practicemode = 1;
    // The stage's own Free, resetproperties, createent and set-up call run in this order on the
    // same object.
    freeStage(level, sublevel);
    stage.resetproperties();
    buildStage(stage);
    primeStage(stage);
    stage.openexit2 = 0;
    stage.openexit3 = 0;
    achievement8sublevelok = 0;
    // A run pays a life for the retry; a challenge keeps its lives at 0.
    if (practicemode == 1) lives = 0;
    else lives -= 1;
    give1up = 0;
    score = 0;
    enemiesshot = 0;
    multipliercounter = 0;
    totalBullets = 0;
    destroypuck = 0;
    diedoutsideexit = 0;
    multiplier = 1;
    nextmulti = 50;
}

// Leaving through exit exitID: the old stage is released with its cell, the next level's
// variant exitID is built and its record marked visited.
void newgame::moveToNextStage() {
    const int levelLeft = level;
    freeStage(level, sublevel);
    // The cell of the stage left is emptied, so that stage object is released.
    if (level >= 1 && level <= kLevelRows) levelarray[level - 1][sublevel].reset();
    level += 1;
    totallevelscompleted += 1;
    // The exit taken becomes the variant of the next level: exitID 2 leads to variant c.
    sublevel = exitID;
    // Leaving on a variant other than a clears the achievement 2 flag, and on a variant other than
    // c the achievement 8 flag.
    if (sublevel != 0) achievement2sublevelok = 0;
    if (sublevel != 2) achievement8sublevelok = 0;
    textlist.clear();
    newchallengeaddedthislevel = 0;

    borderbase* next = currentStage();
    // There is no stage when the new level lies outside the table; then nothing is built.
    if (next) {
        buildStage(*next);
        primeStage(*next);
        next->thislevel = level - 1;
    }
    if (levelprofiledata* record = stageRecord(level, sublevel)) record->visited = 1;
    candrawexittext = 0;
    // Leaving level 1 marks all three level 2 variants visited, whichever exit was taken.
    if (levelLeft == 1) {
        platform::printLine("opening 3 levels");
        for (int variant = 0; variant < 3; ++variant) stageRecord(2, variant)->visited = 1;
    }
    unlockAllStagesVisited();
}

// Achievement 5: every one of the 43 stage records visited (level 1 has only variant a).
void newgame::unlockAllStagesVisited() {
    // Granted only once every stage record has visited set.
    if (allStageRecords(&levelprofiledata::visited)) grantAchievement(5);
}

int newgame::freeall() {
    freeChallengePuck();
    if (platform::audioChannelIsActive(powerbeamsnd) == platform::AudioActivity::Playing)
        platform::audioChannelPause(powerbeamsnd);

    freePropsOfSession();

    // The quad batch drops the camera before the cameras below are freed.
    quadbatch::useCamera(nullptr);
    if (backgroundcamera) FreeEntity(backgroundcamera);
    if (cam) FreeEntity(cam);
    if (stars) FreeEntity(stars);
    if (mousesphere) FreeEntity(mousesphere);
    backgroundcamera = nullptr;
    cam = nullptr;
    stars = nullptr;
    mousesphere = nullptr;
    if (cube_tex) FreeTexture(cube_tex);
    cube_tex.reset();

    freeObjectsOfSession();

    // freeStage skips the cells never built, so all fifteen levels and three variants can be
    // walked; only variant a of the tutorial row is freed.
    for (int lvl = 1; lvl <= 15; ++lvl)
        for (int variant = 0; variant < kLevelColumns; ++variant) freeStage(lvl, variant);
    freeStage(16, 0);

    ClearCollisions();
    freeRipples();

    if (p1) {
        // The ship is freed after the stages and the collisions.
        p1->Free();
    }
    if (light) FreeEntity(light);
    light = nullptr;

    pauseSessionSounds();
    return 0;
}
