#pragma once
// TEntity: the base of every scene-graph node (cameras, lights, pivots, and later meshes,
// sprites and bones). It holds the node's place in the hierarchy, its local position, rotation
// and scale with the global matrix derived from them, its material (brush), its collision and
// pick settings with the last collision results, and its keyframe animation state.
//
// Coordinates are left-handed in every operation (x right, y up, z into the screen); angles
// are degrees, pitch about x, yaw about y, roll about z, composed yaw, then pitch, then roll.
// Internally the engine works in OpenGL's right-handed space and stores z and pitch negated
// (`pz` = −z, `rx` = −pitch); every operation converts at its boundary.
//
// Arguments named glob select global space when 1 and the parent's space otherwise. Setters
// return 0. Global matrices are kept up to date eagerly: every placement call recomputes the
// entity's `mat` and pushes the change down its subtree at once.
//
// Entities are owned by the world: the creators (CreatePivot, CreateCamera, ...) make them and
// FreeEntity (or ClearWorld) deletes them together with their subtree. Everyone else holds
// plain pointers that FreeEntity invalidates.
//
// Extension points for the kinds that come later (meshes, sprites, bones):
// - CopyEntity, Update and RemoveFromWorld are overridden by every kind;
// - GetBounds and BoundingSphereNew let a mesh supply its own bounding sphere (box centre and
//   scaled radius) to the frustum test;
// - EntityBlend lets a mesh also set the blend of its surface brushes.
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "engine3d/brush.h"
#include "engine3d/collision_data.h"
#include "engine3d/matrix.h"

class TSurface;

class TEntity {
public:
    TEntity(const TEntity&) = delete;
    TEntity& operator=(const TEntity&) = delete;
    virtual ~TEntity() = default;

    // ---- Hierarchy and placement -------------------------------------------------------
    EntityList child_list;  // children in attach order
    TEntity* parent = nullptr;
    // Global matrix: parent's mat × translation(p) × rotation(r) × scale(s). Zero until the
    // entity's creator computes it.
    TMatrix mat;
    float px = 0, py = 0, pz = 0;  // local position; pz holds −z
    float sx = 1, sy = 1, sz = 1;  // local scale
    float rx = 0, ry = 0, rz = 0;  // local rotation: rx holds −pitch, ry yaw, rz roll
    float qw = 0, qx = 0, qy = 0, qz = 0;  // node rotation read from a model file; only carried over by copies

    std::string name;
    std::string class_name;  // kind name set by the creator: "Camera", "Light", "Pivot", ...
    // The kind as the render pass tells it, every frame and for every entity: set by the
    // mesh and sprite constructors, so it holds for copies and loaded meshes alike.
    enum class Kind : unsigned char { Other, Mesh, Sprite };
    Kind kind = Kind::Other;

    // ---- Drawing -----------------------------------------------------------------------
    int hide = 0;
    int order = 0;  // nonzero draws without depth test: positive first, negative last
    float alpha_order = 0;  // squared camera distance of a blended mesh, set each render
    int auto_fade = 0;
    float fade_near = 0, fade_far = 0;
    float fade_alpha = 0;  // 0..1, computed each render
    TBrush brush;
    // Bounding radius; a negative value is a radius fixed by MeshCullRadius (its magnitude is
    // used), otherwise the mesh bounds set it.
    float cull_radius = 0;

    // ---- Collisions and picking --------------------------------------------------------
    float radius_x = 1, radius_y = 1;  // collision ellipsoid radii (horizontal, vertical)
    float box_x = -1, box_y = -1, box_z = -1, box_w = 2, box_h = 2, box_d = 2;  // collision box: corner, size
    int collision_type = 0;  // 0..99; 0 takes no part in collisions
    int no_collisions = 0;
    std::vector<TCollisionImpact> collision;  // impacts of the last update, 1-based from outside
    int pick_mode = 0;  // 0 not pickable, 1 sphere, 2 polygons, 3 box
    int obscurer = 0;
    float old_x = 0, old_y = 0, old_z = 0;  // global position at the previous collision update

    // ---- Keyframe animation ------------------------------------------------------------
    int anim = 0;         // nonzero when the entity carries keyframe animation
    int anim_render = 0;  // the mesh draws from its animated surface copies
    int anim_mode = 0;    // 0 stopped, 1 loop, 2 ping-pong, 3 once, −1 fixed by SetAnimTime
    float anim_time = 0;  // current frame (during a transition: the blend factor 0..1)
    float anim_speed = 0;
    int anim_seq = 0;
    int anim_trans = 0;  // remaining transition steps
    int anim_dir = 1;    // ping-pong direction, 1 or −1
    std::vector<int> anim_seqs_first{0};  // sequence 0 is the whole animation
    std::vector<int> anim_seqs_last{0};
    int no_seqs = 0;
    int anim_update = 0;  // 1 while UpdateWorld advances the animation

    // ---- Class globals -----------------------------------------------------------------
    // Every live entity of every kind, ordered by EntityListAdd: positive orders first
    // (highest first), then order 0 in creation order, then negative orders.
    static inline EntityList entity_list;
    // Results of the last TFormPoint, TFormVector or TFormNormal.
    static inline float tformed_x = 0, tformed_y = 0, tformed_z = 0;

    // ---- Kind operations ---------------------------------------------------------------
    // A copy of this entity and (recursively) its children, attached to parent (or a root).
    // The copy is shown whatever the source's state and its matrices are computed from the
    // copied local values.
    virtual TEntity* CopyEntity(TEntity* parent = nullptr) = 0;
    // The kind's per-render step (cameras set up the view, lights bind their slot, pivots do
    // nothing).
    virtual int Update() = 0;
    // Removes the entity from every engine list, frees its subtree (children in order) and
    // deletes it. The pointer, and every pointer into the subtree, is invalid afterwards.
    int FreeEntity();

    // ---- Placement ---------------------------------------------------------------------
    int PositionEntity(float x, float y, float z, int glob = 0);
    // Moves along the entity's own axes (its local rotation; scale is not applied).
    int MoveEntity(float x, float y, float z);
    // Moves along the parent's axes (glob 0) or the world axes (glob 1).
    int TranslateEntity(float x, float y, float z, int glob = 0);
    // With glob 1 the scale is divided by the local scale of every ancestor.
    int ScaleEntity(float x, float y, float z, int glob = 0);
    // With glob 1 the parent's global angles are subtracted (a plain difference of angles).
    int RotateEntity(float pitch, float yaw, float roll, int glob = 0);
    // Adds to the local angles; glob has no effect.
    int TurnEntity(float pitch, float yaw, float roll, int glob = 0);
    // Turns the entity to face the target's global position, with the given roll.
    int PointEntity(const TEntity* target, float roll = 0);

    // ---- Animation (the per-update advance and the pose are TAnimation's) --------------
    // Appends a sequence of frames first..last offset by the first frame of sequence base
    // (no offset for base 0); returns its number.
    int ExtractAnimSeq(int first, int last, int base = 0);
    // Starts sequence seq in mode (0 stop, 1 loop, 2 ping-pong, 3 once) at speed, with a
    // transition of trans steps. A sequence that does not exist is ignored.
    int Animate(int mode = 1, float speed = 1, int seq = 0, int trans = 0);
    int AnimSeq() const;
    int AnimLength() const;
    float AnimTime() const;
    int Animating() const;
    // Poses the entity at time frames into sequence seq (wrapped into the sequence by its
    // length) and holds it there: anim_mode −1, no advance. A sequence that does not exist is
    // ignored.
    int SetAnimTime(float time, int seq = 0);
    // Appends the animation of another model file as a new sequence and returns its number:
    // sequence 0 grows by the file's length and every bone takes the keys of the file's bone
    // of the same name. 0 (nothing changes) when the file cannot be loaded or either side has
    // no animation; the loaded model is freed either way.
    int LoadAnimSeq(const std::string& file);

    // ---- Appearance --------------------------------------------------------------------
    int EntityColor(float red, float green, float blue);  // 0..255 each
    int EntityAlpha(float alpha);
    int EntityShininess(float shine);
    virtual int EntityBlend(int mode);
    int EntityFX(int fx);
    int EntityAutoFade(float near, float far);
    // Copies the brush's textures, colour, alpha, shine, blend, fx, name and no_texs into the
    // entity's own brush (not tex_frame).
    int PaintEntity(const TBrush& source);
    // Puts the texture (none empties the layer) into brush slot index 0..7, raises no_texs to
    // index + 1 and stores the frame clamped into the texture's frames. An index outside 0..7
    // is ignored.
    int EntityTexture(const std::shared_ptr<TTexture>& texture, int frame = 0, int index = 0);
    // Sets the draw order; cameras also re-sort themselves in camera_list.
    virtual int EntityOrder(int order);
    int ShowEntity();
    int HideEntity();
    // 1 when the entity or any ancestor is hidden.
    int Hidden() const;
    int NameEntity(const std::string& name);
    // Fixes the bounding radius at r (stored as −r).
    int MeshCullRadius(float radius);

    // ---- Hierarchy ---------------------------------------------------------------------
    // Attaches to a new parent (or none). With glob 1 the entity keeps its place in the
    // world; otherwise its previous global values become local values under the new parent.
    // Making an entity its own ancestor is refused (nothing changes).
    int EntityParent(TEntity* new_parent, int glob = 1);
    TEntity* GetParent() const { return parent; }
    int CountChildren() const { return static_cast<int>(child_list.size()); }
    // The n-th child, counted from 1, or none.
    TEntity* GetChild(int n) const;
    // Depth-first search of the descendants by name, or none.
    TEntity* FindChild(const std::string& child_name) const;
    // count plus the number of descendants of ent.
    static int CountAllChildren(const TEntity* ent, int count = 0);
    // The n-th descendant of ent (of this entity when ent is none), numbered from 1 in
    // pre-order; count carries the running number. None beyond the last descendant.
    TEntity* GetChildFromAll(int n, int& count, TEntity* ent = nullptr);

    // ---- Queries -----------------------------------------------------------------------
    float EntityX(int glob = 0) const;
    float EntityY(int glob = 0) const;
    float EntityZ(int glob = 0) const;
    float EntityPitch(int glob = 0) const;
    float EntityYaw(int glob = 0) const;
    float EntityRoll(int glob = 0) const;
    float EntityScaleX(int glob = 0) const;
    float EntityScaleY(int glob = 0) const;
    float EntityScaleZ(int glob = 0) const;
    // mat.grid[row][column]: row 3 is the translation (internal space, z negated).
    float GetMatElement(int row, int column) const;
    float EntityDistance(const TEntity* other) const;
    // Squared distance from the global queries.
    float EntityDistanceSquared0(const TEntity* other) const;
    // Squared distance from the two global matrices.
    float EntityDistanceSquared(const TEntity* other) const;
    float DeltaYaw(const TEntity* other) const;
    float DeltaPitch(const TEntity* other) const;
    const std::string& EntityClass() const { return class_name; }
    const std::string& EntityName() const { return name; }

    // ---- Spaces ------------------------------------------------------------------------
    // Carries a point from source space (world when none) to destination space (world when
    // none); the result is read with TFormedX/Y/Z.
    static int TFormPoint(float x, float y, float z, const TEntity* source, const TEntity* dest);
    // As TFormPoint without translation.
    static int TFormVector(float x, float y, float z, const TEntity* source, const TEntity* dest);
    // TFormVector, then divided by its length (a zero vector gives non-finite results).
    static int TFormNormal(float x, float y, float z, const TEntity* source, const TEntity* dest);
    static float TFormedX() { return tformed_x; }
    static float TFormedY() { return tformed_y; }
    static float TFormedZ() { return tformed_z; }

    // ---- Collision settings and results ------------------------------------------------
    // Ellipsoid radii; ry 0 means ry = rx.
    int EntityRadius(float rx, float ry = 0);
    int EntityBox(float x, float y, float z, float w, float h, float d);
    // Sets the collision type (0..99; others are ignored), moves the entity to that type's
    // list and starts its next sweep where it stands; recursive 1 does the same to every
    // descendant.
    int EntityType(int type, int recursive = 0);
    int GetEntityType() const { return collision_type; }
    // Clears the impacts and starts the next sweep where the entity stands.
    int ResetEntity();
    // The first entity of the type touched in the last update: this entity's own impacts
    // first, then entities of that type whose impacts name this one. None without a match.
    TEntity* EntityCollided(int type) const;
    int CountCollisions() const { return no_collisions; }
    // Impact accessors, index 1 .. CountCollisions(); 0 or none outside that range.
    float CollisionX(int index) const;
    float CollisionY(int index) const;
    float CollisionZ(int index) const;
    float CollisionNX(int index) const;
    float CollisionNY(int index) const;
    float CollisionNZ(int index) const;
    float CollisionTime(int index) const;
    TEntity* CollisionEntity(int index) const;
    TSurface* CollisionSurface(int index) const;
    int CollisionTriangle(int index) const;
    // Appends a contact of the collision update.
    void AddImpact(const TCollisionImpact& impact);
    // Stores the pick settings; the entity joins the pick list when its mode becomes nonzero
    // and leaves it when the mode becomes 0.
    int EntityPickMode(int mode, int obscurer_flag = 1);
    // Picks from this entity's origin along its own Z axis for range units (TPick::EntityPick).
    TEntity* EntityPick(float range);
    // TPick::LinePick.
    TEntity* LinePick(float x, float y, float z, float dx, float dy, float dz, float radius = 0);
    // 1 when nothing pickable stands between this entity and dest (TPick::EntityVisible).
    int EntityVisible(TEntity* dest);

    // ---- Bounds (meshes override) ------------------------------------------------------
    // Brings the bounds that BoundingSphereNew reads up to date; nothing to do for
    // entities without geometry.
    virtual void GetBounds() {}
    // The entity's bounding sphere in world space (user-facing coordinates): its global
    // position and |cull_radius|.
    virtual int BoundingSphereNew(float& x, float& y, float& z, float& radius) const;

    // ---- Matrix and list internals -----------------------------------------------------
    // Sets mat to identity (load_identity 1) or keeps what it holds (the parent's matrix
    // just copied in), then applies translation, rotation and scale.
    int UpdateMat(int load_identity = 0);
    // Sets the parent, copies its matrix and appends to its child list.
    int AddParent(TEntity* new_parent);
    // Recomputes every descendant's matrix from its parent's.
    static void UpdateChildren(TEntity* ent);
    // Inserts this entity into list by order; returns the new link.
    EntityList::iterator EntityListAdd(EntityList& list);

protected:
    TEntity() = default;

    // The kind's part of FreeEntity, called just before deletion. Overrides call the base
    // version first (it leaves the common lists and frees the children), then leave their own
    // lists.
    virtual void RemoveFromWorld();

    // The common part of every creator: attach to the parent, join entity_list, compute mat.
    void AddToWorld(TEntity* new_parent);
    // The common part of every CopyEntity: copies the children into copy, then attaches copy
    // to new_parent, copies the shared fields, joins the lists as this entity does and
    // computes the copy's matrices from its local values.
    void CopyCommon(TEntity& copy, TEntity* new_parent);

    // Recomputes mat from the local values (under the parent's matrix, if any) and, when
    // children is true and there are children, the whole subtree.
    void RefreshMatrix(bool children = true);
    // The local values that PositionEntity, RotateEntity and ScaleEntity set, without the
    // matrix update that follows them.
    void SetLocalPosition(float x, float y, float z, int glob);
    void SetLocalRotation(float pitch, float yaw, float roll, int glob);
    void SetLocalScale(float x, float y, float z, int glob);

    // Inserts item into list by `order`: positive orders from the front, the rest from the
    // back, so equal orders keep insertion order.
    template <class T>
    static typename std::list<T*>::iterator InsertByOrder(std::list<T*>& list, T* item);

private:
    EntityList::iterator entity_link_;  // in entity_list
    EntityList::iterator child_link_;   // in parent->child_list, while parent is set
    EntityList::iterator type_link_;    // in collision_type_lists[collision_type], while nonzero
    EntityList::iterator pick_link_;    // in TPick::pick_list, while pick_mode is nonzero
    bool named_in_impacts_ = false;     // some entity's contacts have named this one

    void DetachFromParent();
    void JoinTypeList(int type);
    void LeaveTypeList();
    // Clears every reference to this entity (about to be freed) from the contacts of other
    // entities and from the last pick's results.
    void ForgetReferences();
    const TCollisionImpact* Impact(int index) const;
    bool IsAncestorOf(const TEntity* ent) const;
    float GlobalScaleProduct(int axis) const;
};

template <class T>
typename std::list<T*>::iterator TEntity::InsertByOrder(std::list<T*>& list, T* item) {
    const int o = item->order;
    if (o > 0) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            if ((*it)->order <= o || (*it)->order <= 0) {
                return list.insert(it, item);
            }
        }
        return list.insert(list.end(), item);
    }
    for (auto it = list.end(); it != list.begin();) {
        --it;
        if ((*it)->order >= o || (*it)->order >= 0) {
            return list.insert(std::next(it), item);
        }
    }
    return list.insert(list.begin(), item);
}
