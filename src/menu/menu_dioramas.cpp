// The stage icons of the map: a question mark for a stage not yet visited, otherwise its
// diorama, built step by step from the rows of diorama_table.
#include "app/degree_trig.h"
#include "app/game_textures.h"
#include "app/level_profiles.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "menu/diorama_table.h"
#include "menu/newmenu.h"
#include "menu/table_index.h"
#include "menu/strip_mesh.h"
#include "platform/random.h"
#include "session/effects/trail3d.h"

namespace {

// Depth of every icon and of each unparented step. Pieces without a parent add their own z offset
// to it.
constexpr float kMenuDioramasIconZ = -200;
// Number of trails each Ribbons step adds, whatever the stage.
constexpr int kRibbonsPerStage = 10;

// A gMax of zero or more makes green random, drawn by Rand between g and gMax as whole numbers.
// For example, g 0 and gMax 180 gives a different green on each call. A negative gMax keeps g as
// it is.
float green(const diorama::Tint& c) {
    return c.gMax >= 0 ? static_cast<float>(platform::Rand(static_cast<int>(c.g), static_cast<int>(c.gMax))) : c.g;
}

// An unset tint leaves the entity's default colour untouched.
void colour(TEntity* e, const diorama::Tint& c) {
    if (c.set()) EntityColor(e, c.r, green(c), c.b);
}

// Builds one stage's steps; the icon is at (x, y, −200), or absent.
class StageBuilder {
public:
    StageBuilder(newmenu& m, TMesh* icon, float x, float y) : m_(m), icon_(icon), x_(x), y_(y) {}

    // Creates pivots first to last inclusive, each stored in m_.pivots at its own number. A pivot
    // on the icon inherits its place; any other pivot is put at the icon position directly.
    // turnRange holds min/max pairs for pitch, yaw and roll in that order. astspeed is indexed
    // from zero within the step, not by pivot number, so pivots 5 to 7 fill astspeed 0 to 2.
    void operator()(const diorama::Pivots& p) {
        for (int n = p.first; n <= p.last; ++n) {
            TPivot* pivot = CreatePivot(p.onIcon ? icon_ : nullptr);
            if (!p.onIcon) PositionEntity(pivot, x_, y_, kMenuDioramasIconZ);
            if (p.randomTurn) {
                const auto& r = p.turnRange;
                const float pitch = static_cast<float>(platform::Rand(r[0], r[1]));
                const float yaw = static_cast<float>(platform::Rand(r[2], r[3]));
                const float roll = static_cast<float>(platform::Rand(r[4], r[5]));
                RotateEntity(pivot, pitch, yaw, roll);
            } else if (p.roll != 0) {
                RotateEntity(pivot, 0, 0, p.roll);
            }
            if (p.withAstSpeed) m_.astspeed[idx(n - p.first)] = platform::Rnd(0.2f, 3);
            m_.pivots[idx(n)] = pivot;
        }
    }

    // Creates pieces first to last inclusive into levelextras at their own numbers, with k
    // counting from 0. The parent is pivot p.pivot, or p.pivot + k when pivotPerPiece is set, so
    // each piece gets its own pivot. A negative pivot leaves the piece at the root.
    void operator()(const diorama::Pieces& p) {
        for (int n = p.first; n <= p.last; ++n) {
            const int k = n - p.first;
            TEntity* parent = p.pivot >= 0 ? m_.pivots[idx(p.pivot + (p.pivotPerPiece ? k : 0))] : nullptr;
            TMesh* piece = make(p, parent);
            if (p.tex) EntityTexture(piece, *p.tex);
            if (p.shiny) EntityShininess(piece, 1);
            // Odd-numbered pieces use oddColour when it is set. For pieces 2 to 6, that means 3
            // and 5 take oddColour and 2, 4 and 6 take colour.
            colour(piece, (p.oddColour.set() && n % 2 == 1) ? p.oddColour : p.colour);
            if (p.alpha >= 0) EntityAlpha(piece, p.alpha);
            if (p.additive) EntityBlend(piece, 3);
            if (p.fullBright) EntityFX(piece, 1);
            ScaleEntity(piece, p.scale.x, p.scale.y, p.scale.z, p.worldScale ? 1 : 0);
            const diorama::Vec3 pos = place(p, k);
            // A parented piece takes pos relative to its pivot. A root piece adds pos to the
            // icon's x, y and depth.
            if (parent) PositionEntity(piece, pos.x, pos.y, pos.z);
            else PositionEntity(piece, x_ + pos.x, y_ + pos.y, kMenuDioramasIconZ + pos.z);
            // rollOf reads the roll from a newmenu member and wins over rolls. A single entry in
            // rolls is shared by every piece; otherwise piece k uses rolls[k].
            if (p.rollOf) RotateEntity(piece, 0, 0, m_.*p.rollOf);
            else if (!p.rolls.empty()) RotateEntity(piece, 0, 0, p.rolls[p.rolls.size() == 1 ? 0 : idx(k)]);
            if (p.randomTurn) {
                const float a = static_cast<float>(platform::Rand(0, 359));
                const float b = static_cast<float>(platform::Rand(0, 359));
                const float c = static_cast<float>(platform::Rand(0, 359));
                RotateEntity(piece, a, b, c);
            }
            // Hidden pieces are still created and stored, so later steps and draw code can reach
            // them.
            for (int h : p.hidden)
                if (h == n) HideEntity(piece);
            m_.levelextras[idx(n)] = piece;
        }
    }

    // Adds one additive blob sprite per piece, parented to the given pivot and placed at that
    // piece's current x, y and z. The pivot and pieces must already exist, so their steps must
    // come earlier in the row.
    void operator()(const diorama::Glows& g) {
        TPivot* pivot = m_.pivots[idx(g.pivot)];
        for (int k = 0; k < g.count; ++k) {
            TEntity* piece = m_.levelextras[idx(g.firstPiece + k)];
            TSprite* s = CreateSprite();
            EntityParent(s, pivot, 1);
            EntityTexture(s, blobtex);
            EntityBlend(s, 3);
            colour(s, g.colour);
            if (g.scale != 0) ScaleSprite(s, g.scale, g.scale);
            PositionEntity(s, EntityX(piece), EntityY(piece), EntityZ(piece));
            m_.sprites[idx(g.firstSprite + k)] = s;
        }
    }

    // A parented sprite uses at as its offset. An unparented one sits at the icon position and
    // ignores at.
    void operator()(const diorama::Sprite& s) {
        TSprite* sprite = CreateSprite(s.pivot >= 0 ? m_.pivots[idx(s.pivot)] : nullptr);
        EntityTexture(sprite, blobtex);
        colour(sprite, s.colour);
        if (s.scale != 0) ScaleSprite(sprite, s.scale, s.scale);
        EntityBlend(sprite, 3);
        if (s.pivot >= 0) PositionEntity(sprite, s.at.x, s.at.y, s.at.z);
        else PositionEntity(sprite, x_, y_, kMenuDioramasIconZ);
        m_.sprites[idx(s.slot)] = sprite;
    }

    // The strip hangs from the given pivot. Its surface is stored in the newmenu member that
    // surface points to, and the mesh in the one mesh points to.
    void operator()(const diorama::Strip& s) {
        TMesh* mesh = CreateMesh(m_.pivots[idx(s.pivot)]);
        m_.*s.surface = buildStripMesh(mesh, 128, 4.0f);
        colour(mesh, s.colour);
        RotateEntity(mesh, s.rotation.x, s.rotation.y, s.rotation.z);
        ScaleEntity(mesh, 1, 6, 6);
        EntityAlpha(mesh, s.alpha);
        PositionEntity(mesh, s.at.x, s.at.y, s.at.z);
        EntityBlend(mesh, 3);
        m_.*s.mesh = mesh;
    }

    // Each trail starts at the icon's position with z raised by 10, at a random angle. Colour is
    // red with a random green from 0 to 180, or all three channels random when allRandom is set.
    // The trails read the icon's position, so this step needs a row with an icon.
    void operator()(const diorama::Ribbons& r) {
        for (int i = 0; i < kRibbonsPerStage; ++i) {
            int red = 255, grn = 0, blu = 0;
            if (r.allRandom) {
                red = platform::Rand(0, 255);
                grn = platform::Rand(0, 255);
                blu = platform::Rand(0, 255);
            } else {
                grn = platform::Rand(0, 180);
            }
            auto ribbon = trail3d::Create(50, red, grn, blu);
            if (r.showBall) ribbon->showball = 1;
            m_.traillist.addLast(ribbon);
            ribbon->a = static_cast<float>(platform::Rand(0, 359));
            ribbon->xpos = EntityX(icon_);
            ribbon->ypos = EntityY(icon_);
            ribbon->zpos = EntityZ(icon_) + 10;
        }
    }

    // Seeds the first count entries of two newmenu arrays chosen through member pointers: a random
    // speed between lo and hi, and an alpha of 1.
    void operator()(const diorama::Drift& d) {
        for (int n = 0; n < d.count; ++n) {
            (m_.*d.speed)[idx(n)] = platform::Rnd(d.lo, d.hi);
            (m_.*d.alpha)[idx(n)] = 1;
        }
    }

    // Bolts clears every bolt's alpha and gives each a random start time from 0 to 99. Any other
    // value resets lineang and gives each radial line a random angle. Its radius is then 2.5 + 0.2
    // × sin of that angle, so it always lies between 2.3 and 2.7.
    void operator()(diorama::StateInit s) {
        if (s == diorama::StateInit::Bolts) {
            for (std::size_t n = 0; n < m_.boltstime.size(); ++n) {
                m_.boltsalpha[n] = 0;
                m_.boltstime[n] = platform::Rand(0, 99);
            }
            return;
        }
        m_.lineang = 0;
        for (std::size_t n = 0; n < m_.radang.size(); ++n) {
            m_.radang[n] = static_cast<float>(platform::Rand(0, 359));
            m_.linerad[n] = 2.5f + 0.2f * sinDeg(m_.radang[n]);
        }
    }

private:
    // Copy, or any shape without a model or with a null template, falls through to the code below.
    // With no template it returns an empty mesh.
    static TMesh* make(const diorama::Pieces& p, TEntity* parent) {
        switch (p.shape) {
            case diorama::Shape::Sphere8: return CreateSphere(8, parent);
            case diorama::Shape::Sphere16: return CreateSphere(16, parent);
            case diorama::Shape::Cube: return CreateCube(parent);
            case diorama::Shape::Cylinder8: return CreateCylinder(8, 1, parent);
            case diorama::Shape::Copy: break;
        }
        TMesh* tmpl = p.model ? *p.model : nullptr;
        return tmpl ? CopyMesh(tmpl, parent) : CreateMesh(parent);
    }

    // Returns the piece's offset, relative to its parent or to the icon. At shares a single entry
    // across all pieces, otherwise takes entry k; an empty list gives the origin. Box is random
    // within ±extent. Column is random in x and y, with z stepping by dz: z0 −5 and dz 2 give −5,
    // −3, −1.
    diorama::Vec3 place(const diorama::Pieces& p, int k) {
        const diorama::Vec3& e = p.extent;
        switch (p.place) {
            case diorama::Place::At:
                if (p.at.empty()) return {};
                return p.at[p.at.size() == 1 ? 0 : idx(k)];
            case diorama::Place::Box: {
                const float px = platform::Rnd(-e.x, e.x), py = platform::Rnd(-e.y, e.y), pz = platform::Rnd(-e.z, e.z);
                return {px, py, pz};
            }
            case diorama::Place::Column: {
                const float px = platform::Rnd(-e.x, e.x), py = platform::Rnd(-e.y, e.y);
                return {px, py, p.z0 + p.dz * static_cast<float>(k)};
            }
            // extent.x to extent.y is the radius range. angleFirst only changes which random
            // number is drawn first, so the same random sequence gives different placements. A
            // zero dz makes z random within ±extent.z instead of stepped.
            case diorama::Place::Polar: {
                float a = 0, r = 0;
                if (p.angleFirst) {
                    a = static_cast<float>(platform::Rand(0, 359));
                    r = platform::Rnd(e.x, e.y);
                } else {
                    r = platform::Rnd(e.x, e.y);
                    a = static_cast<float>(platform::Rand(0, 359));
                }
                const float z = p.dz != 0 ? p.z0 + p.dz * static_cast<float>(k) : platform::Rnd(-e.z, e.z);
                if (p.sinX) return {r * sinDeg(a), r * cosDeg(a), z};
                return {r * cosDeg(a), r * sinDeg(a), z};
            }
            // Unlike Box, y and z here are whole numbers, because Rand takes integer bounds
            // truncated from extent.
            case diorama::Place::Bolt: {
                const float px = platform::Rnd(-e.x, e.x);
                const float py = static_cast<float>(platform::Rand(static_cast<int>(-e.y), static_cast<int>(e.y)));
                const float pz = static_cast<float>(platform::Rand(static_cast<int>(-e.z), static_cast<int>(e.z)));
                return {px, py, pz};
            }
            // Also records the radius and an alpha of 1 in astrad and astalpha at k. The piece
            // goes that far along x from its parent.
            case diorama::Place::Orbit:
                m_.astrad[idx(k)] = platform::Rnd(0, 10);
                m_.astalpha[idx(k)] = 1;
                return {m_.astrad[idx(k)], 0, 0};
        }
        return {};
    }

    newmenu& m_;
    TMesh* icon_;
    float x_, y_;
};

}  // namespace

// Walks the stage rows for the current bgtimer. Each row's result goes into levelIcons at the slot
// for its level and variant. A stage not yet visited gets a question mark and skips its steps. For
// level 13 variant 2, any visited value other than 0 or 1 leaves the slot unset.
void newmenu::buildDioramas() {
    for (const diorama::Stage& row : diorama::stageTable(bgtimer)) {
        const auto& rec = levelProfiles[idx(row.level)][idx(row.variant)];
        const std::size_t slot = idx(stageIconSlot(row.level, row.variant));
        const auto& p = points[idx(row.level)][idx(row.variant)];
        const float x = p->x, y = p->y;
        const bool fourteenC = row.level == 13 && row.variant == 2;
        if (rec.visited != 1) {
            // 14c shows its question mark only while never entered (0).
            if (fourteenC && rec.visited != 0) continue;
            // A null questionmesh gives an empty mesh instead of a copy.
            TMesh* mark = questionmesh ? CopyMesh(questionmesh) : CreateMesh();
            PositionEntity(mark, x, y, kMenuDioramasIconZ);
            EntityTexture(mark, metaltex);
            ScaleEntity(mark, 2, 2, 2);
            if (row.level == 1 && row.variant == 1) RotateEntity(mark, 0, 0, 45);
            levelIcons[slot] = mark;
            continue;
        }
        TMesh* icon = nullptr;
        if (row.icon) {
            // row.icon points to a template slot; a null template there gives an empty mesh. A
            // null row.icon leaves the stage with no icon, so its steps place everything from x
            // and y alone.
            icon = *row.icon ? CopyMesh(*row.icon) : CreateMesh();
            PositionEntity(icon, x, y, kMenuDioramasIconZ);
            EntityTexture(icon, metaltex);
            ScaleEntity(icon, row.scale.x, row.scale.y, row.scale.z);
            if (row.roll != 0) RotateEntity(icon, 0, 0, row.roll);
        }
        levelIcons[slot] = icon;
        StageBuilder build(*this, icon, x, y);
        // std::visit calls the StageBuilder overload for each step's type, in row order. That
        // order lets later steps use pivots and pieces made by earlier ones.
        for (const diorama::Step& step : row.steps) std::visit(build, step);
    }
}
