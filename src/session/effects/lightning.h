#pragma once
// lightning: a jagged bolt of glow lines between two world points, given new random kinks every
// drawn frame and throwing sparks every fourth update. Draw runs in the line pass; Update ages
// it (and may move its end point) and reports 1 after 60 updates.
#include <memory>

#include "session/session_lists.h"

class lightning {
public:
    float fromX = 0, fromY = 0;
    float toX = 0, toY = 0;
    float wurz = 0;   // length of the bolt
    float steps = 0;  // number of segments, fractional
    float size = 0;   // length of one segment
    float verX = 0, verY = 0;
    float abstX = 0, abstY = 0;
    float x = 0, y = 0;  // running point on the straight line
    int r = 0;           // kink length of the current segment
    int angle = 0;       // kink direction of the current segment
    float plazmtiel = 22.0f;
    float timer = 0;
    float xx1 = 0, xx2 = 0, yy1 = 0, yy2 = 0;

    // No segments until the first Update.
    static std::shared_ptr<lightning> Create(float fromX, float fromY, float toX, float toY);
    // (x, y) both non-zero moves the end point; (0, 0) only ages the bolt. 1 after 60 updates.
    int Update(float x, int y);
    // Draws the segments as blue glow lines with white cores; sparks go to the list.
    int Draw(GlShrapList& glshriplist);
};
