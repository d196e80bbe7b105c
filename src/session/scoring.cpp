// The run's scoring between the kills: the in-run achievements, the extra lives, the danger
// bonus, the multiplier step and the combo timer. The kills themselves are booked by awardKill.
#include <cmath>
#include <string>

#include "app/achievement_logo.h"
#include "app/fonts.h"
#include "app/images.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/startup_state.h"
#include "engine3d/commands.h"
#include "session/effects/ctext.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/session_tick.h"
#include "session/ship_text.h"
#include "stages/borderbase.h"

namespace {

constexpr std::int64_t kLifeStep = 10000000;

// The first time its condition holds, an achievement is earned for good and for this run and
// announced; 1 ("Multiplier Madness!") and 7 ("combo king") are saved at once.
void scoringGrantAchievement(int number, bool condition) {
    if (!condition || achievementFlags[number] != 0) return;
    achievementFlags[number] = 1;
    runAchievementFlags[number] = 1;
    achievementLogoList.addLast(AchievementLogo::Create(number));
    if (number == 1 || number == 7) saveSettings();
}

// "Escape!": out past 630 units from the arena centre while the exits show, on a stage with a
// hidden exit (not levels 5 and 15, not stage 4a).
bool escaped(const SessionTick& t) {
    const newgame& g = t.g;
    if (g.showWarpPoints != 1 || t.stage.exitent == nullptr) return false;
    if (g.level == 5 || g.level == 15 || (g.level == 4 && g.sublevel == 0)) return false;
    const float dx = EntityX(t.ship.entity, 1) - 800;
    const float dy = -EntityY(t.ship.entity, 1) - 600;
    return std::sqrt(dx * dx + dy * dy) >= 630;
}

void giveBonusLife(newgame& g) {
    auto text = cText::Create(400, 500, 1, 0.45f, "- Bonus! -", fontLarge, img1up);
    text->moving = 0;
    g.textlist.addLast(text);
    playSound(oneupsnd, 1, 1.0f);
    g.lives += 1;
}

// Holding fire with enemies about pays every 120 ticks from dangerTime 360 on.
void runDangerBonus(SessionTick& t) {
    newgame& g = t.g;
    if (t.stage.bordershidden == 0 && g.exittimer == 0 && g.canspawn > 0) g.dangerTime += 1;
    if (g.enemylist.empty() || g.dangerTime <= 250 || g.dangerTime % 120 != 0 || g.canspawn <= 0) return;
    const std::int64_t points = static_cast<std::int64_t>(g.multiplier) * 1000;
    addShipText(t, 30, "Danger Bonus!");
    addShipText(t, 20, "+" + std::to_string(points));
    g.score += points;
    g.dangercount += 1;
    playSound(dangerbonussnd, 1, 1.0f);
    playSound(yes3snd, 1, 1.0f);
}

// At most one life a tick, so a score far past the next threshold pays one per tick.
void checkScoreLife(newgame& g) {
    if (g.score < g.lifecount) return;
    g.lifecount += kLifeStep;
    giveBonusLife(g);
}

void stepMultiplier(SessionTick& t) {
    newgame& g = t.g;
    if (g.multipliercounter < g.nextmulti) return;
    g.multiplier += 1;
    g.nextmulti *= 2;
    g.multipliercounter = 0;
    playSound(rescnoise2snd, 1, 1.0f);
    playSound(multipliersnd, 1, 1.0f);
    addShipText(t, 20, "MULTIPLIER +1");
}

// Frozen during the exit phase; 40 ticks after the last raise it drains a point a tick.
void runComboTimer(newgame& g) {
    if (g.exittimer != 0) return;
    g.combotime -= 1;
    if (g.combotime <= 0) g.combo -= 1;
    if (g.combo < 0) g.combo = 0;
}

}  // namespace

void checkRunAchievements(SessionTick& t) {
    const newgame& g = t.g;
    scoringGrantAchievement(1, g.multiplier >= 9);
    scoringGrantAchievement(7, g.combo >= 10000);
    scoringGrantAchievement(3, g.practicemode == 1 && g.level == 15 && g.sublevel == 2 && g.secs > 100 &&
                            g.totalBullets == 0);
    scoringGrantAchievement(9, g.practicemode == 0 && g.score >= 250000000);
    scoringGrantAchievement(11, escaped(t));
}

void checkSecondStageLife(SessionTick& t) {
    newgame& g = t.g;
    if (g.gametimer != 60 || g.levelsCompleted != 1 || g.give1up != 1) return;
    g.give1up = 0;
    giveBonusLife(g);
}

void runScoring(SessionTick& t) {
    runDangerBonus(t);
    checkScoreLife(t.g);
    stepMultiplier(t);
    runComboTimer(t.g);
}
