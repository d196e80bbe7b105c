#pragma once
// What the stage tests read off a stage's spawn markers: the class of the enemy a marker
// holds, and arena points as they compare them (ordered, so a set can hold them).
#include <string>
#include <utility>

#include "enemies/enemybase.h"
#include "session/effects/enemyspawnpoint.h"

namespace testsupport {

using Point = std::pair<float, float>;

inline std::string classOf(const enemyspawnpoint& marker) { return marker.enemy->className(); }

}  // namespace testsupport
