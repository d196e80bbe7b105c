#pragma once
// vegetable: a pick-up left by a destroyed enemy that carries `addveg`, held in the session's
// `vegetablelist`; the ship collects it by touching it and the stage counts the collected
// ones. The base bodies are the session's side of the contract only; the stage that uses
// vegetables brings the drift and the look.
//
// Coordinates: arena units (y down).
#include <memory>

#include "app/geometry.h"
#include "platform/random.h"

class TMesh;

class vegetable {
public:
    virtual ~vegetable() = default;

    float x = 0, y = 0;
    int vegtype = platform::Rand(0, 4);
    float xvel = platform::Rnd(-1.0f, 1.0f);
    float yvel = platform::Rnd(-1.0f, 1.0f);
    float ang = static_cast<float>(platform::Rand(0, 359));
    int behaviour = 0;  // 0 drifting; any other value holds it still
    rect collrect;      // 40 x 40 pick-up box
    TMesh* entity = nullptr;

    // Position, and a fresh drift on each axis.
    static std::shared_ptr<vegetable> Create(float x, float y);

    // Slot order.
    virtual int createent();
    virtual int Free();
    virtual int Update();
    virtual int checkcollisions(const rect& r);
};
