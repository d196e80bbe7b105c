/*
 * Implements audiopanel over the shared panel kit. The seven slide rows move the elements in
 * parts() order: the constructor places them off screen, Reset slides them in and hide slides them
 * out. Update slides them, reads the direction input and changes the selected volume. draw renders
 * the frame, buttons, arrows and percentages at the elements' current positions. Volumes go
 * straight into the global sound and music settings, and the menu music's channel volume is
 * reapplied on every Left or Right.
 */
#include "panels/audio_panel.h"

#include <array>

#include "app/draw_helpers.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "platform/audio.h"

namespace {

// These values are also the codes Update returns and what draw compares with iconselected.
enum AudioPanelItem { kAudioPanelDone = 0, kSoundRow = 1, kMusicRow = 2 };
constexpr int kAudioPanelLastItem = kMusicRow;
constexpr int kUpDownGate = 20;  // the stick walks the rows more slowly than it changes them
constexpr float kVolumeStep = 0.05f;
constexpr float kMusicRowY = 260, kSoundRowY = 330;

// clang-format off
constexpr std::array<ElementRow, 7> kAudioPanelRows = {{
    //  create          open           axis           shown   hidden
    {1200, 300,        1200, 300,     SlideAxis::X,   600,    1200},  // panel
    { 600, -100,        660, -100,    SlideAxis::Y,   150,    -100},  // header
    {1000, 500,        1000, 450,     SlideAxis::X,   600,    1000},  // "Done"
    {-100, kMusicRowY, -100, kMusicRowY, SlideAxis::X, 520,   -100},  // music left
    {1000, kMusicRowY, 1000, kMusicRowY, SlideAxis::X, 680,   1000},  // music right
    {-200, kSoundRowY, -200, kSoundRowY, SlideAxis::X, 520,   -200},  // sound left
    {1100, kSoundRowY, 1100, kSoundRowY, SlideAxis::X, 680,   1100},  // sound right
}};

const FramePiece kAudioPanelFrame[] = {
    {&containertop2img,    0.42f,  0.7f,  -120},
    {&containertop2img,   -0.42f, -0.7f,   130},
    {&containersides2img,  0.42f,  3.65f,    0},
};
// clang-format on

void stepDown(float& volume) {
    // The result is clamped at 0 because sums of 0.05 in float need not land exactly on 0.
    if (volume > 0) {
        volume -= kVolumeStep;
        if (volume < 0) volume = 0;
    }
}

void stepUp(float& volume) {
    if (volume < 1) volume += kVolumeStep;
}

void applyMenuMusic() { platform::audioChannelSetVolume(menumusic, music); }

// The whole percent, taken from the exact value: a volume stepped down from 1 lies just below its
// multiple of 0.05 and shows 94, 89, ...; a float product would round those back up.
std::string percent(float volume) { return std::to_string(static_cast<int>(100.0 * static_cast<double>(volume))); }

}  // namespace

// This order must match kAudioPanelRows row for row, since the same array and table are handed
// together to createParts, openParts, hideParts and slideParts.
std::array<PanelElement*, 7> audiopanel::parts() {
    return {&panel, &header, &apply, &musicArrows.left, &musicArrows.right, &soundArrows.left, &soundArrows.right};
}

audiopanel::audiopanel() { createParts(kAudioPanelRows, parts()); }

void audiopanel::Reset() {
    Hidden = 0;
    iconselected = kAudioPanelDone;
    openParts(kAudioPanelRows, parts());
}

void audiopanel::hide() {
    Hidden = 1;
    hideParts(kAudioPanelRows, parts());
}

int audiopanel::Update() {
    slideParts(kAudioPanelRows, parts());
    joytimer += 1;
    if (Hidden == 0) {
        // Up adds 1 and Down subtracts 1, wrapping over 0 to 2. From Done, Up selects the sound
        // row and Down the music row.
        if (directionHit(Direction::Up, joytimer, kUpDownGate)) {
            // joytimer is reset on every accepted move, and up and down pass the longer
            // kUpDownGate, so walking the rows repeats more slowly than changing a value.
            joytimer = 0;
            iconselected = wrapStep(iconselected, 1, 0, kAudioPanelLastItem);
            playSound(fliptileendsnd, 1, 1.0f);
        }
        if (directionHit(Direction::Down, joytimer, kUpDownGate)) {
            joytimer = 0;
            iconselected = wrapStep(iconselected, -1, 0, kAudioPanelLastItem);
            playSound(fliptileendsnd, 1, 1.0f);
        }
        // Left and Right change only the selected row. With Done selected they still play the tick
        // and reapply the music volume, but no value changes.
        for (const Direction d : {Direction::Left, Direction::Right}) {
            if (!directionHit(d, joytimer, kStickGate)) continue;
            joytimer = 0;
            // Both helpers take a float by reference, so change can point at either one.
            auto change = d == Direction::Left ? &stepDown : &stepUp;
            if (iconselected == kSoundRow) change(sound);
            if (iconselected == kMusicRow) {
                change(music);
                applyMenuMusic();
            }
            playSound(fliptileendsnd, 1, 1.0f);
            applyMenuMusic();
        }
    }
    pulseHighlight(timer, highlightstrength);
    // The highlight keeps pulsing even while the panel is hidden.
    return confirmed(Hidden) ? iconselected : -1;
}

void audiopanel::draw() {
    drawPanelFrame(kAudioPanelFrame, panel.x, panel.y);
    drawHeaderPlate(header.x, header.y, 0.7f, 0.6f, headerstring);
    const ButtonView done[] = {{apply.x, apply.y, 0.45f, 0.5f, "Done"}};
    // Index 0 highlights the single Done button; −1 draws it without the highlight.
    drawButtons(done, iconselected == kAudioPanelDone ? 0 : -1, highlightstrength);
    resetDrawState();
    const ArrowPair* pairs[] = {&musicArrows, &soundArrows};
    drawArrowButtons(pairs);
    // Only the selected row's arrows take the highlight.
    if (iconselected == kSoundRow) drawArrowHighlight(soundArrows, highlightstrength);
    if (iconselected == kMusicRow) drawArrowHighlight(musicArrows, highlightstrength);

    resetDrawState();
    const float sy = screenScaleY;
    drawBodyLine("Change audio volumes here", panel.x, panel.y - 110 * sy, 0.6f, kWhite);
    drawBodyLine("select done to save settings", panel.x, panel.y - 90 * sy, 0.6f, kWhite);
    // Each percentage sits at its left arrow's y, so it moves with its row while the panel slides.
    drawBodyLine(percent(music), panel.x, musicArrows.left.y, 0.6f, kWhite);
    drawBodyLine(percent(sound), panel.x, soundArrows.left.y, 0.6f, kWhite);
    drawRowCaption("Music volume", panel.x, musicArrows.left.y);
    drawRowCaption("SFX volume", panel.x, soundArrows.left.y);
    drawBodyLine("Press UP or DOWN to select option", panel.x, panel.y + 90 * sy, 0.5f, kGrey);
    drawBodyLine("Press LEFT or RIGHT to change setting", panel.x, panel.y + 110 * sy, 0.5f, kGrey);
}
