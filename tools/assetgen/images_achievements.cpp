// The 24 achievement pictures: twelve pictograms, each in two looks (1: lit, full colour on a
// medallion, for an unlocked achievement; 2: dark, dim grey, for a locked one). Drawn at 256 x 256 and shrunk to
// 64 x 64: the trophies panel sets the icons 90 apart at scale 1 (the selected one grows to
// 1.5), the unlock notice draws one at 0.8 in its 80-pixel box and the score boards one at 0.2
// beside a count.
#include <cmath>

#include "image_assets.h"

namespace assetgen {
namespace {

constexpr float kImagesAchievementsPi = 3.14159265f;
constexpr float C = 128;  // centre of the 256 x 256 drawing
constexpr int kIconSize = 64;
constexpr int kIconMargin = 4;

void pictogram(Image& img, int which, Rgba c) {
    NeonStyle line{.colour = c, .lineWidth = 6, .glow = 6};
    NeonStyle solid{.colour = c, .lineWidth = 4, .glow = 6, .fill = 0.8f};
    switch (which) {
        case 0:  // no bullets: a crossed-out shot
            drawNeon(img, sdBox(C, C, 40, 16, 16), solid);
            drawNeon(img, sdRing(C, C, 70), line);
            drawNeon(img, sdSegment(C - 50, C + 50, C + 50, C - 50), {.colour = palette::red, .lineWidth = 8, .glow = 6});
            break;
        case 1:  // multiplier madness
            drawText(img, displayFontFile(), "9x", C, C, 120, c, 8, 170);
            break;
        case 2:  // easy street: a road running to the horizon
            drawNeon(img, sdPolygon({{C - 70, C + 75}, {C - 10, C - 60}, {C + 10, C - 60}, {C + 70, C + 75}}), line);
            for (int i = 0; i < 3; ++i) drawNeon(img, sdSegment(C, C - 40.0f + i * 40, C, C - 25.0f + i * 42), line);
            break;
        case 3:  // dangerous dodging: a zigzag path between hazards
            drawNeon(img, sdUnion(sdUnion(sdSegment(C - 80, C + 60, C - 30, C - 20), sdSegment(C - 30, C - 20, C + 20, C + 40)),
                                  sdSegment(C + 20, C + 40, C + 80, C - 60)), line);
            for (auto [x, y] : {std::pair{C - 70.0f, C - 50.0f}, std::pair{C + 10.0f, C - 60.0f}, std::pair{C + 70.0f, C + 50.0f}})
                drawNeon(img, sdStar(x, y, 18, 8, 6), {.colour = palette::red, .lineWidth = 3, .glow = 5, .fill = 0.8f});
            break;
        case 4:  // got nothing on me: a shield
            drawNeon(img, sdPolygon({{C - 60, C - 70}, {C + 60, C - 70}, {C + 60, C}, {C, C + 80}, {C - 60, C}}), solid);
            break;
        case 5:  // great explorer: a compass star
            drawNeon(img, sdStar(C, C, 85, 22, 4, -90), solid);
            drawNeon(img, sdRing(C, C, 55), line);
            break;
        case 6:  // completist: a tick
            drawNeon(img, sdUnion(sdSegment(C - 60, C, C - 15, C + 50), sdSegment(C - 15, C + 50, C + 70, C - 55)),
                     {.colour = c, .lineWidth = 16, .glow = 8});
            break;
        case 7:  // combo king: a crown
            drawNeon(img, sdPolygon({{C - 75, C + 50}, {C - 75, C - 40}, {C - 38, C}, {C, C - 65}, {C + 38, C}, {C + 75, C - 40}, {C + 75, C + 50}}), solid);
            break;
        case 8:  // mr perfect: a star
            drawNeon(img, sdStar(C, C + 5, 85, 36, 5), solid);
            break;
        case 9:  // hiscore hero: a trophy cup
            drawNeon(img, sdPolygon({{C - 55, C - 70}, {C + 55, C - 70}, {C + 40, C}, {C + 10, C + 20}, {C + 10, C + 50},
                                     {C + 40, C + 65}, {C - 40, C + 65}, {C - 10, C + 50}, {C - 10, C + 20}, {C - 40, C}}), solid);
            drawNeon(img, sdRing(C - 62, C - 35, 22), line);
            drawNeon(img, sdRing(C + 62, C - 35, 22), line);
            break;
        case 10:  // impressive collection: three medals
            for (int i = 0; i < 3; ++i) drawNeon(img, sdCircle(C - 60.0f + 60 * i, C + 10, 26), solid);
            for (int i = 0; i < 3; ++i) drawNeon(img, sdSegment(C - 60.0f + 60 * i, C - 16, C - 60.0f + 60 * i, C - 70), line);
            break;
        default:  // escape: an arrow breaking out of a ring
            for (int i = 0; i < 8; ++i) {
                if (i == 1) continue;
                float a0 = i * kImagesAchievementsPi / 4, a1 = a0 + kImagesAchievementsPi / 5;
                drawNeon(img, sdSegment(C + 60 * std::cos(a0), C + 60 * std::sin(a0), C + 60 * std::cos(a1), C + 60 * std::sin(a1)), line);
            }
            drawNeon(img, sdPolygon({{C - 10, C - 8}, {C + 50, C + 50}, {C + 60, C + 20}, {C + 95, C + 95}, {C + 20, C + 60}, {C + 50, C + 50}, {C - 8, C - 10}}), solid);
            break;
    }
}

Image achievement(int which, bool dark) {
    Image img(256, 256);
    const Rgba grey = rgb(0.55f, 0.56f, 0.62f);
    Rgba hue = dark ? grey : hsv(which * 30.0f + 180, 0.75f, 1);
    fillShape(img, sdCircle(C, C, 118), palette::panel);
    drawNeon(img, sdCircle(C, C, 118), {.colour = dark ? grey : palette::violet, .lineWidth = 5, .glow = 5});
    drawNeon(img, sdRing(C, C, 106), {.colour = hue, .lineWidth = 2, .glow = 3, .glowStrength = 0.4f});
    pictogram(img, which, hue);
    if (dark) {
        // Dimmed as a whole, the hot line cores too, so the locked icon reads as switched off.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                Rgba& p = img.at(x, y);
                p.r *= 0.3f;
                p.g *= 0.3f;
                p.b *= 0.3f;
            }
    }
    // Shrunk into the middle of the icon, with a fading margin round it, so the medallion's
    // rim and glow end inside the picture.
    Image icon(kIconSize, kIconSize);
    icon.blit(img.resized(kIconSize - 2 * kIconMargin, kIconSize - 2 * kIconMargin), kIconMargin, kIconMargin);
    fadeEdges(icon, 2, 3, EdgeFade::Round);
    return icon;
}

}  // namespace

void addAchievementIcons(std::vector<ImageAsset>& v) {
    for (int look = 1; look <= 2; ++look) {
        for (int i = 0; i < 12; ++i) {
            std::string path = std::string("ach/") + static_cast<char>('A' + i) + std::to_string(look) + ".png";
            v.push_back({path, ImageFormat::MaskedPng, [i, look] { return achievement(i, look == 2); }});
        }
    }
}

}  // namespace assetgen
