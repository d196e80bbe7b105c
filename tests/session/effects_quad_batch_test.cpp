// The quad batches of a frame: one additive and one alpha batch, the atlas bound once, every
// effect emitting its quads into whichever batch is open.
#include <gtest/gtest.h>

#include "effects_fixture.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/effects/glsprite.h"
#include "session/effects/particle.h"

namespace {

class QuadBatches : public effectstest::EffectsTest {};

// The two quad passes of a play frame with a few effects of each kind.
void drawFrame(GlShrapList& pieces, GlSpriteList& sprites, ParticleList& motes, ExplosionList& explosions) {
    // Motes, pieces whose isblood is 0 and sprites all emit into the additive batch. The 7 is
    // passed unchanged to both begins.
    quadbatch::begin(quadbatch::Blend::Additive, 7);
    for (auto& m : motes) m->update();
    for (auto& p : pieces)
        if (p->isblood == 0) p->Update(explosions);
    for (auto& s : sprites) s->Update();
    quadbatch::end();
    // Only pieces with isblood equal to 1 reach the alpha batch, so a piece with any other isblood
    // value is drawn in neither pass.
    quadbatch::begin(quadbatch::Blend::Alpha, 7);
    for (auto& p : pieces)
        if (p->isblood == 1) p->Update(explosions);
    quadbatch::end();
}

TEST_F(QuadBatches, AFrameOpensOneAdditiveAndOneAlphaBatchAndBindsTheAtlasOnce) {
    GlShrapList pieces;
    GlSpriteList sprites;
    ParticleList motes;
    ExplosionList explosions;
    auto boom = explosion::Create(400, 300, 255, 255, 255, 16, 8, 0, 0, 0);
    // Each piece the explosion adds has isblood 0, so all eight land in the additive pass.
    boom->Update(pieces);  // 8 pieces
    auto blood = glshrap::Create(0, 0, 270, 1, 1, 1, 2.2f, 1, 0.2f, 0.9f);
    // Set after Create, so this one piece goes to the alpha pass instead.
    blood->isblood = 1;
    pieces.addLast(blood);
    sprites.addLast(glsprite::Create(0, 0, 7, 0, 5, 20, 0, 0));
    motes.addLast(particle::Create(400, 300, 0, 0, 1, 0));  // two quads

    drawFrame(pieces, sprites, motes, explosions);
    const quadbatch::Counters& c = quadbatch::counters();
    EXPECT_EQ(c.batches, 2u);
    EXPECT_EQ(c.additiveBatches, 1u);
    EXPECT_EQ(c.alphaBatches, 1u);
    EXPECT_EQ(c.textureBinds, 1u);
    // The two mote quads, eight explosion pieces, one sprite and one blood piece make 12.
    EXPECT_EQ(c.quads, 2u + 8 + 1 + 1);

    drawFrame(pieces, sprites, motes, explosions);
    // The counters keep adding up across frames, so a second frame makes the total 2: one bind per
    // frame, not one per batch.
    EXPECT_EQ(quadbatch::counters().textureBinds, 2u) << "one bind per frame";
}

TEST_F(QuadBatches, QuadsOutsideABatchAreDropped) {
    // No batch is open here. The empty explosion list is a temporary that lives until the end of
    // this statement.
    glshrap::Create(0, 0, 0, 1, 1, 1, 1, 3, 0, 0)->Update(*std::make_unique<ExplosionList>());
    EXPECT_EQ(quadbatch::counters().quads, 0u);
}

TEST_F(QuadBatches, AtlasCellsListTheirCornersInTheEffectsOrder) {
    // A cell at u 0.4, v 0 with size 0.2 lists u as right, left, left, right (0.6, 0.4, 0.4, 0.6)
    // and v as 0.2, 0.2, 0, 0.
    const quadbatch::QuadUV uv = quadbatch::cellUV(0.4f, 0, 0.2f, 0.2f);
    EXPECT_EQ(uv.u, (std::array<float, 4>{0.6f, 0.4f, 0.4f, 0.6f}));
    EXPECT_EQ(uv.v, (std::array<float, 4>{0.2f, 0.2f, 0, 0}));
    // Column 2 of row 0 gives the same corners, so atlas cells here are 0.2 wide.
    const quadbatch::QuadUV cell = quadbatch::atlasCell(2, 0);
    EXPECT_EQ(cell.u, uv.u);
    EXPECT_EQ(cell.v, uv.v);
}

}  // namespace
