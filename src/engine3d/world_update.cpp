// The world step: collisions first, then the animation step.
#include "engine3d/global.h"

int TGlobal::UpdateWorld(float /*anim_speed*/) {
    UpdateCollisions();
    return 0;
}
