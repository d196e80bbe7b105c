#pragma once
// The game's sounds: one channel global per sound effect and one stream global per music
// track, named after their files, made once during resource loading and played through
// playSound (app/sound_helpers.h) or directly by the music's owners.
#include "platform/audio.h"

// Handle types the game code uses.
using TBassSample = platform::AudioSample;
using TBassChannel = platform::AudioChannel;
using TBassStream = platform::AudioChannel;  // a stream is played, paused and faded like a channel

// X(channel global, embedded file), in loading order. ohhhsnd2 is a second, separate sample
// of the same file as ohhhsnd.
#define BLORPTIDE_SOUND_CHANNELS(X) \
    X(speedupnoisesnd, "sfx/speedupnoise.ogg") \
    X(speedupsnd, "sfx/speedup.ogg") \
    X(zap2snd, "sfx/zap2.ogg") \
    X(expl1snd, "sfx/expl1.ogg") \
    X(msslsnd, "sfx/mssl.ogg") \
    X(pshotsnd, "sfx/pshot.ogg") \
    X(fruitbonus3snd, "sfx/FruitBonus3.ogg") \
    X(fruitbonus2snd, "sfx/FruitBonus2.ogg") \
    X(fruitbonus1snd, "sfx/FruitBonus1.ogg") \
    X(errorbuzzsnd, "sfx/ErrorBuzz.ogg") \
    X(fruitjack2snd, "sfx/FruitJack2.ogg") \
    X(yes3snd, "sfx/yes-3.ogg") \
    X(oooosnd, "sfx/oooo.ogg") \
    X(ohhhsnd, "sfx/ohhh.ogg") \
    X(ohhhsnd2, "sfx/ohhh.ogg") \
    X(ahhhsnd, "sfx/ahhh.ogg") \
    X(ahohhhsnd, "sfx/ahohhh.ogg") \
    X(spawnsnd, "sfx/spawn.ogg") \
    X(spawn2snd, "sfx/spawn2.ogg") \
    X(spawn3snd, "sfx/spawn3.ogg") \
    X(reznoise2snd, "sfx/reznoise2.ogg") \
    X(shotbonussnd, "sfx/shotbonus.ogg") \
    X(pinwheelcash1snd, "sfx/PinwheelCash1.ogg") \
    X(powerdownsnd, "sfx/powerdown.ogg") \
    X(missilessnd, "sfx/missiles.ogg") \
    X(destroy11snd, "sfx/destroy11.ogg") \
    X(oneupsnd, "sfx/oneup.ogg") \
    X(threewaysnd, "sfx/threeway.ogg") \
    X(rescgetsnd, "sfx/rescget.ogg") \
    X(rescnoise2snd, "sfx/rescnoise2.ogg") \
    X(perfectsnd, "sfx/perfect.ogg") \
    X(bshotsnd, "sfx/bshot.ogg") \
    X(electricsnd, "sfx/Electric.ogg") \
    X(multipliersnd, "sfx/multiplier.ogg") \
    X(rezinsnd, "sfx/rezin.ogg") \
    X(warpsnd, "sfx/warp.ogg") \
    X(lasersnd, "sfx/laser.ogg") \
    X(goversnd, "sfx/gover.ogg") \
    X(explosion2snd, "sfx/Explosion2.ogg") \
    X(multisnd, "sfx/multi.ogg") \
    X(chinksnd, "sfx/chink.ogg") \
    X(endnoisesnd, "sfx/endnoise.ogg") \
    X(completesnd, "sfx/complete.ogg") \
    X(frenzynoisesnd, "sfx/frenzynoise.ogg") \
    X(woopupsnd, "sfx/woopup.ogg") \
    X(iloveyousnd, "sfx/iloveyou.ogg") \
    X(woopdownsnd, "sfx/woopdown.ogg") \
    X(heartsnd, "sfx/heart.ogg") \
    X(levelselectsnd, "sfx/levelselect.ogg") \
    X(explosionchorussnd, "sfx/ExplosionChorus.ogg") \
    X(teleport3snd, "sfx/Teleport3.ogg") \
    X(flamethrowersnd, "sfx/flamethrower.ogg") \
    X(dangerbonussnd, "sfx/dangerbonus.ogg") \
    X(bleepssnd, "sfx/bleeps.ogg") \
    X(powerbeamsnd, "sfx/Powerbeam.wav") \
    X(drumrollsnd, "sfx/drumroll.ogg") \
    X(mineactivesnd, "sfx/MineActive.ogg") \
    X(fliptileendsnd, "sfx/FlipTileEnd.ogg") \
    X(sinethrow1snd, "sfx/SineThrow1.ogg") \
    X(incorrectsnd, "sfx/Incorrect.ogg") \
    X(computersnd, "sfx/Computer.wav") \
    X(transmissionsnd, "sfx/transmission.wav") \
    X(combolaserssnd, "sfx/combolasers.wav") \
    X(deathwavesnd, "sfx/deathwave.wav") \
    X(cra2snd, "sfx/cra2.wav") \
    X(crasnd, "sfx/cra.wav") \
    X(cockpitalarm3snd, "sfx/CockpitAlarm3.wav") \
    X(cockpitalarm4snd, "sfx/CockpitAlarm4.wav") \
    X(smartbombsnd, "sfx/SmartBomb.wav") \
    X(bellcompletesnd, "sfx/BellComplete.wav") \
    X(powerup2snd, "sfx/powerup2.ogg") \
    X(playerrezinsnd, "sfx/playerrezin.wav") \
    X(playerrezin2snd, "sfx/playerrezin2.wav") \
    X(flameex2snd, "sfx/flameex2.wav") \
    X(chalcompletesnd, "sfx/chalcomplete.wav") \
    X(chalfailedsnd, "sfx/chalfailed.wav") \
    X(nick2snd, "sfx/nick2.wav") \
    X(scoreasnd, "sfx/scoreA.wav") \
    X(scorebsnd, "sfx/scoreB.wav") \
    X(scorecsnd, "sfx/scoreC.wav") \
    X(scoredsnd, "sfx/scoreD.wav") \
    X(scoreesnd, "sfx/scoreE.wav") \
    X(scorefsnd, "sfx/scoreF.wav") \
    X(scoregsnd, "sfx/scoreG.wav") \
    X(scorehsnd, "sfx/scoreH.wav") \
    X(hair2snd, "sfx/hair2.wav") \

// X(stream global, embedded file, loops), in loading order.
#define BLORPTIDE_MUSIC_STREAMS(X) \
    X(menumusic, "music/Vantrelo - Suicide Via Toilet Cleaning Oatmeals.ogg", true) \
    X(titlemusic, "music/Vantrelo - You Can't Stop Him.ogg", true) \
    X(gametrack1, "music/TowerOfOne.ogg", false) \
    X(gametrack2, "music/LifeISPain.ogg", false) \
    X(gametrack3, "music/Vantrelo - The Revenge Theme.ogg", false) \
    X(gametrack4, "music/Vantrelo - Bigass Gatling Gun.ogg", false) \
    X(gametrack5, "music/Vantrelo - Death To All Saturdays.ogg", false) \
    X(gametrack6, "music/Evil sounding acid thing.ogg", false) \
    X(gametrack7, "music/Typical Goatrance.ogg", false) \
    X(menumusic2, "music/dirtysex.ogg", true) \

#define BLORPTIDE_DECLARE_CHANNEL(name, file) extern TBassChannel name;
#define BLORPTIDE_DECLARE_STREAM(name, file, loops) extern TBassStream name;
BLORPTIDE_SOUND_CHANNELS(BLORPTIDE_DECLARE_CHANNEL)
BLORPTIDE_MUSIC_STREAMS(BLORPTIDE_DECLARE_STREAM)
#undef BLORPTIDE_DECLARE_CHANNEL
#undef BLORPTIDE_DECLARE_STREAM

// The sample of "sfx/flamethrower.ogg": every flame thrower takes a channel of its own from it.
extern TBassSample flamethrowersample;

inline constexpr int kSoundChannelCount = 86;
inline constexpr int kMusicStreamCount = 10;

// Starts the sound layer on the default output device (or the null backend); a failure is
// logged on the debug-log channel and the game goes on silent. Returns true when it started.
bool startAudio(platform::AudioBackend backend = platform::AudioBackend::Device);

// Makes every sample channel and then every music stream from the embedded files, in the
// order of the lists above. A file that is not registered is logged and leaves its global
// empty (silent).
void loadSounds();

// Empties every channel, stream and sample global (tests; the handles themselves are freed
// with the sound layer).
void resetSoundGlobals();
