// The world step: the collision update, then the animation step.
#include "engine3d/animation.h"
#include "engine3d/global.h"

int TGlobal::UpdateWorld(float anim_speed) {
    UpdateCollisions();
    TAnimation::UpdateAnimations(anim_speed);
    return 0;
}
