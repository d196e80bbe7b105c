// The flamer and its flame bullets: the burst cadence, the flames' speed taken from the stage's
// levelEnemyFactor, the flames' flight and life, the walk at the ship, the separation push, and
// the flame-thrower sound that goes quiet with the flamer.
#include "enemies/flamer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/precaching.h"
#include "app/settings.h"
#include "app/template_meshes.h"
#include "enemies/flamebullet.h"
#include "engine3d/commands.h"
#include "platform/audio.h"
#include "platform/random.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/player.h"
#include "sound_files.h"
#include "template_models.h"

namespace {

class FlamerTest : public ::testing::Test {
protected:
    // The only template is the flamer's model. metaltex is created because the model expects it,
    // and it is reset in the destructor.
    FlamerTest() : templates_({&newflamermesh}) {
        metaltex = CreateTexture(4, 4);
        platform::seedRnd(7);
        shipAt(800, 300);
    }
    ~FlamerTest() override { metaltex.reset(); }

    void shipAt(float x, float y) {
        ship->x = x;
        ship->y = -y;
    }
    template <class E>
    std::shared_ptr<E> spawn(std::shared_ptr<E> made) {
        made->createEnt();
        made->skippause();
        return made;
    }
    // levelEnemyFactor defaults to 2. Flames take their speed from the factor passed on the tick
    // they are fired.
    int tick(enemybase& e, float levelEnemyFactor = 2) { return e.Update(*ship, enemies, levelEnemyFactor, rescuables); }
    // The ticks (from 1) among the first n on which the flamer let a flame go.
    std::vector<int> flameTicks(flamer& f, int n) {
        std::vector<int> found;
        for (int t = 1; t <= n; ++t) {
            const std::size_t before = enemies.count();
            tick(f);
            // A flame is detected by the list growing during the tick.
            if (enemies.count() > before) found.push_back(t);
        }
        return found;
    }

    testsupport::TemplateModels templates_;
    std::shared_ptr<player> ship = player::Create(0, 0);
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList sparks;
    ExplosionList explosions;
};

// Lists from, from + 4, and so on up to and including to.
std::vector<int> everyFourth(int from, int to) {
    std::vector<int> ticks;
    for (int t = from; t <= to; t += 4) ticks.push_back(t);
    return ticks;
}

// Appends b to a copy of a.
std::vector<int> joined(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST_F(FlamerTest, FlamesComeEveryFourthTickOfABurstAndBurstsAlternateWithQuietSpells) {
    struct Case {
        float firerate;
        int ticks;
        std::vector<int> flames;
    };
    // Firerate 20 follows the same pattern as 60. Quiet for 20 ticks, then a burst from update 21
    // with flames on 24 to 40. Quiet again for 20, then the next burst from update 62 with flames
    // on 64 to 80.
    const std::vector<Case> cases = {
        // burst on updates 61..121 (attacktimer 61..121, then 0), flames where time = 60 + t is
        // a multiple of 4; quiet for 60; the next burst from update 182
        {60, 200, joined(everyFourth(64, 120), everyFourth(184, 200))},
        {20, 90, joined(everyFourth(24, 40), everyFourth(64, 80))},
        {0, 9, {4, 8}},  // never quiet: attacktimer is reset every tick and always above 0
    };
    for (const Case& c : cases) {
        // Clears the list so each case counts only its own flamer's flames.
        enemies.clear();
        auto f = spawn(flamer::Create(100, 300, "grunt1", 0, 0, c.firerate));
        EXPECT_EQ(flameTicks(*f, c.ticks), c.flames) << "firerate " << c.firerate;
        f->Free();
    }
}

TEST_F(FlamerTest, EachFlameFliesAtTheLevelEnemyFactorOfItsTickTowardsTheShip) {
    auto f = spawn(flamer::Create(100, 300, "grunt1", 0, 0, 60));
    // 63 ticks reach the update just before the first flame, at tick 64.
    for (int t = 1; t <= 63; ++t) tick(*f);
    const std::vector<float> factors = {1.5f, 2, 3.25f};
    for (float factor : factors) {
        // Four ticks at each factor give one flame per factor, on ticks 64, 68 and 72.
        for (int k = 0; k < 4; ++k) tick(*f, factor);  // one flame every 4 ticks
    }
    ASSERT_EQ(enemies.count(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        auto flame = std::dynamic_pointer_cast<flamebullet>(enemies.at(i));
        ASSERT_NE(flame, nullptr);
        EXPECT_FLOAT_EQ(flame->speed, factors[i]);
        EXPECT_NEAR(flame->Angle, 0, 1e-4) << "along the heading to the ship";
        EXPECT_EQ(flame->isbullet, 1);
        // A flame starts 10 units ahead along the flamer's Angle, using sin for x and cos for y.
        EXPECT_FLOAT_EQ(flame->x, f->x + 10 * sinDeg(f->Angle));
        EXPECT_FLOAT_EQ(flame->y, f->y + 10 * cosDeg(f->Angle));
    }
    f->Free();
}

TEST_F(FlamerTest, ItWalksItsSpeedAtTheShipFromTheFirstTickAndItsBoxFollowsItsModel) {
    // A speed of 0.2 for 50 ticks gives 10 units. With the ship on the same row, that moves the
    // flamer from x 100 to 110.
    auto f = spawn(flamer::Create(100, 300, "grunt1", 0.2f, 0, 60));
    EXPECT_FLOAT_EQ(f->energy, 60);
    EXPECT_EQ(f->value, 1000);
    EXPECT_EQ(f->isFlamer, 1);
    EXPECT_EQ(GetEntityType(f->entity), 1) << "the scenery stops it as it stops the ship";
    for (int t = 1; t <= 50; ++t) tick(*f);
    EXPECT_NEAR(f->x, 110, 0.01f) << "0.2 a tick straight at the ship";
    EXPECT_NEAR(f->y, 300, 1e-3);
    EXPECT_FLOAT_EQ(f->x, EntityX(f->entity, 1));
    // The box is 20 wide and centred on x.
    EXPECT_FLOAT_EQ(f->collrect.x, f->x - 10);
    EXPECT_FLOAT_EQ(f->collrect.w, 20);
    EXPECT_FLOAT_EQ(EntityZ(f->entity, 1), 0);
    f->Free();
}

TEST_F(FlamerTest, OverlappingFlamersNudgeEachOthersModelsByATenthAlongTheirOwnAxes) {
    auto a = spawn(flamer::Create(300, 300, "", 0, 0, 60));
    auto b = spawn(flamer::Create(305, 302, "", 0, 0, 60));
    enemies.addLast(a);
    enemies.addLast(b);
    // A first tick for each builds their state. The push then moves their models, and the second
    // ticks read the moved models back into the fields.
    tick(*a);
    tick(*b);
    a->checkselfcollisions(enemies);
    tick(*a);
    tick(*b);
    // a lies at the smaller world x and the larger world y (-300 against -302); both face the
    // ship along +x, so their own axes are nearly the world's.
    EXPECT_NEAR(a->x, 300.1f, 1e-3);
    EXPECT_NEAR(a->y, 299.9f, 6e-3);  // the own y axis is tilted by the rocking pitch
    EXPECT_NEAR(b->x, 304.9f, 1e-3);
    EXPECT_NEAR(b->y, 302.1f, 6e-3);
    a->Free();
    b->Free();
}

TEST_F(FlamerTest, ItDiesInABigExplosionAndFlamesItsNozzleAndGlows) {
    auto f = spawn(flamer::Create(100, 300, "", 0, 0, 60));
    tick(*f);  // time 61
    // The death adds a single big explosion to sparks, not to the explosions list.
    f->makeExplosions(explosions, shraps, sparks);
    ASSERT_EQ(sparks.count(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<bigexplosion>(sparks.first()), nullptr);
    EXPECT_EQ(explosions.count(), 0u);
    int fireballs = 0, glows = 0;
    for (int t = 2; t <= 21; ++t) {  // time 62..81
        sparks.clear();
        tick(*f);
        f->addeffects(shraps, sparks);
        for (const auto& s : sparks) {
            if (auto ball = std::dynamic_pointer_cast<flameexplosion>(s)) {
                ++fireballs;
                // Fireballs appear at time 65, 70, 75 and 80, 35 units ahead of the flamer.
                EXPECT_NEAR(ball->x, f->x + 35, 1e-3) << "35 towards the ship";
            } else {
                ++glows;
                // Glows appear on times that are multiples of 4. They grow and stay put.
                EXPECT_EQ(s->grow, 1);
                EXPECT_EQ(s->moving, 0);
            }
        }
    }
    EXPECT_EQ(fireballs, 4);  // time 65, 70, 75, 80
    EXPECT_EQ(glows, 5);      // time 64, 68, 72, 76, 80
    f->Free();
}

TEST_F(FlamerTest, AFlameFliesStraightForSixtyTicksInA20By20Box) {
    struct Case {
        float anglemod;
    };
    // With anglemod 0 the flame flies straight. With 3 it turns 3 degrees a tick.
    for (const Case c : {Case{0}, Case{3}}) {
        // Heading 90 points down the arena, so the model starts 20 units below y 300.
        auto flame = spawn(flamebullet::Create(200, 300, "", 2.5f, 90, 0));
        flame->anglemod = c.anglemod;
        EXPECT_FLOAT_EQ(flame->x, 200);
        EXPECT_NEAR(-EntityY(flame->entity, 1), 320, 1e-3) << "made 20 out along its heading (down)";
        int ended = 0;
        // The flame ends when Update returns 1, which must happen on tick 60.
        for (int t = 1; t <= 60 && ended == 0; ++t) {
            if (tick(*flame) == 1) ended = t;
            EXPECT_FLOAT_EQ(flame->collrect.w, 20);
            // The 20 by 20 box stays centred on the model, with the model's y negated into arena
            // y.
            EXPECT_FLOAT_EQ(flame->collrect.x + 10, EntityX(flame->entity, 1));
            EXPECT_FLOAT_EQ(flame->collrect.y + 10, -EntityY(flame->entity, 1));
            EXPECT_FLOAT_EQ(flame->y, -EntityY(flame->entity, 1)) << "y is the arena y";
        }
        EXPECT_EQ(ended, 60);
        if (c.anglemod == 0) {
            EXPECT_NEAR(flame->x, 200, 1e-3);
            // It flies 60 ticks at 2.5 from the starting arena y of 320.
            EXPECT_NEAR(flame->y, 320 + 60 * 2.5f, 1e-2);
        } else {
            // 60 ticks at 3 degrees add 180 degrees to the heading.
            EXPECT_FLOAT_EQ(flame->Angle, 90 + 180) << "turned 3 degrees a tick";
            EXPECT_LT(flame->x, 200 - 10) << "curving round";
        }
        // Size grows 1.5 a tick from 50.
        EXPECT_FLOAT_EQ(flame->size, 50 + 60 * 1.5f);
        // Flames neither register hits nor take damage.
        EXPECT_EQ(flame->checkcollisions(flame->collrect), 0) << "shots pass through";
        EXPECT_EQ(flame->damage(5, shraps, enemies, sparks), 0);

        sparks.clear();
        flame->addeffects(shraps, sparks);
        ASSERT_EQ(sparks.count(), 1u) << "a puff every tick";
        EXPECT_NEAR(sparks.first()->y, -flame->y, 1e-3) << "at the flame";
        // The end of the flame leaves one explosion at its arena y.
        flame->makeExplosions(explosions, shraps, sparks);
        ASSERT_EQ(explosions.count(), 1u);
        EXPECT_NEAR(explosions.last()->y, flame->y, 1e-3);
        // Cleared so the next case starts with no explosions.
        explosions.clear();
        flame->Free();
    }
}

// The flame-thrower sound on the null mixer, with every effect a constant tone.
class FlamerSoundTest : public FlamerTest {
protected:
    // Runs the null mixer with a constant tone loaded as the flame-thrower sample. Sound is
    // switched on and precaching off, so the flamer plays it.
    void SetUp() override {
        ASSERT_EQ(platform::audioStart(platform::AudioBackend::Null), 0);
        wav_ = testsupport::makeWav(testsupport::constantPcm(8000, 44100, 1), 1, platform::kAudioMixRate);
        flamethrowersample = platform::audioSampleLoad(wav_.data(), wav_.size(), 65535, 0);
        sound = 1;
        precaching = 0;
    }
    // Frees the mixer and drops the sample so no handle outlives the test.
    void TearDown() override {
        platform::audioFree();
        flamethrowersample = {};
    }
    // Pulls 100 frames from the mixer and reads one sample. The tone is constant, so any sample
    // shows whether something is playing.
    float loudness() {
        std::vector<float> out(200);
        platform::audioPull(out.data(), 100);
        return out[100];
    }
    // A flamer walked to the middle of its first burst.
    std::shared_ptr<flamer> burning() {
        auto f = spawn(flamer::Create(100, 300, "", 0, 0, 60));
        for (int t = 1; t <= 70; ++t) tick(*f);
        return f;
    }
    testsupport::Bytes wav_;
};

TEST_F(FlamerSoundTest, AFlamerKilledMidBurstGoesQuietAndGivesItsChannelBack) {
    auto f = burning();
    const TBassChannel channel = f->channel;
    // A burning flamer holds a channel that is playing and audible.
    ASSERT_TRUE(channel);
    EXPECT_EQ(platform::audioChannelIsActive(channel), platform::AudioActivity::Playing);
    EXPECT_GT(loudness(), 0);
    f->Free();  // what the session does after its death burst
    // Free stops the sound at once and gives up the channel, so the old channel can no longer be
    // played.
    EXPECT_FALSE(f->channel);
    EXPECT_FLOAT_EQ(loudness(), 0) << "quiet at once";
    EXPECT_FALSE(platform::audioChannelPlay(channel, false)) << "the channel is given back";
    // Dropping the last reference after Free makes no further change.
    f.reset();  // and dropping it afterwards does nothing more
    EXPECT_FLOAT_EQ(loudness(), 0);
}

TEST_F(FlamerSoundTest, EachFlamerHasItsOwnChannelAndOneDroppedWithoutFreeIsQuietToo) {
    auto a = burning();
    auto b = burning();
    // Two flamers burning at once each hold a different channel.
    ASSERT_NE(a->channel, b->channel);
    const TBassChannel channelA = a->channel;
    enemies.clear();
    // The reference is dropped with no Free first. The channel still stops and cannot be replayed,
    // while the other flamer plays on.
    a.reset();
    EXPECT_EQ(platform::audioChannelIsActive(channelA), platform::AudioActivity::Stopped);
    EXPECT_FALSE(platform::audioChannelPlay(channelA, false));
    EXPECT_EQ(platform::audioChannelIsActive(b->channel), platform::AudioActivity::Playing) << "the other plays on";
    b->Free();
}

}  // namespace
