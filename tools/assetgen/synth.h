#pragma once
// Small synthesiser kit for the sound effects and the music: a seeded random source,
// oscillators, envelopes, a resonant filter and a feedback delay.
#include <cstdint>
#include <vector>

namespace assetgen {

class Rng {
public:
    explicit Rng(std::uint32_t seed) : s_(seed * 2654435761u ^ 0x9e3779b9u) { next(); }
    std::uint32_t next() {
        s_ ^= s_ << 13;
        s_ ^= s_ >> 17;
        s_ ^= s_ << 5;
        return s_;
    }
    float uniform() { return static_cast<float>(next() >> 8) / 16777216.0f; }  // [0, 1)
    float range(float a, float b) { return a + (b - a) * uniform(); }
    int irange(int a, int b) { return a + static_cast<int>(next() % static_cast<std::uint32_t>(b - a + 1)); }

private:
    std::uint32_t s_;
};

enum class Wave { Sine, Square, Pulse, Saw, Triangle, Noise };

// Naive oscillator sample for a phase in cycles [0, 1); noise draws from rng.
float oscillator(Wave wave, double phase, Rng& rng);

// State-variable filter (Chamberlin), usable as low-, band- or high-pass.
class SvFilter {
public:
    void set(float cutoffHz, float resonance, float sampleRate);
    float lowpass(float in);
    float bandpass() const { return band_; }
    float highpass() const { return high_; }

private:
    float f_ = 0.1f, q_ = 1.0f;
    float low_ = 0, band_ = 0, high_ = 0;
};

// Feedback echo over a mono buffer (in place).
void echo(std::vector<float>& buf, int sampleRate, float delaySeconds, float feedback, float wet);

float midiToHz(float note);
// Soft saturation keeping small signals linear.
float softClip(float x);
// Scales so the peak is at the given level.
void normalise(std::vector<float>& buf, float peak);

}  // namespace assetgen
