/*
 * Shows a fixed credits page: role lines, two columns of free libraries and tools, and a closing
 * note, with a single "back" button. The constructor, Reset, hide and Update all pass the same
 * three elements in the order of kCreditsPanelRows. Update slides them every frame and returns 1
 * only when a confirm arrives while the panel is shown. draw places the thanks list by computing
 * each name's column and row from its index.
 */
#include "panels/credits_panel.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/draw_helpers.h"
#include "app/settings.h"
#include "panels/settings_rows.h"

namespace {

// clang-format off
constexpr std::array<ElementRow, 3> kCreditsPanelRows = {{
    //  create        open          axis           shown  hidden
    {1200, 300,     1200, 300,     SlideAxis::X,   600,   1200},  // panel
    { 600, -100,     660, -100,    SlideAxis::Y,    50,   -100},  // header
    { 600, 900,     1200, 550,     SlideAxis::X,   600,   1200},  // "back"
}};

constexpr BodyLine kRoles[] = {
    {100, 0.75f, kWhite, "game: the Blorptide port"},
    {120, 0.75f, kWhite, "music and sound: its asset generator"},
    {140, 0.75f, kWhite, "scores: the port's own score service"},
    {170, 0.6f,  kWhite, "Super cool folk:"},
};

// The free libraries, tools, fonts and the groups behind them that the port is built, tested
// and drawn with: two full columns of kThanksPerColumn names.
constexpr std::size_t kThanksPerColumn = 27;
constexpr std::array<std::string_view, 2 * kThanksPerColumn> kThanks = {
    "SDL2", "OpenGL", "Mesa", "GLEW", "GLU", "libcurl", "OpenSSL", "libxml2", "FreeType",
    "libpng", "libjpeg", "zlib", "SQLite", "Ogg", "Vorbis", "eSpeak NG", "DejaVu fonts",
    "Jura font", "League Spartan font", "GoogleTest", "Google Benchmark", "CMake", "GCC",
    "ccache", "Xvfb", "GoogleMock", "pkg-config",
    "CTest", "Python", "Debian", "Linux", "GNU Make", "GNU Binutils", "glibc", "libstdc++",
    "X.Org", "xauth", "libX11", "libdrm", "llvmpipe", "mesa-utils", "Clang", "libFuzzer",
    "AddressSanitizer", "LeakSanitizer", "UBSan", "Git", "Bash", "GNU coreutils",
    "ca-certificates", "Khronos Group", "Xiph.Org", "freedesktop.org", "Free Software Foundation",
};
// A std::array given fewer names than its size fills the rest with empty views. This check rejects
// that at compile time, so both columns are always full.
static_assert(std::ranges::none_of(kThanks, [](std::string_view name) { return name.empty(); }),
              "both columns are full");

constexpr BodyLine kClosing[] = {
    {480, 0.45f, kWhite, "Thanks to everyone who makes the free"},
    {495, 0.45f, kWhite, "libraries, tools and fonts listed above,"},
    {510, 0.45f, kWhite, "and to those who share them for"},
    {525, 0.45f, kWhite, "everyone to build games with."},
};
// clang-format on

constexpr float kThanksTop = 190, kThanksStep = 10, kColumnOffset = 100;
constexpr float kThanksScale = 0.45f;

}  // namespace

creditspanel::creditspanel() { createElements(kCreditsPanelRows, {&panel, &header, &back}); }

void creditspanel::Reset() {
    Hidden = 0;
    iconselected = 0;
    headerstring = "credits";
    openElements(kCreditsPanelRows, {&panel, &header, &back});
}

void creditspanel::hide() {
    Hidden = 1;
    hideElements(kCreditsPanelRows, {&panel, &header, &back});
}

int creditspanel::Update() {
    slideElements(kCreditsPanelRows, {&panel, &header, &back});
    joytimer += 1;
    pulseHighlight(timer, highlightstrength);
    // A hidden panel returns −1 before confirmed is consulted.
    if (Hidden != 0) return -1;
    return confirmed(Hidden) ? 1 : -1;
}

void creditspanel::draw() {
    drawTallFrame(panel.x, panel.y, 0.51f);
    drawHeaderPlate(header.x, header.y, 0.7f, 0.6f, headerstring);
    const ButtonView backButton[] = {{back.x, back.y, 0.45f, 0.5f, "back"}};
    drawButtons(backButton, iconselected, highlightstrength);

    drawBodyLines(kRoles, panel.x);
    // Two columns, the left filled first, each top to bottom.
    for (std::size_t i = 0; i < kThanks.size(); ++i) {
        // For example, index 30 is in the right column at row 3, so y is 190 + 30 = 220. Index 26,
        // the last of the left column, lands at 450, just above the closing lines at 480.
        const float column = i < kThanksPerColumn ? -kColumnOffset : kColumnOffset;
        const auto row = static_cast<float>(i % kThanksPerColumn);
        // Only x follows the panel. The y is a fixed screen position scaled by screenScaleY.
        drawBodyLine(kThanks[i], panel.x + column * screenScaleX, (kThanksTop + kThanksStep * row) * screenScaleY,
                     kThanksScale, kWhite);
    }
    drawBodyLines(kClosing, panel.x);
}
