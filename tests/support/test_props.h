#pragma once
// Props of the challenge stages that a test scripts: a puck, a pig, a fruit token and a
// vegetable. Each records the slots the session calls (in `calls`), makes a small cube as its
// model in createent, and returns from Update what the test says; the rest is the base class.
#include <memory>
#include <string>
#include <vector>

#include "session/props/msdbonus.h"
#include "session/props/pig.h"
#include "session/props/puck.h"
#include "session/props/vegetable.h"

namespace testsupport {

// The record of the slots called on one prop.
struct SlotLog {
    std::vector<std::string> calls;
    int count(const std::string& slot) const;
    void note(const char* slot) { calls.emplace_back(slot); }
};

// A box of the given size centred on arena (x, y).
rect boxAround(float x, float y, float size);

class TestPuck : public puck, public SlotLog {
public:
    int updateResult = 0;
    // A puck at arena (x, y) with a 40 x 40 box, and no model unless createent runs.
    static std::shared_ptr<TestPuck> Create(float x, float y);
    int createent() override;
    int addeffects(GlShrapList& glshriplist) override;
    int Update(player& p1) override;
    int Free() override;
};

class TestPig : public pig, public SlotLog {
public:
    static std::shared_ptr<TestPig> Create(float x, float y);
    int addeffects(GlShrapList& glshriplist) override;
    int createent() override;
    int Update() override;
    int Free() override;
};

class TestToken : public msdbonus, public SlotLog {
public:
    int updateResult = 0;
    static std::shared_ptr<TestToken> Create(float x, float y);
    int createent() override;
    int Update() override;
    int Free() override;
};

class TestVegetable : public vegetable, public SlotLog {
public:
    static std::shared_ptr<TestVegetable> Create(float x, float y);
    int createent() override;
    int Update() override;
    int Free() override;
};

}  // namespace testsupport
