#pragma once
// TLight: an entity that lights meshes through one of the eight fixed-function light slots,
// placed and aimed like any entity and shining along its local +z axis. Type 1 (and 0) is
// directional, 2 a point light, 3 a spot light.
//
// The slots are kept as data (TLight::slots): what each of the eight lights holds after the
// light operations ran, so the renderer applies a slot to OpenGL as it stands and tests can
// read it without a context. Slot i is OpenGL light gl_light_ids[i].
#include <list>

#include "engine3d/entity.h"

class TLight;

// The state of one fixed-function light, with OpenGL's defaults for a light other than
// light 0 until a light operation sets it.
struct LightSlot {
    int enabled = 0;
    float specular[4] = {0, 0, 0, 1};
    float diffuse[4] = {0, 0, 0, 1};
    // Position in the light's own space, carried to world space by `placement` (and to eye
    // space by the view of the camera being rendered): w 0 is a direction.
    float position[4] = {0, 0, 1, 0};
    TMatrix placement;  // the bound light's global matrix
    float constant_attenuation = 1;
    float linear_attenuation = 0;
    float spot_direction[3] = {0, 0, -1};  // internal space: the light's local +z
    float spot_exponent = 0;
    float spot_cutoff = 180;
    const TLight* bound = nullptr;  // the light bound by the last Update, if any
};

class TLight : public TEntity {
public:
    int light_type = 0;   // 1 directional, 2 point, 3 spot; 0 behaves as 1
    float range = 0.001f; // reciprocal of the range, used as linear attenuation
    float red = 1, green = 1, blue = 1;  // diffuse colour, 0..1
    float inner_ang = 0;   // half the inner cone angle (stored only)
    float outer_ang = 45;  // half the outer cone angle: the spot cut-off

    static constexpr int max_lights = 8;
    // OpenGL's names of the eight lights (GL_LIGHT0 .. GL_LIGHT7); slot index i uses entry i.
    static constexpr int gl_light_ids[max_lights] = {0x4000, 0x4001, 0x4002, 0x4003,
                                                     0x4004, 0x4005, 0x4006, 0x4007};
    // Lights in creation order.
    static inline std::list<TLight*> light_list;
    static inline int lights_in_use = 0;
    // Rolling slot counter, 1-based, advanced by every Update: during one camera render the
    // k-th light of light_list binds slot k.
    static inline int light_slot = 0;
    static inline LightSlot slots[max_lights];

    // A new light, or none when all eight slots are taken. Takes the next slot and enables it
    // with white specular colour; point and spot lights get constant attenuation 0, spot
    // lights spot exponent 10.
    static TLight* CreateLight(int type = 1, TEntity* parent = nullptr);
    // range is stored as 1 / range.
    int LightRange(float new_range);
    int LightColor(float r, float g, float b);  // 0..255
    // Stores half of each angle.
    int LightConeAngles(float inner, float outer);

    // Binds the light to the next slot for the camera being rendered: a hidden light switches
    // its slot off; otherwise the slot takes the light's placement, position, colour and, by
    // type, attenuation and spot cone.
    int Update() override;
    // A copy joins light_list; it takes a slot of its own while one is free, and shares the
    // rolling slots with the others otherwise.
    TLight* CopyEntity(TEntity* parent = nullptr) override;

protected:
    TLight() = default;
    // Leaves light_list and gives back the highest slot in use (switched off); the remaining
    // lights take slots 1 .. lights_in_use again by list order at the next render.
    void RemoveFromWorld() override;

private:
    std::list<TLight*>::iterator light_link_;

    static void TakeSlot(int type);
};
