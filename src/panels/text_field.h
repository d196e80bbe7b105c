#pragma once
// One typed text (a nickname, a profile id, a tag), fed from the keyboard's character queue
// one frame after each character was read: a read character is appended on the next frame,
// after which everything else typed meanwhile is flushed. Only name characters (blank, digits,
// ASCII letters) are taken, up to the field's limit.
#include <cstddef>
#include <functional>
#include <string>

struct TextField {
    std::string text;
    std::size_t limit = 20;
    int lastChar = 0;  // the character read last frame, 0 for none
    int canenter = 1;  // 1 when lastChar may be taken
};

// One frame: take the character read last frame (when mayAppend and Return was not hit), on
// Return call submit (when given; without one Return is left to the caller), then Backspace
// removes the last character or the next character is read. Returns true when submitted.
bool stepTextField(TextField& field, bool mayAppend, const std::function<void()>& submit);
