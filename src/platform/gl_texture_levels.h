#pragma once
// Uploading a mipmap chain level by level into the bound texture. Told nothing, Mesa's software
// GL makes storage for level 0 alone when it is defined, then makes the storage of the whole
// chain when level 1 comes and copies level 0 over: every mipmapped texture is zero-filled
// twice and its pages touched twice. With the highest level set first, the whole chain's
// storage is made once, with level 0. The level limit goes back to GL's default after the last
// level, so the texture's state is what the plain uploads leave.
namespace platform {

// Before level 0 of a texture bound to target (a GLenum) that gets levelCount levels.
void beginTextureLevels(unsigned target, int levelCount);
// After its last level: the highest level is GL's default again.
void endTextureLevels(unsigned target, int levelCount);

}  // namespace platform
