#pragma once
// vegetable: a pick-up left by a destroyed enemy that carries `addveg`, held in the session's
// `vegetablelist`; the ship collects it by touching it and the stage counts the collected
// ones. It drifts and bounces inside a fixed box round the arena's middle and spins.
//
// Coordinates: arena units (y down).
#include <memory>

#include "app/geometry.h"
#include "platform/random.h"

class TMesh;

// The vegetable models. A dropped vegetable's vegtype 0..4 is the first five in this order.
enum class VegetableKind { Broccoli, Carrot, Cauliflower, Onion, Tomato, Mayonnaise };

// A copy of the kind's template (scale 20 for broccoli and carrot, 13 for the rest), textured
// brushedtex, FX 1, rotated (ang, ang, ang), at world (x, -y, 0). None while the template is
// missing.
TMesh* buildVegetableModel(VegetableKind kind, float x, float y, float ang);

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
    virtual int createent();  // the model of its vegtype (none for a vegtype outside 0..4)
    virtual int Free();
    // One tick: drifts and bounces off the box x 600..1000, y 260..940 (a vegetable outside it
    // is put on the bound it crossed, its velocity on that axis turned round), spins, and
    // keeps its model at (x, -y, 10) and its box round it. 0.
    virtual int Update();
    virtual int checkcollisions(const rect& r);
};
