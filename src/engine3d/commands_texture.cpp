// Texture commands. A load that failed gave none, so each command accepts none.
#include "engine3d/commands.h"

// The load and create commands return TTexture's shared pointer unchanged; an empty one is what
// the commands below test for.
std::shared_ptr<TTexture> LoadTexture(const std::string& file, int flags) { return TTexture::LoadTexture(file, flags); }
std::shared_ptr<TTexture> LoadAnimTexture(const std::string& file, int flags, int frame_width, int frame_height,
                                          int first_frame, int frame_count) {
    return TTexture::LoadAnimTexture(file, flags, frame_width, frame_height, first_frame, frame_count);
}
std::shared_ptr<TTexture> CreateTexture(int width, int height, int flags, int frames) {
    return TTexture::CreateTexture(width, height, flags, frames);
}
// An empty pointer is ignored. FreeTexture is called on the texture itself, and the caller's
// shared pointer still holds the object afterwards.
void FreeTexture(const std::shared_ptr<TTexture>& tex) {
    if (tex) {
        tex->FreeTexture();
    }
}
// Every integer command below answers 0 for an empty pointer without calling TTexture, so a 0 may
// come from an empty pointer or from TTexture itself.
int TextureBlend(const std::shared_ptr<TTexture>& tex, int mode) { return tex ? tex->TextureBlend(mode) : 0; }
int TextureCoords(const std::shared_ptr<TTexture>& tex, int coord_set) { return tex ? tex->TextureCoords(coord_set) : 0; }
int ScaleTexture(const std::shared_ptr<TTexture>& tex, float u, float v) { return tex ? tex->ScaleTexture(u, v) : 0; }
int PositionTexture(const std::shared_ptr<TTexture>& tex, float u, float v) {
    return tex ? tex->PositionTexture(u, v) : 0;
}
int RotateTexture(const std::shared_ptr<TTexture>& tex, float angle) { return tex ? tex->RotateTexture(angle) : 0; }
int TextureWidth(const std::shared_ptr<TTexture>& tex) { return tex ? tex->TextureWidth() : 0; }
int TextureHeight(const std::shared_ptr<TTexture>& tex) { return tex ? tex->TextureHeight() : 0; }
// An empty pointer gives an empty name.
std::string TextureName(const std::shared_ptr<TTexture>& tex) { return tex ? tex->TextureName() : std::string(); }
std::shared_ptr<TTexture> GetBrushTexture(const std::shared_ptr<TBrush>& brush, int index) {
    return TTexture::GetBrushTexture(*brush, index);
}
// The filter commands take no texture and call static TTexture methods.
int ClearTextureFilters() { return TTexture::ClearTextureFilters(); }
int TextureFilter(const std::string& text, int flags) { return TTexture::TextureFilter(text, flags); }
int SetCubeFace(const std::shared_ptr<TTexture>& tex, int face) { return tex ? tex->SetCubeFace(face) : 0; }
int SetCubeMode(const std::shared_ptr<TTexture>& tex, int mode) { return tex ? tex->SetCubeMode(mode) : 0; }
int BackBufferToTex(const std::shared_ptr<TTexture>& tex, int mipmap_level, int frame) {
    return tex ? tex->BackBufferToTex(mipmap_level, frame) : 0;
}
