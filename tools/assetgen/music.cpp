/*
 * Renders each named music track from code and encodes it as Ogg audio. makeMusic finds a
 * TrackStyle by name and hands it to renderTrack. renderTrack seeds one generator from the style,
 * draws the track's bass, arpeggio and motif patterns, then walks bar by bar through an
 * arrangement string, placing pre-rendered drum hits and cached synth notes on a stereo Mix. After
 * the last bar, the echo send buses are fed back into the dry channels, and the mix is normalised,
 * soft-clipped and, for tracks that end, faded over a tail. Looping tracks wrap note tails and
 * echoes back onto their start.
 */
#include "music.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <stdexcept>

#include "audio_codecs.h"
#include "synth.h"

namespace assetgen {
namespace {

// Sample rate of every buffer here; times in seconds become sample counts by multiplying with it.
constexpr int kMusicRate = 44100;

// renderTrack derives a whole track from one of these, so the brace lists in styles() must follow
// this field order.
struct TrackStyle {
    std::string name;
    // Tempo: a beat lasts 60/bpm seconds, so 120 gives 0.5 s beats and 2 s bars.
    float bpm;
    int root;                 // MIDI note of the key
    std::vector<int> scale;   // semitone steps from the root
    std::vector<int> chords;  // scale degrees, one per bar, cycled
    float seconds;            // wanted length
    // False adds an 'O' outro block, a final hit and a 2.5 s fading tail; true makes the mix wrap
    // note tails and echoes onto the start instead.
    bool loops;
    int drums;                // pattern family 0..4 (4: half time)
    float acid;               // resonance of the bass filter (acid squelch when high)
    Wave lead;
    // Seeds the one generator that every random choice of the track draws from, in a fixed order.
    unsigned seed;
    int bassStyle;            // 0 syncopated, 1 rolling off-beat sixteenths, 2 pumping octaves
    std::string form;         // body of the arrangement in 4-bar blocks, cycled (see renderTrack)
};

// Scales as semitone offsets from the root, seven degrees each; degree() in renderTrack indexes
// them modulo their size.
const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kDorian = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> kPhrygian = {0, 1, 3, 5, 7, 8, 10};
const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kHarmonic = {0, 2, 3, 5, 7, 8, 11};

// Built once on first call and kept afterwards; an entry's position also picks the integer that
// makeMusic passes to the encoder.
const std::vector<TrackStyle>& styles() {
    static const std::vector<TrackStyle> s = {
        {"music/Vantrelo - Suicide Via Toilet Cleaning Oatmeals.ogg", 118, 57, kDorian, {0, 5, 3, 4}, 70, true, 1, 2.0f, Wave::Triangle, 11, 0, "AABDBA"},
        {"music/Vantrelo - You Can't Stop Him.ogg", 128, 52, kMinor, {0, 5, 2, 6}, 60, true, 0, 3.0f, Wave::Saw, 12, 2, "ABHDAB"},
        {"music/TowerOfOne.ogg", 140, 50, kHarmonic, {0, 0, 5, 4}, 85, false, 2, 4.0f, Wave::Square, 13, 1, "AABHDBH"},
        {"music/LifeISPain.ogg", 132, 53, kPhrygian, {0, 1, 0, 6}, 80, false, 4, 3.0f, Wave::Saw, 14, 0, "ABADBH"},
        {"music/Vantrelo - The Revenge Theme.ogg", 150, 55, kMinor, {0, 3, 4, 4}, 80, false, 3, 2.5f, Wave::Pulse, 15, 2, "AHBDAH"},
        {"music/Vantrelo - Bigass Gatling Gun.ogg", 160, 48, kMinor, {0, 6, 5, 4}, 80, false, 2, 5.0f, Wave::Saw, 16, 1, "AABBDHH"},
        {"music/Vantrelo - Death To All Saturdays.ogg", 145, 58, kDorian, {0, 3, 0, 4}, 80, false, 1, 3.5f, Wave::Square, 17, 2, "ABDABH"},
        {"music/Evil sounding acid thing.ogg", 135, 45, kPhrygian, {0, 0, 1, 0}, 85, false, 0, 8.0f, Wave::Saw, 18, 0, "AAADBBH"},
        {"music/Typical Goatrance.ogg", 145, 52, kHarmonic, {0, 0, 5, 6}, 90, false, 3, 6.0f, Wave::Saw, 19, 1, "AABHDHB"},
        {"music/dirtysex.ogg", 100, 60, kMajor, {0, 5, 3, 4}, 65, true, 4, 1.5f, Wave::Triangle, 20, 2, "ABDB"},
    };
    return s;
}

// A stereo mix bus with a send for the echo.
struct Mix {
    std::vector<float> left, right, sendL, sendR;
    size_t length = 0;
    // When set, writes past the end fold back modulo length instead of being dropped.
    bool wrap = false;
    void init(size_t n, bool loops) {
        length = n;
        wrap = loops;
        left.assign(n, 0);
        right.assign(n, 0);
        sendL.assign(n, 0);
        sendR.assign(n, 0);
    }
    // Adds a mono buffer at a position, panned, with part of it sent to the echo.
    void add(size_t at, const std::vector<float>& mono, float gain, float pan, float send) {
        // Constant-power pan: pan -1 gives gl = gain and gr = 0, pan 0 gives both about 0.707 *
        // gain, and pan 1 is the mirror; the squared gains always sum to gain squared.
        float gl = gain * std::sqrt(0.5f * (1 - pan)), gr = gain * std::sqrt(0.5f * (1 + pan));
        for (size_t i = 0; i < mono.size(); ++i) {
            size_t k = at + i;
            if (k >= length) {
                // Later samples would only land further past the end, so the rest of the buffer is
                // skipped.
                if (!wrap) return;
                k %= length;  // tails of a looping track ring on at its start
            }
            float l = mono[i] * gl, r = mono[i] * gr;
            left[k] += l;
            right[k] += r;
            sendL[k] += l * send;
            sendR[k] += r * send;
        }
    }
};

// Drum hits and synth notes are rendered once and reused wherever they repeat.

std::vector<float> kickSound() {
    // 0.35 s, 15435 samples. The pitch falls from 155 Hz towards 45 Hz along a fast exponential;
    // accumulating phase keeps the sweep continuous.
    size_t n = kMusicRate * 35 / 100;
    std::vector<float> out(n);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kMusicRate;
        float f = 45 + 110 * std::exp(-t * 28);
        phase += f / kMusicRate;
        out[i] = static_cast<float>(std::sin(6.2831853 * phase)) * std::exp(-t * 9);
    }
    return out;
}

std::vector<float> snareSound(Rng& rng) {
    // A 0.2 s hit (8820 samples): filtered white noise over a short 185 Hz sine body whose
    // envelope decays almost twice as fast as the noise's.
    size_t n = kMusicRate / 5;
    std::vector<float> out(n);
    SvFilter f;
    f.set(3000, 1.2f, kMusicRate);
    double phase = 0;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kMusicRate;
        phase += 185.0 / kMusicRate;
        // The filter is stepped through lowpass, and its band-pass output is read on the next
        // line, giving noise around the 3 kHz setting.
        f.lowpass(rng.uniform() * 2 - 1);
        float noise = f.bandpass() * std::exp(-t * 16);
        float tone = static_cast<float>(std::sin(6.2831853 * phase)) * std::exp(-t * 30) * 0.5f;
        out[i] = noise * 1.4f + tone;
    }
    return out;
}

std::vector<float> hatSound(float len, Rng& rng) {
    size_t n = static_cast<size_t>(len * kMusicRate);
    std::vector<float> out(n);
    SvFilter f;
    f.set(7000, 1, kMusicRate);
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kMusicRate;
        f.lowpass(rng.uniform() * 2 - 1);
        // The decay scales with len, so a hit of any length ends at exp(-5), about 0.7% of its
        // start.
        out[i] = f.highpass() * std::exp(-t * 5 / len);
    }
    return out;
}

// A synth note: detuned oscillators through a low-pass filter with its own envelope.
struct NoteStyle {
    Wave wave = Wave::Saw;
    float attack = 0.005f, release = 0.1f;
    float cutoff = 2000, envAmount = 2000, envDecay = 8, resonance = 1;
    float detune = 0.08f;  // semitones of the second oscillator
    float pan = 0, send = 0.2f;
    float vibrato = 0;
};

std::vector<float> renderNote(float midi, float seconds, const NoteStyle& s, Rng& rng) {
    // The buffer covers the held time plus the release. Both oscillators start at phases drawn
    // from rng.
    size_t n = static_cast<size_t>((seconds + s.release) * kMusicRate);
    std::vector<float> out(n);
    float f0 = midiToHz(midi), f1 = midiToHz(midi + s.detune);
    double p0 = rng.uniform(), p1 = rng.uniform();
    SvFilter filter;
    for (size_t i = 0; i < n; ++i) {
        float t = static_cast<float>(i) / kMusicRate;
        // Vibrato starts after 0.15 s and runs at 5.5 Hz, moving the pitch up to s.vibrato
        // semitones either way.
        float vib = s.vibrato > 0 && t > 0.15f ? std::pow(2.0f, s.vibrato * std::sin(6.2831853f * 5.5f * t) / 12.0f) : 1.0f;
        p0 += f0 * vib / kMusicRate;
        p1 += f1 * vib / kMusicRate;
        float v = 0.5f * (oscillator(s.wave, p0, rng) + oscillator(s.wave, p1, rng));
        // The cutoff sweeps from cutoff + envAmount down towards cutoff; the coefficients are
        // recomputed only every 32 samples.
        if (i % 32 == 0) filter.set(s.cutoff + s.envAmount * std::exp(-t * s.envDecay), s.resonance, kMusicRate);
        v = filter.lowpass(v);
        // Linear attack to 1, hold until seconds, then a linear fall to 0 over release.
        float env = t < s.attack ? t / s.attack : (t < seconds ? 1.0f : std::max(0.0f, 1 - (t - seconds) / s.release));
        out[i] = v * env;
    }
    return out;
}

// Notes are keyed coarsely: pitch to quarter semitones, length truncated to whole milliseconds,
// envAmount in steps of 150 and pan in tenths. No other NoteStyle field is in the key, so callers
// keep roles apart by styleId. The first render for a key is reused for every later match.
class NoteCache {
public:
    explicit NoteCache(Rng& rng) : rng_(rng) {}
    const std::vector<float>& get(int styleId, float midi, float seconds, const NoteStyle& s) {
        auto key = std::make_tuple(styleId, static_cast<int>(std::lround(midi * 4)), static_cast<int>(seconds * 1000),
                                   static_cast<int>(s.envAmount / 150), static_cast<int>(s.pan * 10));
        auto it = notes_.find(key);
        // Only a miss renders and draws from the shared generator; the returned reference stays
        // valid because std::map nodes do not move on insert.
        if (it == notes_.end()) it = notes_.emplace(key, renderNote(midi, seconds, s, rng_)).first;
        return it->second;
    }

private:
    Rng& rng_;
    std::map<std::tuple<int, int, int, int, int>, std::vector<float>> notes_;
};

void synthNote(Mix& m, NoteCache& cache, int styleId, size_t at, float midi, float seconds, float vol, const NoteStyle& s) {
    m.add(at, cache.get(styleId, midi, seconds, s), vol, s.pan, s.send);
}

void renderTrack(const TrackStyle& st, Audio& out) {
    Rng rng(st.seed);
    const float beat = 60.0f / st.bpm;
    const float bar = beat * 4;
    const float step = beat / 4;  // sixteenth
    // Example: at 128 bpm a bar is 1.875 s; (60 + 1) / 1.875 / 4 = 8.13, rounded up to 9 four-bar
    // phrases, so 36 bars (67.5 s). Never fewer than 16 bars.
    int bars = std::max(16, static_cast<int>(std::ceil((st.seconds + 1) / bar / 4)) * 4);  // whole phrases, at least the wanted length
    size_t barSamples = static_cast<size_t>(bar * kMusicRate);
    size_t total = barSamples * static_cast<size_t>(bars);
    // A track that ends gets 2.5 s extra so that the final hit, releases and echoes can die away
    // under the fade.
    size_t tail = st.loops ? 0 : static_cast<size_t>(2.5 * kMusicRate);
    Mix m;
    m.init(total + tail, st.loops);
    if (!st.loops) m.wrap = false;

    // Maps a scale degree to a MIDI note with floor division, so negative degrees step down
    // octaves. With 7 notes, d = -1 gives octave -1 and index 6, and d = 9 gives octave +1 and
    // index 2.
    auto degree = [&](int d, int octave) {
        int n = static_cast<int>(st.scale.size());
        int o = octave + (d >= 0 ? d / n : -((-d + n - 1) / n));
        int k = ((d % n) + n) % n;
        return static_cast<float>(st.root + st.scale[static_cast<size_t>(k)] + 12 * o);
    };

    // Patterns chosen once per track and reused bar after bar.
    std::vector<int> bassRhythm(16), bassOffsets(16), arpOrder(8);
    for (int i = 0; i < 16; ++i) {
        // The third sixteenth of each beat always plays. Other steps fill in more often with
        // higher drum family numbers, up to a 0.75 chance for family 4.
        bassRhythm[i] = (i % 4 == 2) || rng.uniform() < 0.35f + 0.1f * st.drums;
        // About a quarter of the steps jump a fifth or an octave above the chord root.
        bassOffsets[i] = rng.uniform() < 0.25f ? (rng.uniform() < 0.5f ? 7 : 12) : 0;
    }
    for (int i = 0; i < 8; ++i) arpOrder[i] = rng.irange(0, 3);
    // Two melodic motifs of 8 eighth notes (-1 = rest), varied in the B section.
    std::vector<int> motifA(8), motifB(8);
    for (int i = 0; i < 8; ++i) {
        // motifA takes degrees from irange(0, 6) and motifB sits higher with irange(2, 9); B rests
        // slightly more often.
        motifA[i] = rng.uniform() < 0.25f ? -1 : rng.irange(0, 6);
        motifB[i] = rng.uniform() < 0.3f ? -1 : rng.irange(2, 9);
    }

    // The cache shares rng, so note phases continue the same sequence that drew the patterns.
    NoteCache cache(rng);
    // Each hit is rendered once here; the lambdas below only mix it in at new positions and gains.
    const std::vector<float> kickHit = kickSound(), snareHit = snareSound(rng);
    const std::vector<float> hatShort = hatSound(0.04f, rng), hatLong = hatSound(0.12f, rng);
    auto kick = [&](Mix& mix, size_t at, float vol) { mix.add(at, kickHit, vol, 0, 0); };
    auto snare = [&](Mix& mix, size_t at, float vol, Rng&) { mix.add(at, snareHit, vol, 0.1f, 0.15f); };
    auto hat = [&](Mix& mix, size_t at, float vol, float len, Rng&) { mix.add(at, len > 0.1f ? hatLong : hatShort, vol, -0.3f, 0.05f); };
    // Positional fields: wave, attack, release, cutoff, envAmount, envDecay, resonance, detune,
    // pan, send, vibrato. The bass resonance is the style's acid value.
    NoteStyle bassStyle{Wave::Saw, 0.003f, 0.05f, 180, 1400, 14, st.acid, 0.05f, 0, 0.0f, 0};
    NoteStyle leadStyle{st.lead, 0.02f, 0.15f, 1800, 2500, 4, 1.5f, 0.12f, 0.25f, 0.45f, 0.25f};
    NoteStyle arpStyle{Wave::Pulse, 0.002f, 0.05f, 2200, 1800, 18, 1.2f, 0.03f, -0.35f, 0.5f, 0};
    NoteStyle padStyle{Wave::Saw, 0.5f, 0.8f, 900, 200, 1, 0.8f, 0.18f, 0.0f, 0.5f, 0};

    // Arrangement in 4-bar blocks: I intro (drums, arpeggio, pad), A and B the two lead
    // motifs over the full band, H the first motif an octave up, D a breakdown (pad and
    // arpeggio only), O the outro of a track that ends. The body cycles the style's form.
    std::string blocks = "I";
    // The loop fills blocks up to bars/4 entries, keeping one slot for the outro when the track
    // ends. Example: 36 looping bars with form "ABHDAB" give "IABHDABAB".
    for (int k = 1; static_cast<int>(blocks.size()) < bars / 4 - (st.loops ? 0 : 1); ++k) {
        blocks += st.form[static_cast<size_t>(k - 1) % st.form.size()];
    }
    if (!st.loops) blocks += 'O';
    for (int b = 0; b < bars; ++b) {
        size_t t0 = static_cast<size_t>(b) * barSamples;
        // b/4 stays in range because blocks holds exactly bars/4 entries.
        char block = blocks[static_cast<size_t>(b / 4)];
        // outro covers only the last two bars of the O block; it silences the arpeggio and the
        // drum fill there.
        bool intro = block == 'I', breakdown = block == 'D', outro = block == 'O' && b % 4 >= 2;
        bool drums = !breakdown, bass = !intro && !breakdown, lead = block == 'A' || block == 'B' || block == 'H',
             pad = breakdown || intro || block == 'B' || block == 'O';
        bool useB = block == 'B';
        int leadOctave = block == 'H' ? 1 : 0;
        // A fill lands on the fourth bar of a block when the next block differs, such as bar 3
        // before the intro hands over.
        bool fill = b % 4 == 3 && b + 1 < bars && blocks[static_cast<size_t>((b + 1) / 4)] != block;
        // The chord cycles per bar, independently of the blocks.
        int chord = st.chords[static_cast<size_t>(b) % st.chords.size()];
        auto at = [&](int sixteenth) { return t0 + static_cast<size_t>(sixteenth * step * kMusicRate); };

        if (drums) {
            for (int i = 0; i < 16; ++i) {
                // Kick placement by family: 1 plays steps 0, 6 and 10, 4 plays 0 and 10, and the
                // rest play every beat; family 3 adds step 14 in odd bars.
                bool k = st.drums == 1 ? (i == 0 || i == 6 || i == 10) : st.drums == 4 ? (i == 0 || i == 10) : (i % 4 == 0);
                if (st.drums == 3 && i == 14 && b % 2) k = true;
                if (k) kick(m, at(i), 0.9f);
                // Family 4 has one snare on step 8 (half time); the others have snares on beats 2
                // and 4. The intro has none.
                bool sn = st.drums == 4 ? i == 8 : (i == 4 || i == 12);
                if (sn && !intro) snare(m, at(i), st.drums == 2 ? 0.55f : 0.45f, rng);
                // Family 2 puts a hat on every sixteenth, and the others on the odd sixteenths;
                // family 3 also hits each beat's third step. Steps 6 and 14 get the long hat.
                bool h = st.drums == 2 ? true : (i % 2 == 1 || (st.drums == 3 && i % 4 == 2));
                if (h) hat(m, at(i), (i % 4 == 2 ? 0.22f : 0.12f), i % 8 == 6 ? 0.12f : 0.04f, rng);
            }
            // Four snares rise from 0.30 to 0.45 across the bar's last beat.
            if (fill && !outro) for (int i = 12; i < 16; ++i) snare(m, at(i), 0.3f + 0.05f * (i - 12), rng);
        }
        if (bass) {
            for (int i = 0; i < 16; ++i) {
                // Bass style 1 skips each beat's first sixteenth, style 2 plays eighths, and style
                // 0 follows the drawn rhythm.
                bool on = st.bassStyle == 1 ? i % 4 != 0 : st.bassStyle == 2 ? i % 2 == 0 : bassRhythm[static_cast<size_t>(i)] != 0;
                if (!on) continue;
                float n = degree(chord, -2);
                // Style 2 pumps an octave on the off-beat eighth instead of using the drawn
                // offsets.
                if (st.bassStyle == 2) n += (i % 4 == 2) ? 12.0f : 0.0f;
                else n += static_cast<float>(bassOffsets[static_cast<size_t>(i)]);
                NoteStyle s = bassStyle;
                // The value sweeps between 0 and 1800 step by step; with the cache's 150-wide
                // buckets this gives at most 13 rendered variants per pitch and length.
                s.envAmount = 900 + 900 * std::sin(0.37f * static_cast<float>(b * 16 + i));  // filter motion
                synthNote(m, cache, 0, at(i), n, step * (st.bassStyle == 2 ? 1.4f : 0.7f), 0.32f, s);
            }
        }
        if (!outro) {
            // Arpeggio of the bar's chord in sixteenths.
            for (int i = 0; i < 16; ++i) {
                int tone = arpOrder[static_cast<size_t>(i % 8)];
                // Adding 2*tone climbs the chord in scale thirds from its root, one octave up; the
                // last of each eight steps jumps a further octave.
                float n = degree(chord + 2 * tone, 1);
                if (i % 8 == 7) n += 12;
                synthNote(m, cache, 1, at(i), n, step * 0.5f, intro ? 0.07f : 0.09f, arpStyle);
            }
        }
        if (lead) {
            const auto& motif = useB ? motifB : motifA;
            for (int i = 0; i < 8; ++i) {
                int d = motif[static_cast<size_t>(i)];
                if (d < 0) continue;
                // A note followed by a rest holds for two eighths; the 0.9 leaves a short gap
                // before the next note.
                int len = (i + 1 < 8 && motif[static_cast<size_t>(i + 1)] < 0) ? 2 : 1;
                synthNote(m, cache, 2, at(i * 2), degree(chord + d, leadOctave), step * 2 * len * 0.9f, leadOctave ? 0.13f : 0.16f, leadStyle);
            }
        }
        if (pad) {
            for (int v = 0; v < 3; ++v) {
                NoteStyle s = padStyle;
                // The voices are degrees chord, chord+2 and chord+4, panned -0.5, 0 and 0.5. Each
                // lasts 0.95 bar plus a 0.8 s release, so it overlaps the next bar's chord.
                s.pan = -0.5f + 0.5f * v;
                synthNote(m, cache, 3, t0, degree(chord + 2 * v, 0), bar * 0.95f, 0.07f, s);
            }
        }
    }
    // The final hit sits at the start of the tail, together with a tonic triad held for 1.5 s.
    if (!st.loops) {
        // Final hit and fade.
        size_t end = total;
        kick(m, end, 1.0f);
        for (int v = 0; v < 3; ++v) synthNote(m, cache, 3, end, degree(2 * v, 0), 1.5f, 0.1f, padStyle);
    }

    // Echo on the send bus (dotted eighth); a looping track runs it twice round so that
    // the echo at the loop point matches.
    auto echoBus = [&](std::vector<float>& send, std::vector<float>& dry, float fb) {
        // A dotted eighth is 0.75 beat, for example about 0.352 s at 128 bpm.
        size_t d = static_cast<size_t>(beat * 0.75f * kMusicRate);
        size_t n = send.size();
        std::vector<float> line(n, 0.0f);
        int passes = st.loops ? 2 : 1;
        for (int p = 0; p < passes; ++p) {
            for (size_t i = 0; i < n; ++i) {
                size_t j = (i + n - d) % n;
                // Each output is the delayed send plus the delayed output, scaled by fb, so each
                // repeat falls by fb. In a track that ends, the first d samples stay silent. In a
                // loop, indices below d read end values that the first pass has not yet written;
                // the second pass reads them from the first.
                float prev = (st.loops || i >= d) ? (send[j] + line[j]) * fb : 0.0f;
                line[i] = prev;
            }
        }
        for (size_t i = 0; i < n; ++i) dry[i] += line[i] * 0.6f;
    };
    echoBus(m.sendL, m.left, 0.45f);
    // The right side feeds back slightly less, so the repeats differ between the channels.
    echoBus(m.sendR, m.right, 0.4f);

    out.sampleRate = kMusicRate;
    out.channels = 2;
    out.samples.resize(m.length * 2);
    float peak = 0;
    for (size_t i = 0; i < m.length; ++i) peak = std::max({peak, std::fabs(m.left[i]), std::fabs(m.right[i])});
    // The loudest sample is scaled to 1.1 before softClip and by 0.85 after it; silence keeps unit
    // gain instead of dividing by zero.
    float gain = peak > 0 ? 1.1f / peak : 1.0f;
    for (size_t i = 0; i < m.length; ++i) {
        float fade = 1;
        // Linear fade across the tail, reaching nearly zero at the last sample.
        if (!st.loops && i > total) fade = 1 - static_cast<float>(i - total) / static_cast<float>(tail);
        // Interleaved stereo: left at even indices, right at odd ones.
        out.samples[i * 2] = softClip(m.left[i] * gain) * 0.85f * fade;
        out.samples[i * 2 + 1] = softClip(m.right[i] * gain) * 0.85f * fade;
    }
}

}  // namespace

const std::vector<std::string>& musicNames() {
    // Built once, in the order of styles().
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const auto& s : styles()) n.push_back(s.name);
        return n;
    }();
    return names;
}

// Linear search by exact name. Every call renders the whole track; an unknown name throws
// std::runtime_error.
Bytes makeMusic(const std::string& name) {
    for (size_t i = 0; i < styles().size(); ++i) {
        if (styles()[i].name != name) continue;
        Audio a;
        renderTrack(styles()[i], a);
        return encodeOgg(a, 0.1f, static_cast<int>(2000 + i));
    }
    throw std::runtime_error("no such track: " + name);
}

}  // namespace assetgen
