#pragma once
// A text the panel tests expect drawn, and where (design units).
#include <string>

namespace testsupport {

struct TextPlace {
    std::string text;
    float x, y;
};

}  // namespace testsupport
