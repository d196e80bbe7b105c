/*
 * World-wide commands forwarding to static TGlobal methods, so they act on no particular entity;
 * ClearWorld takes three separate flags for entities, brushes and textures.
 */
#include "engine3d/commands.h"

int AmbientLight(float red, float green, float blue) { return TGlobal::AmbientLight(red, green, blue); }
int ClearCollisions() { return TGlobal::ClearCollisions(); }
int ClearWorld(int entities, int brushes, int textures) { return TGlobal::ClearWorld(entities, brushes, textures); }
int Collisions(int src_type, int des_type, int col_method, int response) {
    return TGlobal::Collisions(src_type, des_type, col_method, response);
}
int UpdateWorld(float anim_speed) { return TGlobal::UpdateWorld(anim_speed); }
