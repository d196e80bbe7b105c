/*
 * Builds and draws a jagged bolt. Update recomputes the straight line from the start to the end
 * point and resets the segment walk to its first segment. Draw then walks the segments, kinks each
 * one at random, draws it and drops glshrap sparks into the list. A second Draw without an Update
 * in between continues from where the last walk stopped.
 */
#include "session/effects/lightning.h"

#include <cmath>

#include "app/degree_trig.h"
#include "app/draw_helpers.h"
#include "app/glow_lines.h"
#include "platform/draw2d_state.h"
#include "platform/random.h"
#include "session/effects/glshrap.h"
#include "session/effects/line_state.h"

std::shared_ptr<lightning> lightning::Create(float fromX, float fromY, float toX, float toY) {
    auto l = std::make_shared<lightning>();
    l->fromX = fromX;
    l->fromY = fromY;
    l->toX = toX;
    l->toY = toY;
    return l;
}

int lightning::Update(float nx, int ny) {
    if (nx != 0 && ny != 0) {
        toX = nx;
        toY = static_cast<float>(ny);
    }
    abstX = toX - fromX;
    abstY = toY - fromY;
    wurz = std::sqrt(abstX * abstX + abstY * abstY);
    // Segment length is plazmtiel plus the remainder of the length by it, so it lies between 22
    // and 44. A length of 100 gives 22 + 12 = 34 and steps of about 2.94.
    size = plazmtiel + std::fmod(wurz, plazmtiel);
    steps = wurz / size;
    // A bolt of length 0 has no segments; keep its step finite rather than 0 / 0.
    verX = steps > 0 ? abstX / steps : 0;
    verY = steps > 0 ? abstY / steps : 0;
    x = fromX + verX;
    y = fromY + verY;
    xx1 = fromX;
    yy1 = fromY;
    xx2 = x;
    yy2 = y;
    timer += 1;
    // timer counts updates, so the result is 1 from the 61st update on.
    return timer > 60 ? 1 : 0;
}

int lightning::Draw(GlShrapList& glshriplist) {
    const auto n = static_cast<int>(std::floor(steps));
    for (int i = 0; i < n; ++i) {
        resetDrawState();
        // The kink offset is up to 1.5 segment lengths in a random direction, added to the point
        // on the straight line.
        r = platform::Rand(1, static_cast<int>(size * 1.5f));
        angle = platform::Rand(1, 359);
        const auto a = static_cast<float>(angle);
        xx2 += cosDeg(a) * static_cast<float>(r);
        yy2 += sinDeg(a) * static_cast<float>(r);
        // The last segment is pinned to the end point so the bolt always reaches it. With steps
        // 2.94, n is 2, and at i = 1 the test 3 > 2.94 holds.
        if (static_cast<float>(i + 2) > steps) {
            xx2 = toX;
            yy2 = toY;
        }
        // Two sparks per segment, only when timer is a multiple of 4; the second has speedmod 0.2,
        // which selects its own quad shape.
        if (std::fmod(timer, 4.0f) == 0) {
            glshriplist.addLast(glshrap::Create(xx1, yy1, a, 255, 255, 255, 0.5f, 3, 0, 0));
            auto wide = glshrap::Create(xx1, yy1, a, 255, 255, 255, 0.5f, 2, 0, 0);
            wide->speedmod = 0.2f;
            glshriplist.addLast(wide);
        }
        setLineColour(0.3f, 0.3f, 1, 1);
        platform::setLineWidth(12);
        drawGlowLine(xx1, yy1, 0, xx2, yy2, 0);
        setLineColour(1, 1, 1, 1);
        platform::setLineWidth(1);
        drawGlowLine(xx1, yy1, 0, xx2, yy2, 0);
        // Each segment starts where the previous one ended, so the kinks join into one unbroken
        // line.
        xx1 = xx2;
        yy1 = yy2;
        x += verX;
        y += verY;
        xx2 = x;
        yy2 = y;
    }
    return 0;
}
