#pragma once
// hair: one strand of a puck challenge, held in the session's `hairlist`; the puck cuts every
// strand whose box it touches. A strand is a small quad of the particle atlas that grows to its
// full size over its first draws.
//
// Coordinates: x, y are world units (y up); collrect is in arena units.
#include <memory>

#include "app/geometry.h"

class TSprite;

class hair {
public:
    virtual ~hair() = default;

    float x = 0, y = 0;
    rect collrect;  // 4 x 4 around the strand
    float xscale = 0, yscale = 0;
    float rot = 90;
    float z = 0;
    TSprite* sprite = nullptr;

    static std::shared_ptr<hair> Create(float x, float y);

    virtual int createent();
    virtual int checkcollisions(const rect& r);
    // Grows the strand and emits its quad into the open quad batch.
    virtual int draw();
    virtual int Free();
};
