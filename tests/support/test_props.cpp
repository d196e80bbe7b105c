/*
 * Builds the scripted test props. Each Create goes through placed, which sets the arena position
 * and a square collision box centred on it, sized per prop type. The pig also starts its previous
 * position at its start, and the puck gets a sprite when its createent runs.
 */
#include "test_props.h"

#include "engine3d/commands.h"

namespace testsupport {

namespace {

template <typename T>
std::shared_ptr<T> placed(float x, float y, float box) {
    auto p = std::make_shared<T>();
    p->x = x;
    p->y = y;
    p->collrect = boxAround(x, y, box);
    return p;
}

}  // namespace

// Example: boxAround(100, 50, 60) gives {70, 20, 60, 60}, with the top-left corner half a size
// back on each axis.
rect boxAround(float x, float y, float size) { return rect{x - size / 2, y - size / 2, size, size}; }

TMesh* cubeAtArena(float x, float y) {
    TMesh* cube = CreateCube();
    // Arena y is negated to give the world y of the cube.
    PositionEntity(cube, x, -y, 0);
    return cube;
}

std::shared_ptr<TestPig> TestPig::Create(float x, float y) {
    auto p = placed<TestPig>(x, y, 60);
    // The previous position starts at the start position, so the pig has not moved before its
    // first update.
    p->oldx = x;
    p->oldy = y;
    return p;
}

std::shared_ptr<TestToken> TestToken::Create(float x, float y) { return placed<TestToken>(x, y, 60); }
std::shared_ptr<TestVegetable> TestVegetable::Create(float x, float y) { return placed<TestVegetable>(x, y, 40); }
std::shared_ptr<TestPuck> TestPuck::Create(float x, float y) { return placed<TestPuck>(x, y, 40); }

int TestPuck::createent() {
    // The base call records the slot and makes the cube model, and only then is the sprite added.
    ScriptedProp<puck>::createent();
    spr = CreateSprite();
    return 0;
}

}  // namespace testsupport
