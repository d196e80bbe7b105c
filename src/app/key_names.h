#pragma once
// Display names of key codes (Windows virtual-key codes) for the key panels and the tutorial.
#include <string>

// The name of the key; the empty text for a code without one.
std::string keyName(int code);
