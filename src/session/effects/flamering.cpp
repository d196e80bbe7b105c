/*
 * Builds 36 flame explosions, one every 10 degrees at radius rad around (x, y). Each tick and each
 * drawn frame is forwarded to them, and a flame is dropped when it reports 1. Both methods report
 * 1 once the list is empty.
 */
#include "session/effects/flamering.h"

#include "app/degree_trig.h"
#include "session/effects/glshrap.h"

std::shared_ptr<flamering> flamering::Create(float x, float y, float rad) {
    auto ring = std::make_shared<flamering>();
    ring->x = x;
    ring->y = y;
    ring->rad = rad;
    for (int i = 0; i < 36; ++i) {
        const auto a = static_cast<float>(10 * i);
        ring->exlist.addLast(flameexplosion::Create(x + sinDeg(a) * rad, y + cosDeg(a) * rad, 0, 0, 0, 0, 0, 0, 0, 0));
    }
    return ring;
}

int flamering::updatetimers() {
    for (auto& f : exlist)
        if (f->updateTimers() == 1) exlist.remove(f);
    return exlist.empty() ? 1 : 0;
}

int flamering::Update(ExplosionList& explosionlist) {
    for (auto& f : exlist)
        if (f->Update(explosionlist) == 1) exlist.remove(f);
    return exlist.empty() ? 1 : 0;
}
