// The kill booking. Each path is one row of kKillRows; awardKill walks the same steps for every
// path and lets the row say which apply and with what values.
#include "session/kill_award.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "enemies/enemybase.h"
#include "enemies/enemybullet.h"
#include "session/drops.h"
#include "session/effects/ctext.h"
#include "session/newgame.h"
#include "session/screen_point.h"
#include "stages/borderbase.h"
#include "stages/stage_params.h"

namespace {

// What a kill adds to the combo.
enum class ComboGain {
    None,
    One,
    OneOrEnergyWithLasers,  // originalenergy while the session's lasers are on
    Energy,                 // originalenergy
    EnergyOr502ForPulsers,
    TwiceEnergy,
    EnergyPlusTwo,
};
enum class PodRule { None, Shot, AfterCount };
enum class HeartRule { None, WhenUnlocked, Always };
// Which enemies a row books: any, non-bullets only, enemy bullets only.
enum class Who { Any, Enemy, Bullet };

// Sentinel for KillRow::combotime: bookKill then leaves g.combotime as it was, as the Bomb row for
// enemy bullets does.
constexpr int kKeepCombotime = -1;
// Compared with textLife; any other value multiplies the new text's life, so 0.8 cuts it by a
// fifth.
constexpr float kNoText = 0;

// One booking rule per path and kind of victim; bookKill reads every field, so a new path needs
// rows here and a KillPath value rather than a branch in bookKill.
struct KillRow {
    KillPath path;
    Who who;
    ComboGain gain;
    int combotime;  // kKeepCombotime leaves it
    bool flower;    // the one-off flower bonus
    bool scorecount;
    bool triplecount;
    float textLife;  // the score text's life factor; kNoText: no text
    bool vegetable;
    PodRule pod;
    HeartRule heart;
    bool powerradius;  // +1, at most 100
};

// rowFor takes the first row whose path matches and whose who fits, so each path has either one
// Any row or an Enemy row and a Bullet row; for example a Bomb on an enemy bullet keeps combotime
// and adds no scorecount.
constexpr KillRow kKillRows[] = {
    {KillPath::Shot, Who::Any, ComboGain::OneOrEnergyWithLasers, 40, false, true, true, 0.8f, true, PodRule::Shot,
     HeartRule::WhenUnlocked, true},
    {KillPath::Missile, Who::Any, ComboGain::Energy, 40, true, false, false, 1.0f, true, PodRule::AfterCount,
     HeartRule::None, false},
    {KillPath::Bomb, Who::Enemy, ComboGain::Energy, 40, true, true, true, 0.8f, true, PodRule::AfterCount,
     HeartRule::WhenUnlocked, false},
    {KillPath::Bomb, Who::Bullet, ComboGain::Energy, kKeepCombotime, true, false, true, 0.8f, true,
     PodRule::AfterCount, HeartRule::None, false},
    {KillPath::ComboArea, Who::Enemy, ComboGain::EnergyOr502ForPulsers, 40, true, true, true, 0.8f, true,
     PodRule::AfterCount, HeartRule::WhenUnlocked, false},
    {KillPath::ComboArea, Who::Bullet, ComboGain::One, 10, false, true, true, kNoText, true, PodRule::AfterCount,
     HeartRule::None, false},
    {KillPath::CloseRange, Who::Enemy, ComboGain::TwiceEnergy, 40, false, true, false, kNoText, true, PodRule::None,
     HeartRule::WhenUnlocked, false},
    {KillPath::CloseRange, Who::Bullet, ComboGain::EnergyPlusTwo, 40, false, false, true, kNoText, false,
     PodRule::None, HeartRule::Always, false},
    {KillPath::Puck, Who::Any, ComboGain::None, 40, false, true, true, 1.0f, false, PodRule::None, HeartRule::None,
     false},
};

const KillRow& rowFor(KillPath path, bool isBullet) {
    for (const KillRow& row : kKillRows) {
        if (row.path != path) continue;
        // Enemy rows match only non-bullets and Bullet rows only bullets, by comparing (who ==
        // Bullet) with isBullet.
        if (row.who == Who::Any || (row.who == Who::Bullet) == isBullet) return row;
    }
    // Returned only if a path had no row; the table gives each KillPath one.
    return kKillRows[0];  // every path has a row; not reached
}

int comboGain(const KillRow& row, const newgame& g, const enemybase& enemy) {
    switch (row.gain) {
        case ComboGain::None: return 0;
        case ComboGain::One: return 1;
        // With lasers on, a shot kill of an enemy whose originalenergy is 5 adds 5 to combo;
        // otherwise it adds 1.
        case ComboGain::OneOrEnergyWithLasers: return g.lasers == 1 ? enemy.originalenergy : 1;
        case ComboGain::Energy: return enemy.originalenergy;
        case ComboGain::EnergyOr502ForPulsers: return enemy.ispulser == 1 ? 502 : enemy.originalenergy;
        case ComboGain::TwiceEnergy: return 2 * enemy.originalenergy;
        case ComboGain::EnergyPlusTwo: return enemy.originalenergy + 2;
    }
    return 0;
}

// A stage without a positive bonusrate drops no counted pods (the count would divide by 0).
bool countDropsPod(const borderbase& stage, int count, const enemybase& enemy) {
    // With bonusrate 10, counts 10, 20 and 30 drop a pod; an enemy already booked (spawnedbonus is
    // set at the end of bookKill) drops none.
    return stage.bonusrate > 0 && count % stage.bonusrate == 0 && enemy.spawnedbonus == 0;
}

bool dropsPod(const KillRow& row, newgame& g, const borderbase& stage, const enemybase& enemy, int countBefore) {
    if (row.pod == PodRule::None || stage.practiceallowbonus != 1) return false;
    // Counted paths test the count after this kill, so with bonusrate 10 the 10th and 20th kills
    // drop; the shot path tests countBefore, so its 1st, 11th and 21st kills do.
    if (row.pod == PodRule::AfterCount) return countDropsPod(stage, g.enemiesshot, enemy);
    // The first shot kill after every start and respawn drops one whatever the count.
    if (g.givebonus == 1) {
        // Cleared here so that only one kill uses it; setupwave sets it back to 1.
        g.givebonus = 0;
        return true;
    }
    return countDropsPod(stage, countBefore, enemy);
}

bool dropsHeart(const KillRow& row) {
    if (row.heart == HeartRule::Always) return true;
    // A WhenUnlocked row drops a heart only while exitsunlocked is 2.
    return row.heart == HeartRule::WhenUnlocked && exitsunlocked == 2;
}

void addScoreText(newgame& g, const borderbase& stage, const enemybase& enemy, std::int64_t points, float life) {
    const ScreenPoint at = screenPointOf(g, stage, enemy.x, enemy.y);
    auto text = cText::Create(at.x, at.y, 1, 1, "+ " + std::to_string(points));
    text->life *= life;
    g.textlist.addLast(text);
}

}  // namespace

KillDrops bookKill(newgame& g, enemybase& enemy, KillPath path) {
    const bool isBullet = enemy.isbullet == 1;
    const KillRow& row = rowFor(path, isBullet);
    borderbase& stage = *g.currentStage();
    // Read before the increments below; only the shot path's pod rule uses it.
    const int countBefore = g.enemiesshot;

    g.multipliercounter += 1;
    g.multicount -= 1;
    g.enemiesshot += 1;

    g.combo += comboGain(row, g, enemy);
    if (row.combotime != kKeepCombotime) g.combotime = row.combotime;

    // The 600 is added at most once per enemy, because any flower row marks donecombopoints, even
    // on an enemy that is not a flower.
    if (row.flower && enemy.isflower == 1 && enemy.donecombopoints == 0) g.combo += 600;
    if (row.flower) enemy.donecombopoints = 1;

    if (row.scorecount) g.scorecount += 1;
    if (row.triplecount) g.triplecount += enemy.tripleval();

    // Widened before the multiply so the product is computed in 64 bits; value 5000 at multiplier
    // 8 adds 40000.
    const std::int64_t points = static_cast<std::int64_t>(enemy.value) * g.multiplier;
    g.score += points;
    // Bullets never get a score text, whatever the row says.
    if (row.textLife != kNoText && !isBullet) addScoreText(g, stage, enemy, points, row.textLife);

    KillDrops drops;
    drops.vegetable = row.vegetable && enemy.addveg == 1;
    drops.pod = dropsPod(row, g, stage, enemy, countBefore);
    drops.heart = dropsHeart(row);
    // Set on every booking, so a second booking of the same enemy fails countDropsPod.
    enemy.spawnedbonus = 1;

    // Grows by 1 per shot kill and is capped at 100, so 99.5 becomes 100.
    if (row.powerradius) g.powerradius = std::min(g.powerradius + 1, 100.0f);
    return drops;
}

void awardKill(newgame& g, enemybase& enemy, KillPath path) {
    // The booking runs first, so the drop decisions see the counters after this kill.
    const KillDrops drops = bookKill(g, enemy, path);
    if (drops.vegetable) dropVegetable(g, enemy.x, enemy.y);
    if (drops.pod) dropPod(g, enemy.x, enemy.y);
    if (drops.heart) dropHeart(g, enemy.x, enemy.y);
}

namespace {

// The bullets of each of the eight directions; variant b adds the second, variant c the third.
struct VolleyShot {
    const char* look;
    float speed;
    int fromSublevel;
};
// Per direction, sublevel 0 fires the first entry, sublevel 1 the first two and sublevel 2 all
// three, giving 8, 16 or 24 bullets.
constexpr VolleyShot kVolleyShots[] = {
    {"", 4.0f, 0},
    {"", 3.5f, 1},
    {"ring", 3.0f, 2},
};

}  // namespace

void fireRevengeVolley(newgame& g, enemybase& enemy) {
    if (g.practicemode != 0 || g.expertmode != 1) return;
    const float x = enemy.getentityx();
    // The world y is negated, the same sign flip as between camy and the camera's world y.
    const float y = -enemy.getentityy();
    for (int i = 0; i < 8; ++i) {
        // Eight directions 45 degrees apart, turned by gametimer: at gametimer 10 they are 10, 55,
        // 100 and so on up to 325.
        const float angle = static_cast<float>(g.gametimer + 45 * i);
        for (const VolleyShot& shot : kVolleyShots) {
            if (g.sublevel < shot.fromSublevel) continue;
            auto b = enemybullet::Create(x, y, shot.look, shot.speed, angle, 20);
            // Set after Create, replacing whatever life Create gave the bullet.
            b->life = 200;
            g.enemylist.addLast(b);
        }
    }
}
