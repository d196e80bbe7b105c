#include "session/props/puck.h"

#include "engine3d/commands.h"
#include "engine3d/sprite.h"

std::shared_ptr<puck> puck::Create(float x, float y) {
    auto p = std::make_shared<puck>();
    p->x = x;
    p->y = y;
    return p;
}

int puck::createent() { return 0; }

int puck::Reset() {
    x = 800;
    y = behaviour == 1 ? 0.0f : 600.0f;
    xvel = 0;
    yvel = 0;
    canmove = 0;
    for (TEntity* part : {static_cast<TEntity*>(entity), static_cast<TEntity*>(spr)}) {
        if (!part) continue;
        ShowEntity(part);
        PositionEntity(part, x, -y, 0);
    }
    return 0;
}

int puck::addeffects(GlShrapList&) { return 0; }
int puck::Update(player&) { return 0; }
int puck::checkcollisions(enemybase&) { return 0; }

int puck::Free() {
    if (entity) FreeEntity(entity);
    if (spr) FreeEntity(spr);
    entity = nullptr;
    spr = nullptr;
    return 0;
}

int puck::dodgebullets(const rect&, player&, int) { return 0; }
