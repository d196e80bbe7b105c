// TEntity appearance: the entity brush, draw order, visibility, name and cull radius.
#include "engine3d/entity.h"
#include "engine3d/texture.h"

// Setters store appearance values on the entity's own brush or fields for the render pass to read,
// and each returns 0. Colour arrives as 0..255 and is stored divided by 255, so 128 becomes about
// 0.502; painting and texturing go through TBrush. MeshCullRadius stores the radius negated so a
// negative cull_radius marks it as fixed, with 5 stored as −5. EntityOrder here only stores the
// value and does not re-sort entity_list.
int TEntity::EntityColor(float red, float green, float blue) {
    brush.red = red / 255.0f;
    brush.green = green / 255.0f;
    brush.blue = blue / 255.0f;
    return 0;
}

int TEntity::EntityAlpha(float alpha) {
    brush.alpha = alpha;
    return 0;
}

int TEntity::EntityShininess(float shine) {
    brush.shine = shine;
    return 0;
}

int TEntity::EntityBlend(int mode) {
    brush.blend = mode;
    return 0;
}

int TEntity::EntityFX(int fx) {
    brush.fx = fx;
    return 0;
}

int TEntity::EntityAutoFade(float near, float far) {
    auto_fade = 1;
    fade_near = near;
    fade_far = far;
    return 0;
}

int TEntity::PaintEntity(const TBrush& source) {
    brush.PaintFrom(source);
    return 0;
}

int TEntity::EntityTexture(const std::shared_ptr<TTexture>& texture, int frame, int index) {
    return brush.BrushTexture(texture, frame, index);
}

int TEntity::EntityOrder(int new_order) {
    order = new_order;
    return 0;
}

int TEntity::ShowEntity() {
    hide = 0;
    return 0;
}

int TEntity::HideEntity() {
    hide = 1;
    return 0;
}

int TEntity::NameEntity(const std::string& new_name) {
    name = new_name;
    return 0;
}

int TEntity::MeshCullRadius(float radius) {
    cull_radius = -radius;
    return 0;
}
