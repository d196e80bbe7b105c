/*
 * Keeps a streak's samples in PointList, oldest first. add appends the position each call until
 * maxpoints is reached and then drops the oldest; draw joins consecutive samples with glow lines
 * whose alpha rises by Tint per sample.
 */
#include "session/effects/tstreak.h"

#include "app/glow_lines.h"
#include "platform/draw2d_state.h"
#include "session/effects/line_state.h"

std::shared_ptr<streakpoint> streakpoint::Create(float x, float y) {
    auto p = std::make_shared<streakpoint>();
    p->x = x;
    p->y = y;
    return p;
}

std::shared_ptr<tstreak> tstreak::Create(float x, float y, int r, int g, int b) {
    auto s = std::make_shared<tstreak>();
    s->active = 1;
    s->PointList.addLast(streakpoint::Create(x, y));
    s->lastpoint = streakpoint::Create(x, y);
    s->Red = r;
    s->Green = g;
    s->Blue = b;
    // With the default maxpoints of 5 each sample adds 0.2.
    s->Tint = 1.0f / static_cast<float>(s->maxpoints);
    return s;
}

int tstreak::add(float x, float y) {
    timer += 1;
    timer2 += 1;
    if (static_cast<int>(PointList.count()) < maxpoints) {
        // timer grows by 1 per call, so this test always passes and a non-full streak takes a
        // sample every call; timer2 is never reset, so a full streak always drops one.
        if (timer >= 0.05f) {
            timer = 0;
            PointList.addLast(streakpoint::Create(x, y));
            lastpoint = streakpoint::Create(x, y);
        }
    } else if (timer2 >= 0.5f) {
        PointList.remove(PointList.first());
    }
    return 0;
}

int tstreak::draw() {
    // Fewer than two samples make no segment.
    if (PointList.count() < 2) return 0;
    float f = 0;
    std::shared_ptr<streakpoint> previous;
    for (auto& p : PointList) {
        if (previous) {
            setLineColour(static_cast<float>(Red), static_cast<float>(Green), static_cast<float>(Blue),
                          Alpha * f * 0.65f);
            platform::setLineWidth(size);
            if (menutype != 0) drawGlowLine2(previous->x, previous->y, z, p->x, p->y, z);
            else drawGlowLine(previous->x, previous->y, z, p->x, p->y, z);
        }
        f += Tint;
        previous = p;
    }
    return 0;
}
