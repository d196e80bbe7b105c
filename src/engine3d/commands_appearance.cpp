/*
 * Forwards each appearance and animation command to the same-named TEntity method, with the entity
 * first and the arguments in their order. Int and float results come back unchanged, and
 * PaintEntity and EntityTexture return nothing.
 */
#include "engine3d/commands.h"

int EntityColor(TEntity* ent, float red, float green, float blue) { return ent->EntityColor(red, green, blue); }
int EntityAlpha(TEntity* ent, float alpha) { return ent->EntityAlpha(alpha); }
int EntityShininess(TEntity* ent, float shine) { return ent->EntityShininess(shine); }
int EntityBlend(TEntity* ent, int mode) { return ent->EntityBlend(mode); }
int EntityFX(TEntity* ent, int fx) { return ent->EntityFX(fx); }
int EntityAutoFade(TEntity* ent, float near, float far) { return ent->EntityAutoFade(near, far); }
// The brush is dereferenced, so it must be a real brush. Unlike EntityTexture, this command does
// not accept none.
void PaintEntity(TEntity* ent, const std::shared_ptr<TBrush>& brush) { ent->PaintEntity(*brush); }
void EntityTexture(TEntity* ent, const std::shared_ptr<TTexture>& tex, int frame, int index) {
    // tex goes through as the shared pointer itself, so a none texture reaches the entity, which
    // then empties that layer.
    ent->EntityTexture(tex, frame, index);
}
int EntityOrder(TEntity* ent, int order) { return ent->EntityOrder(order); }
int ShowEntity(TEntity* ent) { return ent->ShowEntity(); }
int HideEntity(TEntity* ent) { return ent->HideEntity(); }
int NameEntity(TEntity* ent, const std::string& name) { return ent->NameEntity(name); }
int MeshCullRadius(TEntity* ent, float radius) { return ent->MeshCullRadius(radius); }

// All four animation settings pass through in their own order: mode, speed, seq, trans.
int Animate(TEntity* ent, int mode, float speed, int seq, int trans) { return ent->Animate(mode, speed, seq, trans); }
int Animating(TEntity* ent) { return ent->Animating(); }
int AnimLength(TEntity* ent) { return ent->AnimLength(); }
int AnimSeq(TEntity* ent) { return ent->AnimSeq(); }
float AnimTime(TEntity* ent) { return ent->AnimTime(); }
// first, last and base go to the entity as given, with no range check here.
int ExtractAnimSeq(TEntity* ent, int first, int last, int base) { return ent->ExtractAnimSeq(first, last, base); }
