#pragma once
// A player's shot for the tests: a damage and an arena box, standing at a given world point
// (the origin by default) with no entity of its own.
#include "app/geometry.h"
#include "session/shots/bulletbase.h"

namespace testsupport {

class TestShot : public bulletbase {
public:
    TestShot(float d, rect box, float wx = 0, float wy = 0) : wx_(wx), wy_(wy) {
        damage = d;
        collrect = box;
    }
    float getentityx() override { return wx_; }
    float getentityy() override { return wy_; }
    TEntity* getentity() override { return nullptr; }

private:
    float wx_, wy_;
};

}  // namespace testsupport
