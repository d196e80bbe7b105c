#pragma once
// The pointer marks of the gamepad screens, where the mouse pointer stands over a busy
// background: `tstreak2d`, a fading line trail that follows the pointer, and `mouseripple2d`, a
// ring that grows and fades where the pointer stood. Positions are window pixels as the mouse
// gives them; they are not rescaled when the window size changes.
//
// Owner pattern (PointerMarks below): a trail and a ripple list; each frame the owner may start
// a ripple, and last in its drawing adds the pointer to the trail and draws the trail, the blob
// and the ripples.
#include <list>
#include <memory>

#include "app/tpoint.h"

class tstreak2d {
public:
    std::list<tpoint> PointList;  // oldest first
    int Red = 255, Green = 255, Blue = 255;
    float Tint = 0.1f;  // alpha step per point, 1 / maxpoints
    int maxpoints = 10;
    float timer = 0, timer2 = 0;

    // A trail holding one point at (x, y) in the given colour.
    static tstreak2d Create(float x, float y, int red, int green, int blue);
    // Records the pointer: while the list is short a point is appended on every call; once it
    // holds maxpoints the oldest is dropped instead, so a trail fed every frame alternates
    // between 9 and 10 points.
    void add(float x, float y);
    // Lines from the oldest point to the newest, each at the alpha its end point reached
    // (k × Tint for the k-th point), 2 × screenScaleX pixels wide. Nothing with one point.
    void draw() const;
};

class mouseripple2d {
public:
    float Alpha = 1;
    float Scale = 0;
    float x = 0, y = 0;

    // At the mouse position now.
    mouseripple2d();
    // Alpha − 0.075, Scale + 0.025; 1 once Alpha is no longer above 0 (after 14 updates).
    int Update();
    // exitringimg, centred, at the ripple's scale and alpha, in additive blending.
    void draw() const;
};

// A trail and its ripples, as the gamepad screens own them.
struct PointerMarks {
    tstreak2d mousestreak;
    std::list<std::unique_ptr<mouseripple2d>> ripplelist;
    int rippletime;

    // A white trail at the pointer; rippletime as given (0 starts a burst at once).
    explicit PointerMarks(int firstRippleTime);
    // rippletime + 1; on multiples of 4 below 60 a new ripple at the pointer. Setting rippletime
    // to 0 thus releases 14 ripples, one every 4 frames.
    void countRipples();
    // Last in a frame: the pointer added to the trail, the trail, blobimg at the pointer at
    // design scale blobScale in additive blending, then every ripple drawn and updated, a faded
    // one removed.
    void draw(float blobScale);
};
