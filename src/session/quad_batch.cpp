// STAND-IN: counts what the batches receive; the GL drawing comes with the effects.
#include "session/quad_batch.h"

namespace quadbatch {
namespace {
Counters gCounters;
bool gOpen = false;
}  // namespace

QuadUV atlasCell(int col, int row) {
    const float s = 0.2f;
    const float l = col * s, t = row * s, r = l + s, b = t + s;
    return QuadUV{{r, l, l, r}, {b, b, t, t}};
}

void begin(Blend blend, int) {
    if (gOpen) return;
    gOpen = true;
    ++gCounters.batches;
    ++gCounters.textureBinds;
    if (blend == Blend::Additive) ++gCounters.additiveBatches;
    else ++gCounters.alphaBatches;
}

void end() { gOpen = false; }

void colour(float, float, float, float) {}

void quad(float, float, float, float, const QuadUV&, float) {
    if (gOpen) ++gCounters.quads;
}

void quadCorners(const std::array<float, 8>&, float, const QuadUV&) {
    if (gOpen) ++gCounters.quads;
}

const Counters& counters() { return gCounters; }
void resetCounters() { gCounters = Counters{}; }

}  // namespace quadbatch
