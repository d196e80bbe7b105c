#pragma once
// Props of the challenge stages that a test scripts: a puck, a pig, a fruit token and a
// vegetable. Each records the slots the session calls (in `calls`), makes a small cube as its
// model in createent, and returns from Update what the test says; the rest is the base class.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "session/props/msdbonus.h"
#include "session/props/pig.h"
#include "session/props/puck.h"
#include "session/props/vegetable.h"

namespace testsupport {

// A box of the given size centred on arena (x, y).
rect boxAround(float x, float y, float size);
// A unit cube standing at arena (x, y).
TMesh* cubeAtArena(float x, float y);

// The record of the slots called on one prop.
struct SlotLog {
    std::vector<std::string> calls;
    int count(const std::string& slot) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), slot));
    }
    void note(const char* slot) { calls.emplace_back(slot); }
};

// A prop whose slots are recorded; its Create (in each test prop) places it and its box.
template <typename Prop>
class ScriptedProp : public Prop, public SlotLog {
public:
    int updateResult = 0;

    int createent() override {
        note("createent");
        this->entity = cubeAtArena(this->x, this->y);
        return 0;
    }
    int Free() override {
        note("Free");
        return Prop::Free();
    }
};

class TestPig : public ScriptedProp<pig> {
public:
    static std::shared_ptr<TestPig> Create(float x, float y);
    int addeffects(GlShrapList&) override {
        note("addeffects");
        return 0;
    }
    int Update() override {
        note("Update");
        return 0;
    }
};

class TestToken : public ScriptedProp<msdbonus> {
public:
    static std::shared_ptr<TestToken> Create(float x, float y);
    int Update() override {
        note("Update");
        return updateResult;
    }
};

class TestVegetable : public ScriptedProp<vegetable> {
public:
    static std::shared_ptr<TestVegetable> Create(float x, float y);
    int Update() override {
        note("Update");
        return 0;
    }
};

class TestPuck : public ScriptedProp<puck> {
public:
    // A 40 x 40 box; no model unless createent runs (it adds a sprite too).
    static std::shared_ptr<TestPuck> Create(float x, float y);
    int createent() override;
    int addeffects(GlShrapList&) override {
        note("addeffects");
        return 0;
    }
    int Update(player&) override {
        note("Update");
        return updateResult;
    }
};

}  // namespace testsupport
