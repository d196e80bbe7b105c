#pragma once
// Spoken lines made with the espeak-ng program; when it is not there, a sung vowel of the same
// length stands in so that the file still exists and decodes.
#include <string>

#include "audio_codecs.h"

namespace assetgen {

struct SpeechLine {
    std::string text;
    int speed = 150;   // words per minute
    int pitch = 50;    // 0..99
    std::string voice = "en";
};

// Mono audio at the requested rate, normalised.
Audio speak(const SpeechLine& line, int sampleRate);

}  // namespace assetgen
