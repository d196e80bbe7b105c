#pragma once
// Finding a file on disk by a name written for a case-insensitive file system with backslashes.
//
// Names in the game's data were written on a system where "Images\Ship.PNG" and
// "images/ship.png" are the same file. lookupPath finds the file such a name means:
//   1. the name as given, when it exists;
//   2. else the name with every backslash turned into "/", when that exists;
//   3. else each piece of that path matched against its folder's entries ignoring ASCII letter
//      case (an exact match wins; among several inexact ones the first in byte order).
// A name that starts with "/" is absolute; any other is relative to the current folder.
#include <string>
#include <string_view>

namespace platform {

// The path of the existing file or folder the name means, or an empty string when there is none.
std::string lookupPath(std::string_view path);

}  // namespace platform
