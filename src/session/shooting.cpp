// The player's fire and what it hits: the volleys and timed missiles, the missile walk, the
// shots against each enemy, the combo areas, the shot walk and the traps. Every kill that earns
// anything is booked by awardKill; the expert revenge volley is fireRevengeVolley.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "app/entity_refs.h"
#include "app/geometry.h"
#include "app/grid_cells.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "enemies/enemybase.h"
#include "enemies/enemybullet.h"
#include "engine3d/commands.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "session/effects/ctext.h"
#include "session/effects/explosion.h"
#include "session/effects/glshrap.h"
#include "session/kill_award.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/screen_point.h"
#include "session/session_globals.h"
#include "session/session_tick.h"
#include "session/ship_text.h"
#include "session/shots/bullet.h"
#include "session/shots/comboarea.h"
#include "session/shots/player_missile.h"
#include "stages/borderbase.h"

namespace {

constexpr int kTripleCombo = 30;
constexpr int kMissileCombo = 100;
constexpr int kFastMissileCombo = 1000;
constexpr int kVolleyPeriod = 5;
constexpr float kShotDamage = 1.0f;
constexpr float kLaserShotDamage = 4.0f;
constexpr float kMissileDamage = 3.0f;
constexpr float kComboAreaDamage = 1.0f;

// A mode flag follows its combo threshold; crossing it up announces, crossing it down plays
// the power-down sound.
void announceMode(SessionTick& t, int& flag, int threshold, const char* message, TBassChannel sound) {
    if (t.g.combo >= threshold && flag == 0) {
        flag = 1;
        addShipText(t, 20, message);
        playSound(sound, 1, 1.0f);
    } else if (t.g.combo < threshold && flag == 1) {
        flag = 0;
        playSound(powerdownsnd, 1, 1.0f);
    }
}

// Ten sparks at a shot or missile that ended or hit a stage target, thrown back along `heading`.
void sparksBehind(newgame& g, float wx, float wy, float heading, float r, float gr, float b, float scale,
                  float texoffsetx) {
    for (int i = 0; i < 10; ++i) {
        const float angle = 180 - heading + static_cast<float>(platform::Rand(-25, 25));
        g.glshriplist.addLast(glshrap::Create(wx, wy, angle, r, gr, b, scale, 8, texoffsetx, 0));
    }
}

// A stage target hit by a shot or missile: one combo point when the stage says so.
void creditStageTarget(newgame& g, borderbase& stage) {
    if (stage.addcombo() == 1) {
        g.combo += 1;
        g.combotime = 40;
    }
}

// --- firing ---

struct ShotKind {
    int lasers;
    float r, g, b;  // muzzle flash
};
ShotKind shotKindOf(const newgame& g) {
    if (g.chainshots == 1) return {2, 0.2f, 1, 0.2f};
    if (g.lasers == 1) return {1, 1, 0.6f, 0};
    return {0, 0.8f, 0, 0.6f};
}

void addMuzzleFlash(newgame& g, float wx, float wy, const ShotKind& kind) {
    auto glow = glshrap::Create(wx, wy, 0, kind.r, kind.g, kind.b, 7, 0, 0, 0);
    glow->moving = 0;
    glow->shrink = 1;
    glow->growmod *= 4;
    glow->Alpha *= 0.2f;
    g.glshriplist.addLast(glow);
    auto flash = glshrap::Create(wx, wy, 0, kind.r, kind.g, kind.b, 2, 0, 0.4f, 0);
    flash->moving = 0;
    flash->grow = 1;
    flash->locked = 1;
    flash->Alpha *= 0.8f;
    g.glshriplist.addLast(flash);
}

// With the mouse the tick decides whether the ship fires; with keys or a gamepad the ship did.
void decideMouseFire(SessionTick& t) {
    if (usejoy != 0 || keysonly != 0) return;
    if (mousetype == 1)
        t.ship.shooting = (!platform::mouseDown(2) && t.g.exittimer < 350) ? 1 : 0;
    else
        t.ship.shooting = platform::mouseDown(1) ? 1 : 0;
}

void fireVolley(SessionTick& t) {
    newgame& g = t.g;
    g.dangerTime = 0;
    const ShotKind kind = shotKindOf(g);
    const int cansplit = g.combo < kTripleCombo ? 1 : 0;
    const float wx = EntityX(t.ship.entity, 1);
    const float wy = EntityY(t.ship.entity, 1);
    addMuzzleFlash(g, wx, wy, kind);

    const float main = (usejoy == 1 && keysonly == 0) ? (180 - t.ship.Angle) - 90 : t.ship.Angle - 90;
    g.bulletlist.addLast(bullet::Create(wx, wy, main, kind.lasers, cansplit));
    g.totalBullets += 1;
    if (g.combo < kTripleCombo) return;
    // The side shots fly along the main one at a combo of 30 and open to 15 degrees either side
    // from 60 on.
    const int spread = std::min(static_cast<int>(static_cast<float>(g.combo) / 2 - 15), 15);
    g.totalBullets += 2;
    g.bulletlist.addLast(bullet::Create(wx, wy, main - static_cast<float>(spread), kind.lasers, cansplit));
    g.bulletlist.addLast(bullet::Create(wx, wy, main + static_cast<float>(spread), kind.lasers, cansplit));
}

void fireTimedMissile(SessionTick& t) {
    newgame& g = t.g;
    if (t.stage.playerallowmissiles != 1 || g.combo < kMissileCombo || t.ship.canmove != 1 ||
        t.stage.bordershidden != 0)
        return;
    const int period = g.combo > kFastMissileCombo ? 10 : 30;
    if (g.gametimer % period != 0) return;
    g.missilelist.addLast(playerMissile::Create(t.ship.x, t.ship.y, t.ship.Angle - 90, 0, 0));
    playSound(msslsnd, 1, 1.0f);
}

// --- missiles ---

void removeMissile(newgame& g, const std::shared_ptr<playerMissile>& missile) {
    freeEntityRef(missile->entity);
    g.missilelist.remove(missile);
}

struct Target {
    int x = 0;
    int y = 0;
};

// What the missile walk reads of each enemy, copied out of the list so that each missile's
// target search and hit test scan small arrays in list order instead of visiting every enemy's
// object: the enemies a missile may aim at (position) and those it may hit (box edges, slot).
// Enemies do not move during the missile walk; only a hit (on an enemy or on a stage target)
// can change the list or an enemy, and the walk takes the copy again after one. The arrays keep
// their storage from take to take and from tick to tick.
//
// The boxes a missile may hit are also entered in a grid of cells (app/grid_cells.h), so that a
// missile's hit test looks only at the boxes sharing a cell with its own: those candidates are
// tested in list order, exactly as the whole array would be, and a box sharing no cell cannot
// pass the box test.
class MissileField {
public:
    void take(EnemyList& list) {
        aims_.clear();
        hits_.clear();
        for (std::size_t slot = 0; slot < list.slotCount(); ++slot) {
            if (!list.slotAlive(slot)) continue;
            const enemybase& en = *list.slot(slot);
            if (en.isbullet == 0) aims_.push_back({en.x, en.y});
            if (en.nomissiles == 0) {
                const rect& b = en.collrect;
                hits_.push_back({b.x, b.y, b.x + b.w, b.y + b.h, slot});
            }
        }
        indexHits();
        fresh_ = true;
    }
    void spoil() { fresh_ = false; }
    bool fresh() const { return fresh_; }

    // The non-bullet enemy nearest the missile's line, as a world point; the ship when there is
    // none.
    Target target(SessionTick& t, const playerMissile& missile) const {
        if (t.g.enemylist.empty()) return {static_cast<int>(t.ship.x), static_cast<int>(t.ship.y)};
        float tx = EntityX(t.ship.entity, 1);
        float ty = EntityY(t.ship.entity, 1);
        float best = 100000;
        const float mx = missile.x;
        const float my = -missile.y;
        for (const Aim& e : aims_) {
            const float rating = std::fabs(projectOnDirection(mx, my, e.x, e.y));
            if (rating < best) {
                best = rating;
                tx = e.x;
                ty = -e.y;
            }
        }
        return {static_cast<int>(tx), static_cast<int>(ty)};
    }

    // The first enemy in list order that the missile hits, or none. The box test (the edges as
    // rectOverlapsRect sums them) only narrows the candidates: an enemy's own checkcollisions is
    // the box test or stricter.
    std::shared_ptr<enemybase> firstHit(EnemyList& list, const rect& box) {
        const float right = box.x + box.w;
        const float bottom = box.y + box.h;
        int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        if (!gridcells::span(box.x, right, x0, x1) || !gridcells::span(box.y, bottom, y0, y1)) {
            for (const Hit& e : hits_)
                if (hits(list, e, box, right, bottom)) return list.slot(e.slot);
            return nullptr;
        }
        candidates_.clear();
        ++query_;
        collect(wide_);
        for (int cy = y0; cy <= y1; ++cy)
            for (int cx = x0; cx <= x1; ++cx) collect(buckets_[gridcells::bucketOf(cx, cy, kBuckets)]);
        std::sort(candidates_.begin(), candidates_.end());
        for (const std::size_t i : candidates_)
            if (hits(list, hits_[i], box, right, bottom)) return list.slot(hits_[i].slot);
        return nullptr;
    }

private:
    struct Aim {
        float x, y;
    };
    struct Hit {
        float x, y, right, bottom;
        std::size_t slot;
    };
    static constexpr std::size_t kBuckets = 1024;

    static bool hits(EnemyList& list, const Hit& e, const rect& box, float right, float bottom) {
        if (e.x > right || e.right < box.x || e.y > bottom || e.bottom < box.y) return false;
        return list.slot(e.slot)->checkcollisions(box) == 1;
    }

    // Enters each box (by its place in hits_) in the buckets of the cells it covers; a box
    // spanning many cells, or with an edge that is not finite, is a candidate of every query.
    void indexHits() {
        buckets_.resize(kBuckets);
        for (std::vector<std::size_t>& b : buckets_) b.clear();
        wide_.clear();
        stamps_.assign(hits_.size(), query_);
        for (std::size_t i = 0; i < hits_.size(); ++i) {
            const Hit& e = hits_[i];
            int x0 = 0, x1 = 0, y0 = 0, y1 = 0;
            if (!gridcells::span(e.x, e.right, x0, x1) || !gridcells::span(e.y, e.bottom, y0, y1)) {
                wide_.push_back(i);
                continue;
            }
            for (int cy = y0; cy <= y1; ++cy)
                for (int cx = x0; cx <= x1; ++cx) buckets_[gridcells::bucketOf(cx, cy, kBuckets)].push_back(i);
        }
    }
    void collect(const std::vector<std::size_t>& from) {
        for (const std::size_t i : from) {
            if (stamps_[i] == query_) continue;
            stamps_[i] = query_;
            candidates_.push_back(i);
        }
    }

    std::vector<Aim> aims_;
    std::vector<Hit> hits_;
    std::vector<std::vector<std::size_t>> buckets_;
    std::vector<std::size_t> wide_;
    std::vector<std::uint32_t> stamps_;  // per box: the query that last collected it
    std::vector<std::size_t> candidates_;
    std::uint32_t query_ = 0;
    bool fresh_ = false;
};

// Missile hits sound once per tick; a kill adds the chorus.
void playMissileBlastOncePerTick(bool chorus) {
    if (missilesoundplayed != 0) return;
    missilesoundplayed = 1;
    playSound(flameex2snd, 1, 0.4f);
    if (chorus) playSound(explosionchorussnd, 1, 0.4f);
}

// The missile's first hit spends it; true when it hit something.
bool missileHits(SessionTick& t, const std::shared_ptr<playerMissile>& missile, MissileField& field) {
    newgame& g = t.g;
    const std::shared_ptr<enemybase> enemy = field.firstHit(g.enemylist, missile->collrect);
    if (enemy == nullptr) return false;
    removeMissile(g, missile);
    if (enemy->damage(kMissileDamage, g.shraplist, g.enemylist, g.glshriplist) == 1) {
        enemy->makeExplosions(g.explosionlist, g.shraplist, g.glshriplist);
        fireRevengeVolley(g, *enemy);
        enemy->Free();
        g.enemylist.remove(enemy);
        awardKill(g, *enemy, KillPath::Missile);
        playMissileBlastOncePerTick(true);
    } else if (enemy->isbullet != 1) {
        playMissileBlastOncePerTick(false);
        g.explosionlist.addLast(explosion::Create(enemy->x, enemy->y, 255, 255, 255, 16, 8, 0, 0, 0));
        auto flame = flameexplosion::Create(enemy->x, -enemy->y, 0, 255, 255, 0, 0.5f, 8, 0, 0);
        flame->domain = 0;
        flame->doring = 1;
        g.glshriplist.addLast(flame);
    }
    return true;
}

// --- shots against one enemy ---

void removeShot(newgame& g, const std::shared_ptr<bullet>& shot) {
    shot->Free();
    g.bulletlist.remove(shot);
}

bool shotsClearBullets(const newgame& g) { return g.lasers == 1 || g.chainshots == 1; }

// Laser and chain shots clear the plain enemy bullets they touch; nothing is booked.
bool clearsBullet(const newgame& g, const enemybase& en, const bullet& shot) {
    return shotsClearBullets(g) && en.isbullet == 1 && en.bulletinv == 0 && en.iscrveg == 0 &&
           en.isinv == 0 && en.ispulser == 0 && rectOverlapsRect(en.collrect, shot.collrect) == 1;
}

// A plain enemy bullet neither dodges shots (the base dodgebullets) nor is hit by them (its
// checkcollisions is 0): only a clearing shot does anything to it. The bullet fields of a
// stage like 11c hold thousands of them, so the shot walk skips them when no shot clears.
bool onlyClearedByShots(const enemybase& en) { return typeid(en) == typeid(enemybullet); }

void leaveComboAreaIfChained(newgame& g, const enemybase& en) {
    if (g.chainshots == 1) g.comboarealist.addLast(comboarea::Create(en.x, en.y));
}

// In an expert run a survived hit answers with three ball bullets aimed at the ship.
void fireHitReply(SessionTick& t, enemybase& en) {
    newgame& g = t.g;
    if (g.expertmode != 1 || g.practicemode != 0) return;
    const float ex = en.getentityx();
    const float ey = -en.getentityy();
    const float a = angleBetween(ex, ey, t.ship.x, -t.ship.y);
    for (const float offset : {-100.0f, -90.0f, -80.0f}) {
        auto b = enemybullet::Create(ex, ey, "ball", 4.0f, a + offset, 20);
        b->life = 200;
        g.enemylist.addLast(b);
    }
}

void survivedShot(SessionTick& t, enemybase& en, const std::shared_ptr<bullet>& shot) {
    newgame& g = t.g;
    if (en.canNudge == 1) en.nudge();
    playSound(chinksnd, 1, 1.0f);
    if (en.isbigheart == 1) removeShot(g, shot);
    fireHitReply(t, en);
    if (g.lasers == 0 || en.isinv == 1) removeShot(g, shot);
    g.combo += en.chinkDamage;
    g.combotime = 40;
}

// --- combo areas ---

// The area is spent by the enemy it destroys; true then.
bool comboAreaHits(newgame& g, const std::shared_ptr<comboarea>& area) {
    for (std::shared_ptr<enemybase> enemy : g.enemylist) {
        enemybase& en = *enemy;
        if (en.isinv != 0 || en.bulletinv != 0 || en.iscrveg != 0 || area->checkcollisions(en.collrect) != 1)
            continue;
        const int destroyed = en.damage(kComboAreaDamage, g.shraplist, g.enemylist, g.glshriplist);
        if (destroyed != 1 && en.ispulser != 1) {
            if (en.canNudge == 1) en.nudge();
            continue;
        }
        g.explosionlist.addLast(explosion::Create(en.x, en.y, 1, 1, 0, 0, 10, 0, 0, 0));
        fireRevengeVolley(g, en);
        en.Free();
        // A chain reaction: the destroyed enemy leaves an area of its own.
        if (g.chainshots == 1 || en.nomissiles == 1) g.comboarealist.addLast(comboarea::Create(en.x, en.y));
        g.enemylist.remove(enemy);
        g.comboarealist.remove(area);
        playSound(zap2snd, 1, 1.0f);
        awardKill(g, en, KillPath::ComboArea);
        return true;
    }
    return false;
}

}  // namespace

void announceShotModes(SessionTick& t) {
    announceMode(t, t.g.tripleshots, kTripleCombo, "TRIPLE SHOTS!", threewaysnd);
    announceMode(t, t.g.missileshots, kMissileCombo, "HOMING MISSILES !", missilessnd);
}

void fireShots(SessionTick& t) {
    newgame& g = t.g;
    g.playerbullettimer += 1;
    if (g.powerradiusactive == 0 && t.stage.practiceallowshots == 1 && t.ship.canmove == 1 && g.playerdying == 0) {
        decideMouseFire(t);
        if (g.playerbullettimer % kVolleyPeriod == 0 && t.ship.shooting == 1) fireVolley(t);
    }
    fireTimedMissile(t);
}

void walkMissiles(SessionTick& t) {
    newgame& g = t.g;
    // Game logic runs on one thread; the field only keeps its arrays' storage between ticks.
    static MissileField field;
    field.spoil();
    for (std::shared_ptr<playerMissile> missile : g.missilelist) {
        if (missile->entity == nullptr) missile->createent();
        if (t.stage.checkshootables(*missile) == 1) {
            sparksBehind(g, missile->getentityx(), missile->getentityy(), missile->Direction, 255, 255, 0, 1, 0);
            creditStageTarget(g, t.stage);
            removeMissile(g, missile);
            field.spoil();
            continue;
        }
        if (!field.fresh()) field.take(g.enemylist);
        const Target target = field.target(t, *missile);
        if (missile->Update(target.x, target.y, g.glshriplist) == 1) {
            removeMissile(g, missile);
            continue;
        }
        if (missileHits(t, missile, field)) field.spoil();
    }
}

void hitByShots(SessionTick& t, const std::shared_ptr<enemybase>& enemy) {
    newgame& g = t.g;
    enemybase& en = *enemy;
    if (onlyClearedByShots(en) && !shotsClearBullets(g)) return;
    // By reference: nothing in this walk adds a shot, so the list's storage stays put.
    for (const std::shared_ptr<bullet>& shot : g.bulletlist) {
        en.dodgebullets(shot->collrect, t.ship, g.powerradiusactive);
        if (clearsBullet(g, en, *shot)) {
            en.makeExplosions(g.explosionlist, g.shraplist, g.glshriplist);
            en.Free();
            leaveComboAreaIfChained(g, en);
            g.enemylist.remove(enemy);
            return;
        }
        if (en.checkcollisions(shot->collrect) != 1 || en.iscrveg != 0) continue;
        const float damage = g.lasers == 1 ? kLaserShotDamage : kShotDamage;
        if (en.damage(damage, g.shraplist, g.enemylist, g.glshriplist) == 1 && en.ispulser == 0) {
            en.makeExplosions(g.explosionlist, g.shraplist, g.glshriplist);
            leaveComboAreaIfChained(g, en);
            fireRevengeVolley(g, en);
            en.Free();
            g.enemylist.remove(enemy);
            playSound(zap2snd, 1, 1.0f);
            if (g.lasers != 1) removeShot(g, shot);  // a laser shot pierces
            awardKill(g, en, KillPath::Shot);
            return;  // a destroyed enemy takes no further shot
        }
        survivedShot(t, en, shot);
    }
}

void updateComboAreas(SessionTick& t) {
    newgame& g = t.g;
    for (std::shared_ptr<comboarea> area : g.comboarealist) {
        if (area->update() == 1) {
            g.comboarealist.remove(area);
            continue;
        }
        comboAreaHits(g, area);
    }
}

void updateShots(SessionTick& t) {
    newgame& g = t.g;
    for (std::shared_ptr<bullet> shot : g.bulletlist) {
        if (shot->entity == nullptr) shot->createent();
        if (shot->Do(g.bulletlist) == 1) {
            if (t.stage.shotsEndOnStageMeshes == 1 && t.stage.checkshootables(*shot) == 1) {
                sparksBehind(g, shot->getentityx(), shot->getentityy(), shot->Angle, 255, 255, 0, 1, 0);
                creditStageTarget(g, t.stage);
            } else {
                sparksBehind(g, shot->getentityx(), shot->getentityy(), shot->Angle, 200, 0, 255, 2, 0.2f);
            }
            removeShot(g, shot);
            continue;
        }
        if (t.stage.checkshootables(*shot) == 1) {
            sparksBehind(g, shot->getentityx(), shot->getentityy(), shot->Angle, 255, 255, 0, 1, 0);
            creditStageTarget(g, t.stage);
            removeShot(g, shot);
        }
    }
}

void killByTrap(SessionTick& t, const std::shared_ptr<enemybase>& enemy) {
    newgame& g = t.g;
    enemybase& en = *enemy;
    if (en.iswatercarrier != 1) g.glshriplist.addLast(bigexplosion::Create(en.x, en.y, 0, 0, 0, 0, 0, 0, 0, 0));
    en.makeExplosions(g.explosionlist, g.shraplist, g.glshriplist);
    const ScreenPoint at = screenPointOf(g, t.stage, en.x, en.y);
    g.textlist.addLast(cText::Create(at.x, at.y, 1, 1, "+ 0"));
    fireRevengeVolley(g, en);
    playSound(zap2snd, 1, 1.0f);
    en.spawnedbonus = 1;
    en.Free();
    g.enemylist.remove(enemy);
}
