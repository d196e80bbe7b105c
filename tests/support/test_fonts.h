#pragma once
// A real TrueType font for the 2D-layer tests: DejaVu Sans Bold (Debian's fonts-dejavu-core),
// read once and registered as embedded files under kTestFontName and under the names of the
// game's two fonts, "QG01.TTF" and "pType.TTF".
#include <string>

namespace testsupport {

inline constexpr const char* kTestFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
inline constexpr const char* kTestFontName = "test.ttf";
inline const std::string kTestFontPath = std::string("incbin::") + kTestFontName;

// Registers the font (again, after a test emptied the registry). False when the file is missing.
bool registerTestFonts();

// Registers the game's own generated fonts, QG01.TTF and pType.TTF from the build's embedded
// folder, under their names, for tests whose measure is how the game's lettering fits its
// layout. False when a file is missing.
bool registerGameFonts(const std::string& embeddedDir);

}  // namespace testsupport
