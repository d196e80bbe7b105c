/*
 * Drives the typed incoming message. messageFrame is the per-frame entry: it toggles the header
 * blink, types and draws the lines through typeAndDraw and typeLines, then flushes input and waits
 * on the prompt. Lengths and cut-offs count UTF-8 code points through characterCount and
 * firstCharacters, so a multi-byte character always appears whole. The TypedMessage passed in
 * carries all state between frames; the caller calls once per frame until 1 comes back.
 */
#include "menu/typed_message.h"

#include "app/degree_trig.h"
#include "app/draw_helpers.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_state.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/mouse.h"

namespace {

constexpr int kTypingStart = 90;
constexpr int kTypedMessageFlushedJoyButtons = 16;
constexpr float kMessageX = 40;
constexpr float kMessageScale = 0.75f;

// A byte of the form 10xxxxxx continues a UTF-8 character; every other byte starts one.
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

bool fireHeld() {
    return platform::mouseDown(1) || (usejoy == 1 && platform::joyDown(jFireDownButton, joystickport));
}

void typedMessageDrawOverlay(bool additive) {
    platform::setImageHandle(screenoverlayimg, 0, 0);
    platform::setScale(screenScaleX, screenScaleY);
    platform::setAlpha(0.6f);
    if (additive) platform::setBlend(platform::BlendMode::Light);
    platform::drawImage(screenoverlayimg, 0, 0);
    resetDrawState();
}

void typeAndDraw(TypedMessage& m, const MessageLook& look) {
    // For the first 90 frames only the overlay and the blinking header show.
    if (m.time < kTypingStart) return;
    const std::string& last = m.str.back();
    // The last line stays incomplete until all typing ends, so this tick plays every 4th frame
    // throughout the typing, including the frame on which the last line completes.
    if (m.time % 4 == 0 && m.linepos.back() < characterCount(last)) playSound(fliptileendsnd, 1, 0.4f);
    typeLines(m.str, m.linepos);
    platform::setScale(kMessageScale * screenScaleX, kMessageScale * screenScaleY);
    for (std::size_t i = 0; i < m.str.size(); ++i) {
        // Hidden lines and lines not yet started are skipped. firstCharacters cuts each drawn line
        // at a character boundary.
        if (look.lineY[i] == kUndrawnLine || m.linepos[i] == 0) continue;
        platform::drawText(firstCharacters(m.str[i], m.linepos[i]), kMessageX * screenScaleX,
                           static_cast<float>(look.lineY[i]) * screenScaleY);
    }
}

void typedMessageForgetInput() {
    platform::flushKeys();
    platform::flushMouse();
    if (usejoy == 1)
        for (int button = 0; button < kTypedMessageFlushedJoyButtons; ++button) platform::joyHit(button, joystickport);
}

// The prompt of a frame after the flush, and its confirmation.
bool promptConfirmed(int time) {
    const float t = static_cast<float>(time);
    // The gamepad's A image pulses its scale by ±0.1 once every 30 frames. The mouse prompt's
    // height varies by ±0.1 once every 90 frames. Only the matching device's button confirms.
    if (usejoy == 1) {
        const float s = 0.8f + 0.1f * sinDeg(12 * t);
        platform::setScale(s * screenScaleX, s * screenScaleY);
        platform::drawImage(xboxaimg, 720 * screenScaleX, 560 * screenScaleY);
        resetDrawState();
        return platform::joyHit(jFireDownButton, joystickport) > 0;
    }
    platform::setScale(0.75f * screenScaleX, (0.75f + 0.1f * cosDeg(4 * t)) * screenScaleY);
    drawTextRight("Click to continue", 780 * screenScaleX, 560 * screenScaleY);
    resetDrawState();
    return platform::mouseHit(1) > 0;
}

}  // namespace

int characterCount(std::string_view text) {
    int count = 0;
    for (char c : text)
        if (!isContinuationByte(c)) ++count;
    return count;
}

std::string_view firstCharacters(std::string_view text, int n) {
    std::size_t end = 0;
    int seen = 0;
    while (end < text.size()) {
        // seen counts character starts, and the loop stops on the byte that starts character
        // number n. For the bytes a, é (two bytes), b with n 2, end stops at 3, giving "aé". n 0
        // gives an empty view; an n at or past the count gives the whole text.
        if (!isContinuationByte(text[end]) && seen++ == n) break;
        ++end;
    }
    return text.substr(0, end);
}

void typeLines(std::span<const std::string> lines, std::span<int> linepos) {
    for (std::size_t i = 0; i < lines.size() && i < linepos.size(); ++i) {
        // The break ends the pass, so no line after an incomplete one is touched in this frame.
        if (i > 0 && linepos[i - 1] < characterCount(lines[i - 1])) break;
        const int length = characterCount(lines[i]);
        if (linepos[i] < length) linepos[i] += 1;
    }
}

int messageFrame(TypedMessage& m, const MessageLook& look) {
    platform::setImageFont(fontSmall);
    // time is tested before its increment, so the header toggles on frame 0. Holding fire speeds
    // the blink from every 15 frames to every 5.
    if (m.time % (fireHeld() ? 5 : 15) == 0) m.flash = 1 - m.flash;
    m.time += 1;
    typedMessageDrawOverlay(look.additiveOverlay);
    if (m.flash == 1) {
        platform::setScale(screenScaleX, screenScaleY);
        platform::drawText(look.header, 40 * screenScaleX, 20 * screenScaleY);
    }
    typeAndDraw(m, look);
    resetDrawState();
    // The flush and the prompt fall on separate frames. ready is set on the first frame the last
    // line is complete, and the prompt is first drawn and read one frame later, so a click made
    // during the typing cannot confirm.
    if (m.linepos.back() >= characterCount(m.str.back())) {
        if (m.ready == 0) {
            typedMessageForgetInput();
            m.ready = 1;
        } else if (promptConfirmed(m.time)) {
            playSound(yes3snd, 1, 1.0f);
            m.done = 1;
        }
    }
    return m.done;
}
