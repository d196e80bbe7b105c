/*
 * Signal building blocks for generated sounds: oscillator, state-variable filter, in-place echo,
 * pitch conversion, soft clipping and normalisation. The only kept state is the filter's, which
 * lowpass advances one sample per call and which bandpass and highpass then read.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

float oscillator(Wave wave, double phase, Rng& rng) {
    // Only the fractional part of the phase counts, so a phase of 2.3 plays as 0.3.
    double p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return static_cast<float>(std::sin(p * 6.283185307179586));
        case Wave::Square: return p < 0.5 ? 1.0f : -1.0f;
        case Wave::Pulse: return p < 0.25 ? 1.0f : -1.0f;
        case Wave::Saw: return static_cast<float>(2 * p - 1);
        case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
        case Wave::Noise: return rng.uniform() * 2 - 1;
    }
    return 0;
}

void SvFilter::set(float cutoffHz, float resonance, float sampleRate) {
    // At 48000 Hz the cutoff is capped at 7680 Hz, and since resonance below 0.5 counts as 0.5, q_
    // never exceeds 2.
    float c = std::clamp(cutoffHz, 20.0f, sampleRate * 0.16f);
    f_ = 2 * std::sin(3.14159265f * c / sampleRate);
    q_ = 1.0f / std::max(0.5f, resonance);
}

float SvFilter::lowpass(float in) {
    low_ += f_ * band_;
    high_ = in - low_ - q_ * band_;
    band_ += f_ * high_;
    // Keep the state finite even when pushed hard.
    low_ = std::clamp(low_, -8.0f, 8.0f);
    band_ = std::clamp(band_, -8.0f, 8.0f);
    return low_;
}

void echo(std::vector<float>& buf, int sampleRate, float delaySeconds, float feedback, float wet) {
    size_t d = static_cast<size_t>(delaySeconds * sampleRate);
    if (d == 0 || d >= buf.size()) return;
    std::vector<float> line(buf.size(), 0.0f);
    // Each tap adds the dry sample and the previous echo, so every repeat is scaled by feedback
    // again.
    for (size_t i = d; i < buf.size(); ++i) line[i] = (buf[i - d] + line[i - d]) * feedback;
    for (size_t i = 0; i < buf.size(); ++i) buf[i] += line[i] * wet;
}

float midiToHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

float softClip(float x) {
    if (std::fabs(x) < 0.6f) return x;
    float s = x < 0 ? -1.0f : 1.0f;
    float a = std::fabs(x) - 0.6f;
    // An input of 1 gives 0.6 + 0.4*tanh(1) ≈ 0.905, and larger inputs approach 1 without reaching
    // it.
    return s * (0.6f + 0.4f * std::tanh(a / 0.4f));
}

void normalise(std::vector<float>& buf, float peak) {
    float m = 0;
    for (float v : buf) m = std::max(m, std::fabs(v));
    // Near-silent buffers stay unchanged rather than being scaled up.
    if (m < 1e-6f) return;
    float k = peak / m;
    for (float& v : buf) v *= k;
}

}  // namespace assetgen
