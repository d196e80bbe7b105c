/*
 * Accepts exactly one character, which must be a blank, an ASCII digit or an ASCII letter.
 */
#include "app/name_chars.h"

int isNameChar(const std::string& text) {
    if (text.size() != 1) return 0;
    char c = text[0];
    bool allowed = c == ' ' || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return allowed ? 1 : 0;
}
