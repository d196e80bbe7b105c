#pragma once
// TGlobal: the world's settings and its world-wide operations. It has no instances; its state
// is a set of class globals. The class lists live with their owners: TEntity::entity_list,
// TCamera::camera_list, TLight::light_list, TCollisionPair::collision_pairs,
// collision_type_lists (collision_data.h) and TPick::pick_list (pick_state.h).
//
// Opening the graphics and rendering come with the renderer; everything here works without a
// window or a GL context.

struct TGlobal {
    // Graphics size in pixels; cameras take their default viewport from it.
    static inline int width = 0, height = 0;
    static inline int depth = 0;  // colour depth; 0 means windowed
    static inline int mode = 0;
    static inline int rate = 0;
    // World ambient light, 0..1.
    static inline float ambient_red = 0.5f, ambient_green = 0.5f, ambient_blue = 0.5f;
    static inline int vbo_enabled = 0;
    // Accumulation-buffer anti-aliasing: on/off, number of passes, the pass being rendered and
    // the sub-pixel offset (x, y) of each pass, which the camera's projection reads.
    static inline int antialias = 0;
    static inline int aa_passes = 0;
    static inline int aa_pass = 0;
    static inline float jitter[16][2] = {};

    // Stores each component divided by 255.
    static int AmbientLight(float red, float green, float blue);
    // Registers a collision rule, or replaces the method and response of the rule with the
    // same source and destination types.
    static int Collisions(int src_type, int des_type, int col_method, int response);
    // Keeps every registered rule: rules stay in force until the program ends.
    static int ClearCollisions();
    // With entities nonzero: frees every entity, then empties the pick list and forgets the
    // last pick's entity and surface. The brushes flag has no effect. With textures nonzero:
    // frees every texture of the texture list.
    static int ClearWorld(int entities = 1, int brushes = 1, int textures = 1);
    // One world step: the collision update (the keyframe animation step, which follows it,
    // comes with animation).
    static int UpdateWorld(float anim_speed = 1);
    // The collision update: every shown entity of a collision type that moved since the last
    // update is swept from its old position to its current one against the entities its
    // type's rules name, responds to what it meets and records the contacts. Types are taken
    // in ascending order and each entity is finished before the next is swept.
    static void UpdateCollisions();
};
