/*
 * Loads the three image fonts from the embedded font files, two sizes of one face and one of
 * another, then selects the small one.
 */
#include "app/fonts.h"

#include "platform/draw2d_state.h"

platform::ImageFontRef fontSmall;
platform::ImageFontRef fontLarge;
platform::ImageFontRef fontAlt;

void buildFonts() {
    fontSmall = platform::loadImageFont("incbin::QG01.TTF", 20, kGameFontStyle);
    fontLarge = platform::loadImageFont("incbin::QG01.TTF", 40, kGameFontStyle);
    fontAlt = platform::loadImageFont("incbin::pType.TTF", 20, kGameFontStyle);
    platform::setImageFont(fontSmall);
}
