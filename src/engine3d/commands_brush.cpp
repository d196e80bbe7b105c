/*
 * Brush commands: CreateBrush, LoadBrush and the two getters call TBrush class functions. Every
 * other command calls the member function on the given brush, so that brush must not be none.
 */
#include "engine3d/commands.h"

std::shared_ptr<TBrush> CreateBrush(float red, float green, float blue) { return TBrush::CreateBrush(red, green, blue); }
std::shared_ptr<TBrush> LoadBrush(const std::string& file, int flags, float u_scale, float v_scale) {
    return TBrush::LoadBrush(file, flags, u_scale, v_scale);
}
// Calls FreeBrush on the brush object itself; what that releases is decided by TBrush.
int FreeBrush(const std::shared_ptr<TBrush>& brush) { return brush->FreeBrush(); }
int BrushColor(const std::shared_ptr<TBrush>& brush, float red, float green, float blue) {
    return brush->BrushColor(red, green, blue);
}
int BrushAlpha(const std::shared_ptr<TBrush>& brush, float alpha) { return brush->BrushAlpha(alpha); }
int BrushShininess(const std::shared_ptr<TBrush>& brush, float shine) { return brush->BrushShininess(shine); }
// tex passes through unchanged, none included, so a none texture empties the layer as the header
// describes.
int BrushTexture(const std::shared_ptr<TBrush>& brush, const std::shared_ptr<TTexture>& tex, int frame, int index) {
    return brush->BrushTexture(tex, frame, index);
}
int BrushBlend(const std::shared_ptr<TBrush>& brush, int mode) { return brush->BrushBlend(mode); }
int BrushFX(const std::shared_ptr<TBrush>& brush, int fx) { return brush->BrushFX(fx); }
// The entity's brush comes from a class function that takes the entity, not from a member of the
// entity.
std::shared_ptr<TBrush> GetEntityBrush(TEntity* ent) { return TBrush::GetEntityBrush(ent); }
std::shared_ptr<TBrush> GetSurfaceBrush(TSurface* surf) { return TBrush::GetSurfaceBrush(surf); }
