// The pieces of createent, setupwave and freeall that start, clear and free the session's
// objects list by list.
//
// Lists whose element classes are not built yet (shots, missiles) are only emptied here:
// nothing adds to them yet. Each gains its Free calls with its class.
#include "app/sounds.h"
#include "engine3d/commands.h"
#include "enemies/enemybase.h"
#include "platform/audio.h"
#include "session/effects/enemyspawnpoint.h"
#include "session/effects/explosion.h"
#include "session/effects/shrapnel.h"
#include "session/effects/spawnripples.h"
#include "session/effects/tailpoint.h"
#include "session/effects/warppoint.h"
#include "session/newgame.h"
#include "session/pickups/pod_bomb.h"
#include "session/pickups/rescuable.h"
#include "session/player.h"
#include "session/props/msdbonus.h"
#include "session/props/pig.h"
#include "session/props/puck.h"
#include "session/props/vegetable.h"
#include "session/shots/bullet.h"
#include "session/shots/player_missile.h"
#include "app/entity_refs.h"
#include "stages/borderbase.h"

namespace {

// Every element freed, then the list emptied.
template <typename T>
void freeAll(ObjectList<T>& list) {
    for (const std::shared_ptr<T>& element : list) element->Free();
    list.clear();
}

void newgameObjectsPauseIfPlaying(platform::AudioChannel channel) {
    if (platform::audioChannelIsActive(channel) == platform::AudioActivity::Playing)
        platform::audioChannelPause(channel);
}

}  // namespace

// createent steps 17 to 19: the warp starfield, the tail's head at the ship, the ripples at
// the start point.
void newgame::startEffectsOfSession() {
    resetWarpStars();
    auto head = TailPoint::Create(p1->x, p1->y, 255, 255, 255);
    head->head = 1;
    playertail.addFirst(head);
    addStartRipples();
}

// A ring of spawn ripples at the stage's start point.
void newgame::addStartRipples() {
    const borderbase& stage = *currentStage();
    spawnripplelist.addLast(spawnripples::Create(stage.p1startx, stage.p1starty));
}

// The puck of challenge stages that use one.
void newgame::createChallengePuck() {
    if (practicemode != 1 || currentStage()->practiceusepuck != 1) return;
    puck5b = puck::Create(800, 600);
    puck5b->createent();
    if (currentStage()->practicepuckbehaviour == 1) {
        puck5b->behaviour = 1;
        puck5b->Reset();
    }
}
void newgame::resetChallengePuck() {
    if (practicemode == 1 && currentStage()->practiceusepuck == 1) {
        if (puck5b) puck5b->Reset();
        destroypuck = 0;
        puckdeathtime = 0;
        liveslost = 0;
    }
}
void newgame::freeChallengePuck() {
    if (practicemode == 1 && currentStage()->practiceusepuck == 1 && puck5b) puck5b->Free();
}

// setupwave step 5: the props and missiles of the old start.
void newgame::clearPropsOfStart() {
    heartlist.clear();
    hairlist.clear();
    freeAll(msdbonuslist);
    freeAll(vegetablelist);
    freeAll(piglist);
    freeAll(rescuablelist);
    vegcollected = 0;
    clearMissiles();
}

// Shots and missiles leave their lists with their models freed.
void newgame::clearMissiles() {
    for (std::shared_ptr<playerMissile> missile : missilelist) freeEntityRef(missile->entity);
    missilelist.clear();
}
void newgame::clearShots() {
    for (std::shared_ptr<bullet> shot : bulletlist) shot->Free();
    bulletlist.clear();
}

// Every spawn marker loses its particles and is freed.
void newgame::clearSpawnMarkers() {
    for (std::shared_ptr<enemyspawnpoint> marker : spawnpointlist) {
        marker->partlist.clear();
        marker->Free();
    }
    spawnpointlist.clear();
}

// Debris that still has an entity is freed; all are removed.
void newgame::clearDebris() {
    for (std::shared_ptr<shrapnelbase> piece : shraplist)
        if (piece->getEntity() == 1) piece->Free();
    shraplist.clear();
}

// Every tail point but the head is freed; after a death each first leaves an explosion in its
// own colour.
void newgame::clearTail() {
    for (std::shared_ptr<TailPoint> point : playertail) {
        if (point->head == 1) continue;
        if (playerdying == 1)
            explosionlist.addLast(explosion::Create(point->x, point->y, static_cast<float>(point->r),
                                                    static_cast<float>(point->g), static_cast<float>(point->b), 16,
                                                    7.0f, 1, 0, 0));
        if (point->entity) FreeEntity(point->entity);
        point->entity = nullptr;
        playertail.remove(point);
    }
}

// freeall step 2.
void newgame::freePropsOfSession() {
    freeAll(piglist);
    freeAll(msdbonuslist);
    hairlist.clear();
}

// freeall step 4.
void newgame::freeObjectsOfSession() {
    freeAll(vegetablelist);
    clearShots();
    clearDebris();
    for (auto& enemy : enemylist) {
        enemy->Free();
        enemylist.remove(enemy);
    }
    freeAll(rescuablelist);
    for (std::shared_ptr<TailPoint> point : playertail) {
        if (point->entity) FreeEntity(point->entity);
        point->entity = nullptr;
    }
    playertail.clear();
    clearSpawnMarkers();
    clearMissiles();
    heartlist.clear();
    for (const std::shared_ptr<podBomb>& bomb : podbomblist)
        if (bomb->entity) FreeEntity(bomb->entity);
    podbomblist.clear();
}

void newgame::freeRipples() {
    for (std::shared_ptr<spawnripples> ripples : spawnripplelist) ripples->Free();
    spawnripplelist.clear();
}

// freeall steps 7 and 8: the ship's models hidden, the music and the alarms paused.
void newgame::pauseSessionSounds() {
    const platform::AudioChannel tracks[] = {gametrack1, gametrack2, gametrack3, gametrack4,
                                             gametrack5, gametrack6, gametrack7};
    for (platform::AudioChannel track : tracks) newgameObjectsPauseIfPlaying(track);
    newgameObjectsPauseIfPlaying(bleepssnd);
    newgameObjectsPauseIfPlaying(cockpitalarm3snd);
    newgameObjectsPauseIfPlaying(cockpitalarm4snd);
}
