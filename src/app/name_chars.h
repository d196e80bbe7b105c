#pragma once
// Characters allowed in a player name or tag.
#include <string>

// 1 for a one-character text that is a blank, a digit or an ASCII letter; 0 otherwise.
int isNameChar(const std::string& text);
