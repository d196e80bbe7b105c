#pragma once
// A point in space as the engine tests read vertices and corners back.

namespace testsupport {

struct Point3 {
    float x, y, z;
};

}  // namespace testsupport
