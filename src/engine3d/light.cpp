/*
 * Manages the eight light slots: CreateLight and CopyEntity take the next slot through TakeSlot,
 * Update rebinds slots in list order at each render, and RemoveFromWorld hands the highest slot
 * back. lights_in_use counts the slots taken and is the bound at which Update wraps.
 */
#include "engine3d/light.h"

void TLight::TakeSlot(int type) {
    // Callers must check that lights_in_use is below max_lights first; the new count minus one is
    // the slot's index, so the third light takes slots[2].
    ++lights_in_use;
    LightSlot& slot = slots[lights_in_use - 1];
    slot.enabled = 1;
    for (int i = 0; i < 4; ++i) {
        slot.specular[i] = 1.0f;
    }
    if (type > 1) {
        slot.constant_attenuation = 0.0f;
    }
    if (type == 3) {
        slot.spot_exponent = 10.0f;
    }
}

TLight* TLight::CreateLight(int type, TEntity* parent) {
    if (lights_in_use >= max_lights) {
        return nullptr;
    }
    auto* light = new TLight();
    light->light_type = type;
    light->class_name = "Light";
    TakeSlot(type);
    light->light_link_ = light_list.insert(light_list.end(), light);
    light->AddToWorld(parent);
    return light;
}

int TLight::LightRange(float new_range) {
    // The reciprocal goes straight into the slot's linear attenuation: range 100 stores 0.01.
    range = 1.0f / new_range;
    return 0;
}

int TLight::LightColor(float r, float g, float b) {
    red = r / 255.0f;
    green = g / 255.0f;
    blue = b / 255.0f;
    return 0;
}

int TLight::LightConeAngles(float inner, float outer) {
    inner_ang = inner / 2.0f;
    outer_ang = outer / 2.0f;
    return 0;
}

int TLight::Update() {
    ++light_slot;
    // Wraps past the slots in use: with 3 in use, light_slot 3 becomes 4 and then 1.
    if (light_slot > lights_in_use) {
        light_slot = 1;
    }
    LightSlot& slot = slots[light_slot - 1];
    slot.bound = this;
    if (Hidden() == 1) {
        slot.enabled = 0;
        return 0;
    }
    slot.enabled = 1;
    slot.placement = mat;
    const bool directional = light_type <= 1;
    slot.position[0] = 0.0f;
    slot.position[1] = 0.0f;
    // Directional lights get w 0, a direction along local +z; point and spot lights sit at their
    // own origin.
    slot.position[2] = directional ? 1.0f : 0.0f;
    slot.position[3] = directional ? 0.0f : 1.0f;
    slot.diffuse[0] = red;
    slot.diffuse[1] = green;
    slot.diffuse[2] = blue;
    slot.diffuse[3] = 1.0f;
    if (light_type > 1) {
        slot.linear_attenuation = range;
    }
    if (light_type == 3) {
        slot.spot_direction[0] = 0.0f;
        slot.spot_direction[1] = 0.0f;
        slot.spot_direction[2] = -1.0f;
        slot.spot_cutoff = outer_ang;
    }
    return 0;
}

TLight* TLight::CopyEntity(TEntity* parent) {
    auto* copy = new TLight();
    CopyCommon(*copy, parent);
    copy->light_type = light_type;
    copy->range = range;
    copy->red = red;
    copy->green = green;
    copy->blue = blue;
    copy->inner_ang = inner_ang;
    copy->outer_ang = outer_ang;
    copy->light_link_ = light_list.insert(light_list.end(), copy);
    if (lights_in_use < max_lights) {
        TakeSlot(light_type);
    }
    return copy;
}

void TLight::RemoveFromWorld() {
    TEntity::RemoveFromWorld();
    light_list.erase(light_link_);
    // Only while every light holds a slot of its own does the count drop.
    if (lights_in_use > 0 && static_cast<int>(light_list.size()) < lights_in_use) {
        --lights_in_use;
        slots[lights_in_use].enabled = 0;
        slots[lights_in_use].bound = nullptr;
    }
}
