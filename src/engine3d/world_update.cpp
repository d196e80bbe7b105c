// The world step: collisions first; the animation step goes after them.
#include "engine3d/global.h"

int TGlobal::UpdateWorld(float /*anim_speed*/) {
    UpdateCollisions();
    return 0;
}
