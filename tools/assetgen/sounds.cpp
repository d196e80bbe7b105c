/*
 * Holds the catalogue of game sound effects as named makers and encodes one on request. Small
 * helper functions build SoundRecipe values for families of sounds. synth and say wrap a recipe or
 * a spoken line into a deferred Audio maker. catalogue pairs each "sfx/"-prefixed name with its
 * maker, and the list is built once on first use. makeSound finds an entry by exact name, runs its
 * maker, and writes Ogg or WAV depending on how the name ends. soundNames reports the names in the
 * same order.
 */
#include "sounds.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include "sound_recipe.h"
#include "speech.h"

namespace assetgen {
namespace {

// Synthesised and spoken sounds both use this rate, so sample counts below such as kSoundsRate / 3
// mean 7350 samples.
constexpr int kSoundsRate = 22050;

float soundsNote(float midi) { return midiToHz(midi); }

// --- Families of sounds -----------------------------------------------------------------

SoundRecipe blip(float hz, float len, Wave w = Wave::Square, float vol = 0.5f) {
    // A single layer at a steady pitch. The recipe keeps its defaults: no echo, drive 1, peak 0.8.
    return {{Layer{.wave = w, .length = len, .f0 = hz, .f1 = hz, .decay = 2, .volume = vol}}};
}

SoundRecipe zap(float f0, float f1, float len, Wave w = Wave::Square) {
    // The pitch glides from f0 to f1 while the low-pass filter closes from 6000 to 1500 Hz.
    return {{Layer{.wave = w, .length = len, .f0 = f0, .f1 = f1, .decay = 1.2f, .volume = 0.6f, .cutoff = 6000, .cutoffEnd = 1500}}};
}

// A burst of filtered noise plus a falling sine. brightness sets where the noise cutoff starts:
// 0.6 gives 400 + 2400 = 2800 Hz, falling to 120. The sine runs for 60% of len, gliding from 2.5 *
// lowHz down to 0.6 * lowHz. Drive 1.6 pushes the mix into the soft clipper.
SoundRecipe boom(float len, float lowHz, float brightness) {
    SoundRecipe r;
    r.layers.push_back(Layer{.wave = Wave::Noise, .length = len, .attack = 0.002f, .decay = 2.2f, .volume = 0.9f,
                             .cutoff = 400 + 4000 * brightness, .cutoffEnd = 120, .resonance = 1.2f});
    r.layers.push_back(Layer{.wave = Wave::Sine, .length = len * 0.6f, .f0 = lowHz * 2.5f, .f1 = lowHz * 0.6f, .decay = 2.5f, .volume = 0.9f});
    r.drive = 1.6f;
    return r;
}

// Each note gets a filtered main layer plus a sine an octave up that lasts 1.5 times as long. Both
// start at step * i. A len of 0 makes each note last 1.6 steps, so it overlaps the next; example:
// step 0.09 gives notes of 0.144 s and octave layers of 0.216 s.
SoundRecipe jingle(std::vector<float> notes, float step, Wave w = Wave::Square, float len = 0.0f) {
    SoundRecipe r;
    for (size_t i = 0; i < notes.size(); ++i) {
        float hz = soundsNote(notes[i]);
        r.layers.push_back(Layer{.wave = w, .start = step * i, .length = len > 0 ? len : step * 1.6f, .f0 = hz, .f1 = hz,
                                 .decay = 1.6f, .volume = 0.35f, .cutoff = 5000});
        r.layers.push_back(Layer{.wave = Wave::Sine, .start = step * i, .length = (len > 0 ? len : step * 1.6f) * 1.5f,
                                 .f0 = hz * 2, .f1 = hz * 2, .decay = 2.5f, .volume = 0.15f});
    }
    r.echoDelay = 0.11f;
    r.echoFeedback = 0.35f;
    r.echoWet = 0.4f;
    return r;
}

// The carrier is phase-modulated by a sine at 3.5 times its frequency, which gives partials that
// are not harmonics. A plain sine an octave up decays faster and ends sooner.
SoundRecipe bell(float midi, float len) {
    float hz = soundsNote(midi);
    SoundRecipe r;
    r.layers.push_back(Layer{.wave = Wave::Sine, .length = len, .f0 = hz, .f1 = hz, .decay = 2.2f, .volume = 0.6f, .fmRatio = 3.5f, .fmIndex = 1.8f});
    r.layers.push_back(Layer{.wave = Wave::Sine, .length = len * 0.7f, .f0 = hz * 2, .f1 = hz * 2, .decay = 3, .volume = 0.25f});
    r.echoDelay = 0.09f;
    r.echoFeedback = 0.3f;
    r.echoWet = 0.3f;
    return r;
}

// The trailing values fill the recipe in order: echo delay 0.08, feedback 0.4, wet 0.35. A
// resonant saw whose filter opens from 3000 to 6000 Hz is doubled by a sine an octave up. Both
// have 9 Hz vibrato of vib semitones.
SoundRecipe sweep(float f0, float f1, float len, float vib = 0) {
    return {{Layer{.wave = Wave::Saw, .length = len, .f0 = f0, .f1 = f1, .attack = 0.02f, .decay = 0.8f, .volume = 0.4f,
                   .vibRate = 9, .vibDepth = vib, .cutoff = 3000, .cutoffEnd = 6000, .resonance = 3},
             Layer{.wave = Wave::Sine, .length = len, .f0 = f0 * 2, .f1 = f1 * 2, .attack = 0.02f, .decay = 0.8f, .volume = 0.3f,
                   .vibRate = 9, .vibDepth = vib}},
            0.08f, 0.4f, 0.35f};
}

// Tone A plays in the first half of each period and tone B in the second, each repeated once per
// period. cycles truncates, so 120 s at a 0.8 s period gives 150 cycles.
SoundRecipe alarm(float hzA, float hzB, float period, float seconds, Wave w) {
    SoundRecipe r;
    int cycles = static_cast<int>(seconds / period);
    r.layers.push_back(Layer{.wave = w, .length = period * 0.5f, .f0 = hzA, .f1 = hzA, .attack = 0.005f, .decay = 0.3f,
                             .volume = 0.4f, .cutoff = 3000, .repeats = cycles, .gap = period});
    r.layers.push_back(Layer{.wave = w, .start = period * 0.5f, .length = period * 0.5f, .f0 = hzB, .f1 = hzB, .attack = 0.005f,
                             .decay = 0.3f, .volume = 0.4f, .cutoff = 3000, .repeats = cycles, .gap = period});
    r.peak = 0.7f;
    return r;
}

// A square wave steps through the arpeggio every 45 ms while gliding up by 6%. A triangle an
// octave up sits under it. The echo is set by the trailing values.
SoundRecipe pickup(float baseMidi, std::vector<float> arp, float len) {
    float hz = soundsNote(baseMidi);
    return {{Layer{.wave = Wave::Square, .length = len, .f0 = hz, .f1 = hz * 1.06f, .decay = 0.9f, .volume = 0.4f, .cutoff = 4500,
                   .arp = std::move(arp), .arpStep = 0.045f},
             Layer{.wave = Wave::Triangle, .length = len, .f0 = hz * 2, .f1 = hz * 2.1f, .decay = 1.2f, .volume = 0.3f}},
            0.07f, 0.35f, 0.35f};
}

// Noise and a saw with deep 31 Hz vibrato are each chopped by square tremolo at different rates
// (37 and 23 Hz), so their gaps fall at different times.
SoundRecipe crackle(float len, float hz) {
    SoundRecipe r;
    r.layers.push_back(Layer{.wave = Wave::Noise, .length = len, .decay = 1, .volume = 0.5f, .cutoff = 7000, .tremRate = 37});
    r.layers.push_back(Layer{.wave = Wave::Saw, .length = len, .f0 = hz, .f1 = hz * 0.8f, .decay = 1, .volume = 0.4f,
                             .vibRate = 31, .vibDepth = 3, .cutoff = 2500, .tremRate = 23});
    return r;
}

// The time is walked in 0.09 s slots. About 30% of slots stay silent; the rest get a 70 ms square
// bleep at a pitch drawn from the scale. This Rng only decides the layout; the noise seed comes
// later through synth.
SoundRecipe computerBleeps(float seconds, unsigned seed) {
    SoundRecipe r;
    Rng rng(seed);
    static const float scale[] = {72, 74, 76, 79, 81, 84, 86, 88};
    for (float t = 0; t < seconds; t += 0.09f) {
        if (rng.uniform() < 0.3f) continue;
        float hz = soundsNote(scale[rng.irange(0, 7)]);
        r.layers.push_back(Layer{.wave = Wave::Square, .start = t, .length = 0.07f, .f0 = hz, .f1 = hz, .decay = 0.6f, .volume = 0.25f, .cutoff = 4000});
    }
    r.peak = 0.6f;
    return r;
}

// --- The catalogue ----------------------------------------------------------------------

struct Entry {
    // The full embedded name, including the "sfx/" prefix; makeSound compares against it exactly.
    std::string name;
    // Nothing is synthesised until makeSound calls this.
    std::function<Audio()> make;
};

// The recipe is moved into the closure and rendered afresh each time the maker runs; the default
// seed is 1.
std::function<Audio()> synth(SoundRecipe r, unsigned seed = 1) {
    return [r = std::move(r), seed] { return renderSound(r, kSoundsRate, seed); };
}

// Speaks in "en" at the given speed and pitch. It then pads a third of a second of silence so the
// echo tail fits, adds echo with a 0.09 s delay and 0.3 feedback, and normalises to 0.85.
std::function<Audio()> say(std::string text, int speed = 150, int pitch = 50, float echoWet = 0.25f) {
    return [=] {
        Audio a = speak({text, speed, pitch, "en"}, kSoundsRate);
        // A touch of echo gives the voice an arena feel.
        a.samples.resize(a.samples.size() + kSoundsRate / 3, 0.0f);
        echo(a.samples, kSoundsRate, 0.09f, 0.3f, echoWet);
        normalise(a.samples, 0.85f);
        return a;
    };
}

// Only b's layers are appended; echo, drive and peak all come from a. So withLayers(boom, sweep)
// keeps boom's drive 1.6 and no echo.
SoundRecipe withLayers(SoundRecipe a, const SoundRecipe& b) {
    a.layers.insert(a.layers.end(), b.layers.begin(), b.layers.end());
    return a;
}

// The order of the add calls is the order soundNames reports. It also sets the index makeSound
// uses to seed the Ogg encoder, so moving an entry changes the seeds of the Ogg files after it.
std::vector<Entry> catalogue() {
    std::vector<Entry> e;
    auto add = [&](std::string name, std::function<Audio()> make) { e.push_back({"sfx/" + std::move(name), std::move(make)}); };
    add("ArrowTwangBass.wav", synth({{Layer{.wave = Wave::Saw, .length = 0.5f, .f0 = 90, .f1 = 80, .decay = 2, .volume = 0.7f, .cutoff = 2500, .cutoffEnd = 200, .resonance = 4}}}));
    add("hair2.wav", synth(withLayers({{Layer{.wave = Wave::Noise, .length = 0.05f, .decay = 3, .volume = 0.6f, .cutoff = 8000}}},
                                      blip(2400, 0.06f, Wave::Triangle, 0.4f))));
    // The combo notes rise through a major scale.
    const float scoreNotes[] = {72, 74, 76, 77, 79, 81, 83, 84};
    // Gives scoreA.wav to scoreH.wav, with noise seeds 10 to 17.
    for (int i = 0; i < 8; ++i) add(std::string("score") + static_cast<char>('A' + i) + ".wav", synth(bell(scoreNotes[i], 0.45f), 10 + i));
    add("nick2.wav", synth({{Layer{.wave = Wave::Noise, .length = 0.15f, .decay = 2, .volume = 0.6f, .cutoff = 1500, .cutoffEnd = 300, .resonance = 5},
                             Layer{.wave = Wave::Sine, .length = 0.12f, .f0 = 500, .f1 = 120, .decay = 2, .volume = 0.5f}}}));
    add("chalcomplete.wav", synth(jingle({60, 64, 67, 72, 76, 79, 84}, 0.09f, Wave::Square, 0.5f)));
    add("chalfailed.wav", synth(jingle({67, 63, 60, 55, 51}, 0.18f, Wave::Saw, 0.6f)));
    add("flameex1.wav", synth(boom(0.9f, 60, 0.6f), 21));
    add("flameex2.wav", synth(withLayers(boom(0.7f, 70, 0.8f), {{Layer{.wave = Wave::Noise, .length = 0.5f, .attack = 0.05f, .decay = 1, .volume = 0.4f, .cutoff = 800, .cutoffEnd = 5000}}}), 22));
    add("Computer.wav", synth(computerBleeps(1.5f, 5), 23));
    // Renders bleeps and a hissing noise bed with seed 24. A spoken line is then mixed in from 0.6
    // s (13230 samples) at 0.8 gain. The buffer is grown to whichever part ends later before the
    // whole is normalised.
    add("transmission.wav", [] {
        SoundRecipe r = computerBleeps(0.8f, 9);
        r.layers.push_back(Layer{.wave = Wave::Noise, .length = 2.5f, .attack = 0.1f, .decay = 0.5f, .volume = 0.15f, .cutoff = 3000, .tremRate = 13});
        Audio bleeps = renderSound(r, kSoundsRate, 24);
        Audio voice = speak({"incoming transmission", 140, 35, "en"}, kSoundsRate);
        size_t offset = static_cast<size_t>(0.6f * kSoundsRate);
        bleeps.samples.resize(std::max(bleeps.samples.size(), offset + voice.samples.size()), 0.0f);
        for (size_t i = 0; i < voice.samples.size(); ++i) bleeps.samples[offset + i] += voice.samples[i] * 0.8f;
        normalise(bleeps.samples, 0.85f);
        return bleeps;
    });
    // The trailing three values are the echo delay, feedback and wet mix.
    add("combolasers.wav", synth({{Layer{.wave = Wave::Saw, .length = 0.6f, .f0 = 300, .f1 = 2400, .decay = 1, .volume = 0.4f, .cutoff = 4000, .resonance = 4},
                                   Layer{.wave = Wave::Saw, .length = 0.6f, .f0 = 450, .f1 = 3600, .decay = 1, .volume = 0.3f, .cutoff = 4000, .resonance = 4}},
                                  0.1f, 0.4f, 0.4f}));
    add("deathwave.wav", synth(withLayers(sweep(1200, 60, 1.4f, 1), boom(1.4f, 40, 0.4f)), 25));
    add("cra.wav", synth(crackle(0.8f, 110), 26));
    add("cra2.wav", synth({{Layer{.wave = Wave::Noise, .length = 0.5f, .attack = 0.05f, .decay = 1.2f, .volume = 0.5f, .cutoff = 600, .cutoffEnd = 4000, .resonance = 3}}}, 27));
    // 120 s at a 0.8 s period gives 150 two-tone cycles.
    add("CockpitAlarm3.wav", synth(alarm(660, 550, 0.8f, 120, Wave::Square), 28));
    // Both tones are the same, so this is one steady 990 Hz pulse every 0.25 s.
    add("CockpitAlarm4.wav", synth(alarm(990, 990, 0.25f, 120, Wave::Pulse), 29));
    add("powerup2.ogg", synth(pickup(60, {0, 4, 7, 12, 16, 19, 24}, 0.5f)));
    add("SmartBomb.wav", synth(withLayers(boom(2.0f, 35, 1.0f), sweep(80, 2000, 1.2f)), 30));
    add("BellComplete.wav", synth(withLayers(bell(84, 1.5f), bell(91, 1.2f))));
    add("playerrezin.wav", synth(blip(1200, 0.08f, Wave::Triangle, 0.4f)));
    add("playerrezin2.wav", synth(sweep(200, 1600, 1.0f, 0.7f)));
    add("ts7.wav", say("stage seven"));
    const char* tutorial[] = {"welcome pilot. move with the left stick or the keys",
                              "aim and fire with the right stick or the mouse",
                              "destroy enemies quickly to build your combo",
                              "collect the pods for extra power",
                              "use your close range attack when you are surrounded",
                              "open the exits by reaching the combo targets",
                              "good luck pilot"};
    const char* tutorialNames[] = {"1", "2", "3", "4", "5", "6", "8"};
    // Line i is saved under tutorialNames[i], so the seventh line becomes tutorialspeech8.wav.
    for (int i = 0; i < 7; ++i) add(std::string("tutorialspeech") + tutorialNames[i] + ".wav", say(tutorial[i], 150, 40));
    add("Powerbeam.wav", synth({{Layer{.wave = Wave::Saw, .length = 3.0f, .f0 = 110, .f1 = 112, .attack = 0.1f, .decay = 0.3f, .volume = 0.4f, .vibRate = 6, .vibDepth = 0.3f, .cutoff = 900, .resonance = 3},
                                 Layer{.wave = Wave::Square, .length = 3.0f, .f0 = 220.5f, .f1 = 221, .attack = 0.1f, .decay = 0.3f, .volume = 0.2f, .cutoff = 1500, .tremRate = 12}}}));
    add("SineThrow1.ogg", synth({{Layer{.wave = Wave::Sine, .length = 0.12f, .f0 = 500, .f1 = 900, .decay = 2, .volume = 0.5f}}}));
    add("FlipTileEnd.ogg", synth(withLayers(blip(1400, 0.05f, Wave::Triangle, 0.5f), {{Layer{.wave = Wave::Noise, .length = 0.02f, .decay = 3, .volume = 0.3f, .cutoff = 9000}}})));
    add("Incorrect.ogg", synth({{Layer{.wave = Wave::Square, .length = 0.15f, .f0 = 220, .f1 = 220, .decay = 0.5f, .volume = 0.4f, .cutoff = 1500},
                                 Layer{.wave = Wave::Square, .start = 0.16f, .length = 0.25f, .f0 = 165, .f1 = 165, .decay = 0.8f, .volume = 0.4f, .cutoff = 1500}}}));
    // Thirty noise hits 50 ms apart, each 2% louder than the last, so the last hit is about 1.78
    // times the first before normalising.
    add("drumroll.ogg", synth({{Layer{.wave = Wave::Noise, .length = 0.06f, .decay = 2, .volume = 0.5f, .cutoff = 5000, .repeats = 30, .gap = 0.05f, .repeatGain = 1.02f}}}));
    add("gamecomplete.ogg", synth(jingle({60, 64, 67, 72, 67, 72, 76, 79, 84}, 0.16f, Wave::Saw, 0.7f)));
    add("MineActive.ogg", synth(blip(1760, 0.1f, Wave::Sine, 0.5f)));
    add("cool.ogg", say("cool!", 140, 45));
    add("bshot.ogg", synth(zap(900, 300, 0.12f, Wave::Pulse)));
    add("multi.ogg", synth(pickup(67, {0, 7, 12, 7, 12, 19}, 0.4f)));
    add("rescget.ogg", synth(jingle({76, 81, 88}, 0.07f, Wave::Triangle)));
    add("perfect.ogg", say("perfect!", 130, 55));
    add("complete.ogg", synth(jingle({72, 76, 79, 84}, 0.1f, Wave::Square, 0.4f)));
    add("Electric.ogg", synth(crackle(0.6f, 180), 31));
    add("endnoise.ogg", synth({{Layer{.wave = Wave::Noise, .length = 1.5f, .attack = 0.3f, .decay = 1, .volume = 0.5f, .cutoff = 300, .cutoffEnd = 6000, .resonance = 4}}}, 32));
    add("gover.ogg", say("game over", 110, 20, 0.45f));
    add("invincible.ogg", say("invincible!", 140, 60));
    add("laser.ogg", synth({{Layer{.wave = Wave::Saw, .length = 0.5f, .f0 = 2000, .f1 = 200, .decay = 1, .volume = 0.4f, .vibRate = 30, .vibDepth = 1, .cutoff = 5000, .resonance = 3}}, 0.07f, 0.4f, 0.4f}));
    add("oneup.ogg", synth(jingle({76, 79, 88, 84, 86, 91}, 0.08f, Wave::Square)));
    add("three.ogg", say("three!", 140, 50));
    add("warp.ogg", synth(sweep(100, 3000, 1.8f, 2)));
    add("scoreup.ogg", synth(blip(1900, 0.05f, Wave::Square, 0.4f)));
    add("rezin.ogg", synth({{Layer{.wave = Wave::Triangle, .length = 0.6f, .f0 = 400, .f1 = 1600, .attack = 0.1f, .decay = 1, .volume = 0.4f, .vibRate = 18, .vibDepth = 1}}}));
    add("Explosion2.ogg", synth(boom(1.0f, 55, 0.7f), 33));
    add("chink.ogg", synth({{Layer{.wave = Wave::Sine, .length = 0.2f, .f0 = 3200, .f1 = 3100, .decay = 3, .volume = 0.5f, .fmRatio = 1.41f, .fmIndex = 2},
                             Layer{.wave = Wave::Noise, .length = 0.02f, .decay = 2, .volume = 0.3f, .cutoff = 9000}}}));
    add("destroy11.ogg", synth(withLayers(boom(0.6f, 80, 0.9f), zap(1200, 100, 0.3f, Wave::Saw)), 34));
    add("expl1.ogg", synth(boom(0.45f, 90, 0.8f), 35));
    add("zap2.ogg", synth(zap(2400, 400, 0.18f, Wave::Saw)));
    add("mssl.ogg", synth({{Layer{.wave = Wave::Noise, .length = 0.4f, .attack = 0.02f, .decay = 1.5f, .volume = 0.6f, .cutoff = 3000, .cutoffEnd = 800, .resonance = 2},
                            Layer{.wave = Wave::Saw, .length = 0.3f, .f0 = 300, .f1 = 900, .decay = 1.5f, .volume = 0.2f, .cutoff = 2000}}}, 36));
    add("FruitBonus1.ogg", synth(pickup(72, {0, 4, 7}, 0.25f)));
    add("FruitBonus2.ogg", synth(pickup(74, {0, 5, 9, 12}, 0.3f)));
    add("FruitBonus3.ogg", synth(pickup(76, {0, 4, 7, 12, 16}, 0.35f)));
    add("ErrorBuzz.ogg", synth({{Layer{.wave = Wave::Saw, .length = 0.35f, .f0 = 98, .f1 = 98, .decay = 0.4f, .volume = 0.5f, .cutoff = 1200, .tremRate = 20}}}));
    add("FruitJack2.ogg", synth(jingle({72, 76, 79, 84, 79, 84, 88, 91, 96}, 0.06f, Wave::Square)));
    add("yes-3.ogg", say("yes!", 140, 60));
    add("oooo.ogg", say("oooooh", 100, 70));
    add("ohhh.ogg", say("ohhh", 110, 40));
    add("ahohhh.ogg", say("ah ohhh", 110, 45));
    add("ahhh.ogg", say("ahhhh", 110, 55));
    add("yes_my_lord.ogg", say("yes, my lord", 120, 25));
    add("pshot.ogg", synth({{Layer{.wave = Wave::Pulse, .length = 0.07f, .f0 = 1800, .f1 = 700, .decay = 1.5f, .volume = 0.5f, .cutoff = 6000}}}));
    add("spawn.ogg", synth({{Layer{.wave = Wave::Triangle, .length = 0.3f, .f0 = 300, .f1 = 900, .decay = 1, .volume = 0.5f, .vibRate = 25, .vibDepth = 1}}}));
    add("spawn2.ogg", synth({{Layer{.wave = Wave::Square, .length = 0.3f, .f0 = 200, .f1 = 600, .decay = 1, .volume = 0.4f, .cutoff = 2500, .arp = {0, 12}, .arpStep = 0.03f}}}));
    add("spawn3.ogg", synth({{Layer{.wave = Wave::Saw, .length = 0.4f, .f0 = 150, .f1 = 1200, .decay = 1, .volume = 0.4f, .cutoff = 3000, .resonance = 4}}}));
    add("reznoise2.ogg", synth({{Layer{.wave = Wave::Noise, .length = 0.8f, .attack = 0.2f, .decay = 1, .volume = 0.4f, .cutoff = 1000, .cutoffEnd = 7000, .resonance = 5}}}, 37));
    add("PinwheelCash1.ogg", synth(withLayers(bell(88, 0.4f), bell(93, 0.5f))));
    add("shotbonus.ogg", synth(pickup(64, {0, 7, 12, 19}, 0.4f)));
    add("rescnoise2.ogg", synth(sweep(600, 1400, 0.5f, 1.5f)));
    add("powerdown.ogg", synth({{Layer{.wave = Wave::Square, .length = 0.6f, .f0 = 800, .f1 = 100, .decay = 0.8f, .volume = 0.4f, .cutoff = 3000, .arp = {0, -5}, .arpStep = 0.05f}}}));
    add("missiles.ogg", synth(pickup(55, {0, 3, 7, 10, 12}, 0.45f)));
    add("threeway.ogg", synth(pickup(60, {0, 7, 0, 7, 12}, 0.4f)));
    add("speedup.ogg", synth(pickup(67, {0, 2, 4, 7, 9, 12}, 0.4f)));
    add("speedupnoise.ogg", synth({{Layer{.wave = Wave::Noise, .length = 0.6f, .attack = 0.05f, .decay = 1.2f, .volume = 0.5f, .cutoff = 500, .cutoffEnd = 5000, .resonance = 3}}}, 38));
    add("multiplier.ogg", synth(jingle({79, 84, 91}, 0.06f, Wave::Triangle)));
    add("frenzynoise.ogg", synth({{Layer{.wave = Wave::Saw, .length = 1.2f, .f0 = 400, .f1 = 800, .decay = 0.6f, .volume = 0.4f, .vibRate = 6, .vibDepth = 4, .cutoff = 3000}}}));
    add("woopdown.ogg", synth({{Layer{.wave = Wave::Sine, .length = 0.35f, .f0 = 1200, .f1 = 200, .decay = 1, .volume = 0.6f}}}));
    add("woopup.ogg", synth({{Layer{.wave = Wave::Sine, .length = 0.35f, .f0 = 200, .f1 = 1200, .decay = 1, .volume = 0.6f}}}));
    add("iloveyou.ogg", say("I love you!", 120, 70));
    add("heart.ogg", synth({{Layer{.wave = Wave::Sine, .length = 0.15f, .f0 = 90, .f1 = 50, .decay = 2, .volume = 0.9f},
                             Layer{.wave = Wave::Sine, .start = 0.22f, .length = 0.18f, .f0 = 80, .f1 = 45, .decay = 2, .volume = 0.8f}}}));
    add("levelselect.ogg", synth(jingle({67, 74, 79}, 0.05f, Wave::Square)));
    // Three layer sets are nested; drive and echo come from the outermost boom.
    add("ExplosionChorus.ogg", synth(withLayers(boom(1.6f, 45, 1.0f), withLayers(boom(1.2f, 70, 0.5f), sweep(600, 80, 1.2f))), 39));
    add("Teleport3.ogg", synth({{Layer{.wave = Wave::Square, .length = 0.8f, .f0 = 300, .f1 = 2500, .decay = 1, .volume = 0.35f, .cutoff = 5000, .arp = {0, 7, 12}, .arpStep = 0.025f}}, 0.06f, 0.5f, 0.4f}));
    add("flamethrower.ogg", synth({{Layer{.wave = Wave::Noise, .length = 1.6f, .attack = 0.08f, .decay = 0.7f, .volume = 0.7f, .cutoff = 900, .cutoffEnd = 700, .resonance = 1.5f},
                                    Layer{.wave = Wave::Noise, .length = 1.6f, .attack = 0.05f, .decay = 0.9f, .volume = 0.2f, .cutoff = 4000, .tremRate = 17}}}, 40));
    // Keeps the pickup's echo and adds two alarm cycles (0.4 s / 0.2 s).
    add("dangerbonus.ogg", synth(withLayers(pickup(69, {0, 6, 12, 18}, 0.4f), alarm(880, 660, 0.2f, 0.4f, Wave::Square))));
    // Thirty seconds of bleeps; seed 41 sets both the bleep layout and the render seed.
    add("bleeps.ogg", synth(computerBleeps(30, 41), 41));
    return e;
}

const std::vector<Entry>& entries() {
    // A function-local static is built once, on first use, and C++ makes that initialisation
    // happen only once even across threads.
    static const std::vector<Entry> all = catalogue();
    return all;
}

}  // namespace

const std::vector<std::string>& soundNames() {
    // Copied from the entries once and kept for the life of the program.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& e : entries()) n.push_back(e.name);
        return n;
    }();
    return names;
}

Bytes makeSound(const std::string& name) {
    // Linear search; the position i of the match also seeds the Ogg encoder.
    for (size_t i = 0; i < entries().size(); ++i) {
        const auto& e = entries()[i];
        if (e.name != name) continue;
        Audio a = e.make();
        // Only an exact lowercase ".ogg" ending after at least one other character picks Ogg; any
        // other name is written as WAV.
        bool ogg = name.size() > 4 && name.compare(name.size() - 4, 4, ".ogg") == 0;
        return ogg ? encodeOgg(a, 0.3f, static_cast<int>(1000 + i)) : encodeWav(a);
    }
    // An unknown name throws rather than returning empty bytes.
    throw std::runtime_error("no such sound: " + name);
}

}  // namespace assetgen
