#pragma once
// Names of the files linked into the executable, in registration order: the ten music tracks,
// the 101 sound effects (WAV and Ogg Vorbis), then the two TrueType fonts.
#include <array>
#include <cstddef>
#include <string_view>

inline constexpr std::size_t kEmbeddedFileCount = 113;

extern const std::array<std::string_view, kEmbeddedFileCount> embeddedFileNames;
