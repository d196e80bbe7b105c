#pragma once
// TailPoint: one link of a chain that follows its leader at a fixed distance: the body of the
// snakes and woodlice, and the session's player tail. World orientation (y up). The owner walks
// its links every tick, first to last, feeding each the position of the one before it; a link
// may carry a segment model of one of four variants (createent .. createent4). The owner frees
// `entity` when it drops the link.
#include <memory>

class TMesh;

class TailPoint {
public:
    float x = 0, y = 0;
    TMesh* entity = nullptr;
    int head = 0;         // 1: a bare anchor point, never a model
    float length = 20;    // distance kept to the leader
    float orbit = 0;      // tumble angle, +1 per update
    int t = 0;            // 1: the model points along the chain; 0: it tumbles
    float Angle = 0;      // direction from the link to its leader
    int r = 0, g = 0, b = 0;
    int shrink = 1;       // 1: pointing models taper along the chain

    static std::shared_ptr<TailPoint> Create(float x, float y, int r, int g, int b);
    int createent();   // player tail: the rescuable model in colour (r, g, b)
    int createent2();  // snake body: length 15, pointing
    int createent3();  // woodlouse body link: length 7, pointing
    int createent4();  // woodlouse last link: length 7, pointing
    // Follows the leader at (leaderx, leadery); index is the place in the chain, taper the
    // scale lost per place.
    int Update(float leaderx, float leadery, int index, float taper);
};
