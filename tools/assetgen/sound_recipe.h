#pragma once
// A sound effect described by parameters: layers of swept oscillators or noise with an
// envelope, optional arpeggio, vibrato, filter sweep and repeats, mixed and finished with echo.
#include <string>
#include <vector>

#include "audio_codecs.h"
#include "synth.h"

namespace assetgen {

struct Layer {
    Wave wave = Wave::Square;
    float start = 0;        // seconds
    float length = 0.2f;    // seconds
    float f0 = 440, f1 = 440;  // start and end frequency, exponential glide
    float attack = 0.003f;
    float decay = 1.5f;     // envelope (1 - t/length)^decay after the attack
    float volume = 0.5f;
    float vibRate = 0, vibDepth = 0;  // Hz, semitones
    float cutoff = 0, cutoffEnd = 0;  // low-pass sweep in Hz (0 = none)
    float resonance = 1;
    std::vector<float> arp;  // semitone offsets cycled every arpStep seconds
    float arpStep = 0.06f;
    float fmRatio = 0, fmIndex = 0;  // sine phase modulation
    int repeats = 1;
    float gap = 0.1f;        // seconds between repeats
    float repeatSemis = 0;   // pitch change per repeat
    float repeatGain = 1;    // volume factor per repeat
    float tremRate = 0;      // square tremolo (on/off) rate in Hz
};

struct SoundRecipe {
    std::vector<Layer> layers;
    float echoDelay = 0, echoFeedback = 0, echoWet = 0;
    float drive = 1;         // pre-gain into the soft clipper
    float peak = 0.8f;
};

Audio renderSound(const SoundRecipe& recipe, int sampleRate, unsigned seed);

}  // namespace assetgen
