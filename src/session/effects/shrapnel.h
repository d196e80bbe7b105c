#pragma once
// Mesh debris that flies outwards from an arena point and fades: `shrapnelbase` is the shape
// the session's `shraplist` drives (every tick: createent when getEntity is 0, then Update,
// Free and removal on 1); `shrapnel` is the one kind. The mesh stands at world (x, -y).
#include <memory>

#include "platform/random.h"

class TMesh;

class shrapnelbase {
public:
    virtual ~shrapnelbase() = default;

    float x = 0, y = 0;
    float Angle = 0;
    float radius = 0;
    float speed = static_cast<float>(platform::Rand(3, 5));
    float Alpha = 1.0f;
    float scale = 0;
    int r = 0, g = 0, b = 0;
    int mesh = 0;  // model kind: 0 zap, 1 rescuable, 2 player body, 3 boss 49, 4 big boss
    float speedmod = 0.3f;
    int rot = platform::Rand(0, 359);
    int blnd = 3;  // entity blend mode

    virtual int createent() = 0;
    virtual int Update() = 0;  // one tick; 1 when finished
    virtual int Free() = 0;
    virtual int getEntity() = 0;
};

class shrapnel : public shrapnelbase {
public:
    TMesh* entity = nullptr;
    int killLife = 200;  // ticks left

    static std::shared_ptr<shrapnel> Create(float x, float y, float angle, int r, int g, int b, float scale, float speed,
                                            int mesh);
    int createent() override;
    int Update() override;
    int Free() override;
    int getEntity() override;
};
