#pragma once
// Whether an entity list holds an entity.
#include <algorithm>

#include "engine3d/entity.h"

namespace testsupport {

inline bool contains(const EntityList& list, const TEntity* e) {
    return std::find(list.begin(), list.end(), e) != list.end();
}

}  // namespace testsupport
