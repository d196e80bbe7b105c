// The tanker and the flamer in a running session: shot down by the ship, the tanker leaves its
// emitter, which fires its five fans and is removed; a flamer shot down mid-burst goes quiet.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/precaching.h"
#include "app/settings.h"
#include "app/sounds.h"
#include "app/template_meshes.h"
#include "enemies/enemybullet.h"
#include "enemies/flamer.h"
#include "enemies/tanker.h"
#include "headless_session.h"
#include "platform/audio.h"
#include "session/newgame.h"
#include "sound_files.h"
#include "template_models.h"

namespace {

using testsupport::HeadlessSession;

// Each test runs a headless session until its wave begins. mousetype is zeroed before and after,
// since it is a shared setting.
class HeavyWeaponsInSession : public ::testing::Test {
protected:
    std::unique_ptr<HeadlessSession> session = std::make_unique<HeadlessSession>();
    testsupport::ExtraTemplates models{{&newtankerwingsmesh, &newflamermesh}};

    newgame& g() { return session->game(); }
    void SetUp() override {
        mousetype = 0;
        session->tickUntilWave();
    }
    void TearDown() override { mousetype = 0; }

    // Puts `e` (1 energy, standing still) 60 units along the main shot of one volley.
    void shootAt(const std::shared_ptr<enemybase>& e) {
        // With one energy a single hit destroys the enemy, and with zero speed it stays on the
        // line of fire.
        e->energy = 1;
        e->speed = 0;
        session->putInLineOfFire(e);
    }
    template <class T>
    int countOf() {
        int n = 0;
        for (const auto& e : g().enemylist)
            if (dynamic_cast<const T*>(e.get()) != nullptr) ++n;
        return n;
    }
};

// After the tanker is gone exactly one bulletemitter remains. It is ticked for up to 55 ticks
// until it leaves the list.
TEST_F(HeavyWeaponsInSession, AShotDownTankerLeavesAnEmitterThatFiresItsFansAndIsRemoved) {
    auto t = tanker::Create(0, 0, "", 0, 0, 0);
    shootAt(t);
    ASSERT_TRUE(session->tickUntilGone(t));
    ASSERT_EQ(countOf<bulletemitter>(), 1);
    std::shared_ptr<enemybase> emitter;
    for (const auto& e : g().enemylist)
        if (dynamic_cast<const bulletemitter*>(e.get()) != nullptr) emitter = e;
    int shots = 0;
    for (int i = 0; i < 55 && g().enemylist.contains(emitter); ++i) {
        session->tick();
        // The bullet count restarts each tick, so after the loop it holds the bullets alive on the
        // tick the emitter went.
        shots = 0;
        for (const auto& e : g().enemylist)
            if (dynamic_cast<const enemybullet*>(e.get()) != nullptr) ++shots;
    }
    EXPECT_FALSE(g().enemylist.contains(emitter)) << "removed after its fifth fan";
    EXPECT_GE(shots, 20) << "five fans of five (the first may have left the arena)";
}

// Audio starts on the null backend and a generated wav is loaded as the flamer's sample. sound and
// precaching are set before the base SetUp ticks the session, so the flamer plays while the wave
// runs.
class FlamerSoundInSession : public HeavyWeaponsInSession {
protected:
    void SetUp() override {
        ASSERT_EQ(platform::audioStart(platform::AudioBackend::Null), 0);
        wav_ = testsupport::makeWav(testsupport::constantPcm(8000, 44100, 1), 1, platform::kAudioMixRate);
        flamethrowersample = platform::audioSampleLoad(wav_.data(), wav_.size(), 65535, 0);
        sound = 1;
        precaching = 0;
        HeavyWeaponsInSession::SetUp();
    }
    // The session is destroyed before audioFree. flamethrowersample is then cleared, so the global
    // keeps no handle from this run.
    void TearDown() override {
        HeavyWeaponsInSession::TearDown();
        session.reset();
        platform::audioFree();
        flamethrowersample = {};
    }
    testsupport::Bytes wav_;
};

TEST_F(FlamerSoundInSession, AFlamerShotDownMidBurstGoesQuiet) {
    auto f = flamer::Create(0, 0, "", 0, 0, 1);  // bursting from its second tick
    shootAt(f);
    // The channel is copied first, because the flamer is freed once it is shot down.
    const TBassChannel channel = f->channel;
    bool played = false;
    for (int i = 0; i < 20 && g().enemylist.contains(f); ++i) {
        session->tick();
        // played is latched across ticks, because the burst ends with the flamer.
        played = played || platform::audioChannelIsActive(channel) == platform::AudioActivity::Playing;
    }
    ASSERT_FALSE(g().enemylist.contains(f));
    EXPECT_TRUE(played) << "it was flaming when the shot came";
    EXPECT_EQ(platform::audioChannelIsActive(channel), platform::AudioActivity::Stopped);
    // Play failing on the old channel shows that the flamer released it.
    EXPECT_FALSE(platform::audioChannelPlay(channel, false)) << "its channel is given back";
}

}  // namespace
