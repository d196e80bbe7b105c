#pragma once
// The lists an enemy's update and damage write into, owned by a test in place of a session.
#include "session/session_lists.h"

namespace testsupport {

struct EnemyLists {
    EnemyList enemies;
    RescuableList rescuables;
    ShrapList shraps;
    GlShrapList glshraps;
    ExplosionList explosions;
};

}  // namespace testsupport
