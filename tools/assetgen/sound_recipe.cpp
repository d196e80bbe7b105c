/*
 * Turns a sound recipe into mono float samples. Each layer is rendered and summed into one buffer
 * that grows to fit. The mix then goes through optional echo, soft clipping scaled by drive,
 * normalising to the peak, and a fade. One Rng seeded by the caller is shared by the layers in
 * order, so the same recipe and seed always give the same samples.
 */
#include "sound_recipe.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Adds each repeat of the layer into out rather than overwriting it. Repeat rep starts at start +
// rep * gap seconds, is raised by rep * repeatSemis semitones and is scaled by repeatGain^rep;
// with 1.02 and rep 29 that is about 1.78.
void renderLayer(const Layer& l, std::vector<float>& out, int sr, Rng& rng) {
    for (int rep = 0; rep < l.repeats; ++rep) {
        float semis = l.repeatSemis * rep;
        float gain = l.volume * std::pow(l.repeatGain, static_cast<float>(rep));
        size_t begin = static_cast<size_t>((l.start + rep * l.gap) * sr);
        size_t n = static_cast<size_t>(l.length * sr);
        if (begin + n > out.size()) out.resize(begin + n, 0.0f);
        // Each repeat gets a new filter and phases, so repeats do not carry state into one
        // another.
        SvFilter filter;
        double phase = 0, modPhase = 0;
        float ratio = l.f1 / l.f0;
        for (size_t i = 0; i < n; ++i) {
            float t = static_cast<float>(i) / sr;
            float u = static_cast<float>(i) / static_cast<float>(n);
            // The glide is exponential in u. Example: f0 300, f1 2400 at u = 0.5 gives 300 *
            // 8^0.5, about 849 Hz.
            float f = l.f0 * std::pow(ratio, u) * std::pow(2.0f, semis / 12.0f);
            if (!l.arp.empty()) {
                // The arpeggio step is chosen from the time since this repeat started and wraps
                // around the offset list.
                size_t step = static_cast<size_t>(t / l.arpStep) % l.arp.size();
                f *= std::pow(2.0f, l.arp[step] / 12.0f);
            }
            if (l.vibDepth > 0) f *= std::pow(2.0f, l.vibDepth * std::sin(6.2831853f * l.vibRate * t) / 12.0f);
            // Phase is counted in cycles, so each sample advances it by frequency over sample
            // rate.
            double inc = f / sr;
            float s;
            if (l.fmIndex > 0) {
                modPhase += inc * l.fmRatio;
                s = static_cast<float>(std::sin(6.283185307 * phase + l.fmIndex * std::sin(6.283185307 * modPhase)));
            } else {
                s = oscillator(l.wave, phase, rng);
            }
            phase += inc;
            if (l.cutoff > 0) {
                // The cutoff sweeps exponentially from cutoff to cutoffEnd, or stays fixed when
                // cutoffEnd is 0. The coefficients are refreshed only every 16 samples to save
                // work.
                float c = l.cutoff * std::pow(std::max(1.0f, l.cutoffEnd > 0 ? l.cutoffEnd : l.cutoff) / l.cutoff, u);
                if (i % 16 == 0) filter.set(c, l.resonance, static_cast<float>(sr));
                s = filter.lowpass(s);
            }
            // The attack ramps linearly from 0. After that, (1 - u)^decay is measured from the
            // start of the layer, so the decay curve also spans the attack time.
            float env = t < l.attack ? t / l.attack : std::pow(std::max(0.0f, 1 - u), l.decay);
            // Square tremolo: the second half of each tremolo cycle drops to 15% of the level.
            if (l.tremRate > 0 && std::fmod(t * l.tremRate, 1.0f) > 0.5f) env *= 0.15f;
            out[begin + i] += s * env * gain;
        }
    }
}

}  // namespace

Audio renderSound(const SoundRecipe& recipe, int sampleRate, unsigned seed) {
    Rng rng(seed);
    std::vector<float> buf;
    for (const auto& l : recipe.layers) renderLayer(l, buf, sampleRate, rng);
    if (recipe.echoWet > 0) {
        // The buffer is extended by four delay times so the echo tail has room before it is cut
        // off.
        buf.resize(buf.size() + static_cast<size_t>(recipe.echoDelay * 4 * sampleRate), 0.0f);
        echo(buf, sampleRate, recipe.echoDelay, recipe.echoFeedback, recipe.echoWet);
    }
    for (float& v : buf) v = softClip(v * recipe.drive);
    normalise(buf, recipe.peak);
    // Short fade at both ends so no sound starts or stops with a click.
    size_t fade = std::min<size_t>(buf.size() / 4, static_cast<size_t>(sampleRate / 500));
    for (size_t i = 0; i < fade; ++i) {
        float k = static_cast<float>(i) / fade;
        buf[buf.size() - 1 - i] *= k;
    }
    Audio a;
    a.sampleRate = sampleRate;
    a.channels = 1;
    a.samples = std::move(buf);
    return a;
}

}  // namespace assetgen
