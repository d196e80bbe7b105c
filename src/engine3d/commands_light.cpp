/*
 * Light and pivot commands: the creators forward to static factories with the optional parent, and
 * the setters forward to the TLight member on an unchecked light pointer.
 */
#include "engine3d/commands.h"

TLight* CreateLight(int type, TEntity* parent) { return TLight::CreateLight(type, parent); }
int LightColor(TLight* light, float red, float green, float blue) { return light->LightColor(red, green, blue); }
int LightConeAngles(TLight* light, float inner, float outer) { return light->LightConeAngles(inner, outer); }
int LightRange(TLight* light, float range) { return light->LightRange(range); }
TPivot* CreatePivot(TEntity* parent) { return TPivot::CreatePivot(parent); }

