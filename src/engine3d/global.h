#pragma once
// TGlobal: the world's settings and its world-wide operations. It has no instances; its state
// is a set of class globals. The class lists live with their owners: TEntity::entity_list,
// TCamera::camera_list, TLight::light_list, TCollisionPair::collision_pairs,
// collision_type_lists (collision_data.h) and TPick::pick_list (pick_state.h).
//
// The OpenGL side of opening the graphics and rendering does nothing without a GL context
// (the null backend), so everything here also runs headless.

#include <vector>

class TCamera;
class TMesh;

// A camera's meshes in draw order (render_list.h).
using RenderList = std::vector<TMesh*>;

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
    // One world step: the collision update, then the animation step of every entity whose
    // animation runs (TAnimation::UpdateAnimations).
    static int UpdateWorld(float anim_speed = 1);
    // The collision update: every shown entity of a collision type that moved since the last
    // update is swept from its old position to its current one against the entities its
    // type's rules name, responds to what it meets and records the contacts. Types are taken
    // in ascending order and each entity is finished before the next is swept.
    static void UpdateCollisions();

    // ---- Graphics and the frame (graphics.cpp, render_world.cpp) -------------------------
    // Opens the 3D graphics: modes 0 and 1 open full screen at the given depth (0 becomes
    // 16), any other mode a window (depth 0); then GraphicsInit. flags has no effect.
    static int Graphics3D(int width, int height, int depth = 0, int mode = 0, int rate = 60, int flags = -1);
    // The OpenGL start: the default texture filter (added once), the hardware query, the 3D
    // states. Saves nothing on the GL stacks, so reopening never grows them.
    static int GraphicsInit();
    static int EnableStates();
    // Accumulation-buffer anti-aliasing with 2, 3, 4, 5, 6, 8, 9, 12 or 16 jittered passes
    // (1 counts as 2); 0 or any other count switches it off.
    static int AntiAlias(int samples);
    // Front faces drawn as lines when enable is nonzero.
    static int Wireframe(int enable);
    // Every shown camera in camera_list order (through RenderWorldAA when anti-aliasing).
    static int RenderWorld();
    static int RenderWorldAA();
    // One camera: its view, the lights, then the meshes it sees in draw order.
    static int RenderCamera(TCamera* cam);
    // fade_alpha of a mesh with auto fade: 0 up to fade_near from the camera, 1 from fade_far
    // on, linear between.
    static int AutoFade(TCamera* cam, TMesh* mesh);
    // Inserts a mesh into a render list by its order and alpha_order (render_list.h).
    static int RenderListAdd(TMesh* mesh, RenderList& list);
    // Turns every sprite of the list to the camera.
    static int UpdateSprites(TCamera* cam, const RenderList& list);
};

// The scene engine's module start, called once by the main program before Graphics3D; later
// calls return at once. The class lists, the light slot names and the jitter table are static
// data that exist from program start, so there is nothing left to create.
void InitSceneEngine();
