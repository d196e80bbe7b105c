#pragma once
// TDebug: an on-screen inspector of the scene for development. DebugWorld writes the entity
// counts; DebugEntity, called once per frame in 3D state, browses an entity tree with the
// numpad keys and writes one of four pages about the selected entity, marking its bounding
// sphere, its selected surface and its centre in the scene. Text goes through TPlazm2D::Text.
//
// Keys (pressed since the last call): numpad + / − select the next / previous descendant
// (0 is the root), numpad / and * step through a mesh's surfaces, numpad 0 toggles the markers,
// numpad 1 to 5 choose the page.
class TCamera;
class TEntity;
class TMesh;
class TSurface;

struct TDebug {
    static inline int debug_entity_no = 0;
    static inline int debug_surface_no = 0;
    static inline int debug_page = 1;
    static inline int debug_markers = 1;

    static int DebugWorld();
    // The selected entity (none for a none root).
    static TEntity* DebugEntity(TEntity* root, TCamera* camera);
    static int UpdateBoundingSphere(TEntity* ent);
    static int UpdateSurface(TEntity* ent, TSurface* surf);
    static int UpdateMarker(TEntity* ent, TCamera* camera);
    static int EntityInfo1(TEntity* ent);
    static int EntityInfo2(TEntity* ent, TSurface* surf);
    static int EntityInfo3(TEntity* ent, TSurface* surf);
    static int EntityInfo4(TEntity* ent, TCamera* camera);
};
