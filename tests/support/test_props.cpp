#include "test_props.h"

#include <algorithm>

#include "engine3d/commands.h"

namespace testsupport {

namespace {

TMesh* cubeAt(float x, float y) {
    TMesh* cube = CreateCube();
    PositionEntity(cube, x, -y, 0);
    return cube;
}

}  // namespace

int SlotLog::count(const std::string& slot) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), slot));
}

rect boxAround(float x, float y, float size) { return rect{x - size / 2, y - size / 2, size, size}; }

std::shared_ptr<TestPuck> TestPuck::Create(float x, float y) {
    auto p = std::make_shared<TestPuck>();
    p->x = x;
    p->y = y;
    p->collrect = boxAround(x, y, 40);
    return p;
}

int TestPuck::createent() {
    note("createent");
    entity = cubeAt(x, y);
    spr = CreateSprite();
    return 0;
}

int TestPuck::addeffects(GlShrapList&) {
    note("addeffects");
    return 0;
}

int TestPuck::Update(player&) {
    note("Update");
    return updateResult;
}

int TestPuck::Free() {
    note("Free");
    return puck::Free();
}

std::shared_ptr<TestPig> TestPig::Create(float x, float y) {
    auto p = std::make_shared<TestPig>();
    p->x = p->oldx = x;
    p->y = p->oldy = y;
    p->collrect = boxAround(x, y, 60);
    return p;
}

int TestPig::addeffects(GlShrapList&) {
    note("addeffects");
    return 0;
}

int TestPig::createent() {
    note("createent");
    entity = cubeAt(x, y);
    return 0;
}

int TestPig::Update() {
    note("Update");
    return 0;
}

int TestPig::Free() {
    note("Free");
    return pig::Free();
}

std::shared_ptr<TestToken> TestToken::Create(float x, float y) {
    auto t = std::make_shared<TestToken>();
    t->x = x;
    t->y = y;
    t->collrect = boxAround(x, y, 60);
    return t;
}

int TestToken::createent() {
    note("createent");
    entity = cubeAt(x, y);
    return 0;
}

int TestToken::Update() {
    note("Update");
    return updateResult;
}

int TestToken::Free() {
    note("Free");
    return msdbonus::Free();
}

std::shared_ptr<TestVegetable> TestVegetable::Create(float x, float y) {
    auto v = std::make_shared<TestVegetable>();
    v->x = x;
    v->y = y;
    v->collrect = boxAround(x, y, 40);
    return v;
}

int TestVegetable::createent() {
    note("createent");
    entity = cubeAt(x, y);
    return 0;
}

int TestVegetable::Update() {
    note("Update");
    return 0;
}

int TestVegetable::Free() {
    note("Free");
    return vegetable::Free();
}

}  // namespace testsupport
