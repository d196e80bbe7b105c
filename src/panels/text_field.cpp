/*
 * Advances a TextField by one frame from the platform keyboard. A character read on one frame is
 * appended on the next, Return calls the optional callback, and Backspace removes the last
 * character.
 */
#include "panels/text_field.h"

#include "app/name_chars.h"
#include "platform/keyboard.h"

namespace {
constexpr int kBackspace = 8;
constexpr int kTextFieldReturn = 13;
}  // namespace

bool stepTextField(TextField& field, bool mayAppend, const std::function<void()>& submit) {
    const bool submitted = submit && platform::keyHit(kTextFieldReturn) > 0;
    if (!submitted) {
        if (mayAppend && field.canenter == 1 && field.text.size() < field.limit && field.lastChar > 0 &&
            field.lastChar < 128 && isNameChar(std::string(1, static_cast<char>(field.lastChar))) == 1) {
            field.text += static_cast<char>(field.lastChar);
            platform::flushKeys();
        }
    } else {
        submit();
        platform::flushKeys();
    }
    // After a Backspace, canenter stays 0 and no new character is read, so the next frame appends
    // nothing and typing resumes one frame later.
    if (platform::keyHit(kBackspace) > 0 && !field.text.empty()) {
        field.text.pop_back();
        field.canenter = 0;
        platform::flushKeys();
    } else {
        field.lastChar = platform::getChar();
        field.canenter = 1;
    }
    return submitted;
}
