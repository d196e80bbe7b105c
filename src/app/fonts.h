#pragma once
// The game's three image fonts, built from the embedded TrueType files. Every reopening of the
// graphics builds them again with the same files, sizes and style.
#include "platform/draw2d_font.h"

// "incbin::QG01.TTF" at 20 pixels: the default font of all 2D text.
extern platform::ImageFontRef fontSmall;
// "incbin::QG01.TTF" at 40 pixels.
extern platform::ImageFontRef fontLarge;
// "incbin::pType.TTF" at 20 pixels.
extern platform::ImageFontRef fontAlt;

// Style of all three: bold and smoothing.
inline constexpr int kGameFontStyle = platform::kFontBold | platform::kFontSmoothing;

// Builds the three fonts and makes fontSmall the current font. A font file that is missing or
// unreadable leaves its font empty (text in it draws nothing).
void buildFonts();
