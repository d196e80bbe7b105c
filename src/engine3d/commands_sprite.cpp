/*
 * Sprite commands: CreateSprite and LoadSprite forward to static TSprite factories with the
 * optional parent, and the rest forward to members of the given sprite and return their status.
 */
#include "engine3d/commands.h"

TSprite* CreateSprite(TEntity* parent) { return TSprite::CreateSprite(parent); }
TSprite* LoadSprite(const std::string& file, int flags, TEntity* parent) {
    return TSprite::LoadSprite(file, flags, parent);
}
int RotateSprite(TSprite* sprite, float angle) { return sprite->RotateSprite(angle); }
int ScaleSprite(TSprite* sprite, float x, float y) { return sprite->ScaleSprite(x, y); }
int HandleSprite(TSprite* sprite, float x, float y) { return sprite->HandleSprite(x, y); }
int SpriteViewMode(TSprite* sprite, int mode) { return sprite->SpriteViewMode(mode); }
