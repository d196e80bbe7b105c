#include "enemies/harvester.h"

#include "app/entity_refs.h"
#include "app/template_meshes.h"
#include "enemies/enemy_moves.h"
#include "enemies/evilrescuable.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/pickups/rescuable.h"
#include "session/player.h"
#include "stages/stage_params.h"

namespace {
const ModelLook kHarvesterLook = {.mesh = &harvestermesh, .scale = {13, 13, 13}, .colour = {150, 150, 150}};
constexpr float kHarvesterBox = 30;
constexpr float kReach = 10;    // a pod strictly closer than this on both axes is taken ...
constexpr int kTakeAfter = 90;  // ... once time is above this
constexpr float kHarvesterNodK = 10;

bool within(float a, float b) { return a > b - kReach && a < b + kReach; }
}  // namespace

// Making the fresh pod draws its spin angle, as every new pod does.
harvester::harvester() : thisrescuable(std::make_shared<rescuable>()) {}

std::shared_ptr<harvester> harvester::Create(float x, float y, const std::string&, float speed, float, float) {
    auto h = std::make_shared<harvester>();
    h->collrect = rect{0, 0, 0, 0};
    h->energy = 2;
    h->value = 20;
    h->speed = speed;
    h->x = x;
    h->y = y;
    return h;
}

void harvester::chooseTarget(const player& p1, EnemyList& enemylist, RescuableList& rescuablelist) {
    if (rescuablelist.count() == 0) {
        targetx = p1.x;
        targety = -p1.y;
        return;
    }
    if (!rescuablelist.contains(thisrescuable)) {
        // A new target: the first tick only aims, so a pod next to it is never taken at once.
        const int pick = platform::Rand(0, static_cast<int>(rescuablelist.count()) - 1);
        thisrescuable = rescuablelist.at(static_cast<std::size_t>(pick));
        targetx = thisrescuable->x;
        targety = thisrescuable->y;
        return;
    }
    rescuable& pod = *thisrescuable;
    targetx = pod.x;
    targety = pod.y;
    // time is read before this tick raises it
    if (!within(x, pod.x) || !within(y, pod.y) || time <= kTakeAfter) return;
    enemylist.addLast(evilrescuable::Create(x, y, "", evilrescuablespeed, 0, 0));
    freeEntityRef(pod.entity);
    freeEntityRef(pod.e);
    freeEntityRef(pod.spr);
    rescuablelist.remove(thisrescuable);
}

int harvester::Update(player& p1, EnemyList& enemylist, float, RescuableList& rescuablelist) {
    chooseTarget(p1, enemylist, rescuablelist);
    collrect = centredBox(x, y, kHarvesterBox);
    Angle = headingTo(x, y, targetx, targety);
    time += 1;
    if (time > 60) stepAlong(*this, speed);
    nodModel(*this, kHarvesterNodK, -Angle);
    return 0;
}

int harvester::makeExplosions(ExplosionList& explosionlist, ShrapList&, GlShrapList&) {
    explosionlist.addLast(explosion::Create(x, y, 255, 255, 255, 16, 14, 0, 0, 0));
    return 0;
}

int harvester::createEnt() {
    entity = buildModel(kHarvesterLook, x, y);
    return 0;
}
