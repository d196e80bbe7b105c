#include "session/exit_timeline.h"

#include <cstdint>
#include <string>

#include "app/challenge_logo.h"
#include "app/fonts.h"
#include "app/level_profiles.h"
#include "app/settings.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/startup_state.h"
#include "platform/audio.h"
#include "scores/score_numbers.h"
#include "session/effects/ctext.h"
#include "session/effects/flamering.h"
#include "session/newgame.h"
#include "session/props/msdbonus.h"
#include "session/props/pig.h"
#include "session/props/vegetable.h"
#include "session/run_achievements.h"
#include "session/session_music.h"
#include "session/session_tick.h"
#include "session/stage_record.h"
#include "stages/borderbase.h"
#include "stages/stage_params.h"

namespace {

// The exit factor of the wave-end bonuses.
int exitFactor() { return exitsunlocked == 0 ? 1 : exitsunlocked; }

bool isRun(const newgame& g) { return g.practicemode == 0; }

// A verdict line in the middle of the screen, climbing as it fades. Like every text it keeps
// its place in the arena; the size 2.5 ones are the exception cText makes and stay on screen.
std::shared_ptr<cText> announce(newgame& g, float y, float size, const std::string& message) {
    auto text = cText::Create(400, y, 1, size, message, fontLarge);
    g.textlist.addLast(text);
    return text;
}

void setMedalFlag(int number) {
    if (number >= 0 && number < static_cast<int>(medalFlags.size())) medalFlags[number] = 1;
}

// 20: the verdict; the stage clock stops and the record keeps its best time.
void showVerdict(newgame& g, borderbase& stage) {
    announce(g, 300, 2.5f, stage.wavefailed != 0 ? "Wave Failed" : "Wave Complete");
    g.stopsecs = 1;
    if (levelprofiledata* record = stageRecord(g.level, g.sublevel))
        if (record->secs == 0 || g.secs < record->secs) record->secs = g.secs;
}

// 100: the kill bonus; in a run the combo medal.
void payKillBonus(newgame& g, borderbase& stage) {
    const std::int64_t factor = static_cast<std::int64_t>(g.multiplier) * 100 * exitFactor();
    announce(g, 300, 2.5f, "Kills: " + std::to_string(g.enemiesshot) + "x" + std::to_string(factor));
    g.score += g.enemiesshot * factor;
    playSound(shotbonussnd, 1, 1.0f);
    if (!isRun(g)) return;
    levelprofiledata* record = stageRecord(g.level, g.sublevel);
    if (record == nullptr) return;
    if (record->medal == 0 && g.combo >= stage.medaltarget) {
        record->medal = 1;
        setMedalFlag(medalNumberFor(g.level - 1, g.sublevel, g.expertmode));
        g.showmedalicon = 1;
    }
    if (allStageRecords(&levelprofiledata::medal)) grantAchievement(10);
}

// 180: the heart bonus; the factor shown is the factor paid (multiplier x 100 x k, as the kills).
void payHeartBonus(newgame& g) {
    const std::int64_t factor = static_cast<std::int64_t>(g.multiplier) * 100 * exitFactor();
    announce(g, 250, 2.5f, "Heart Bonus: ");
    announce(g, 350, 2.5f, std::to_string(g.heartscollected) + "x" + std::to_string(factor));
    g.score += g.heartscollected * factor;
    playSound(pinwheelcash1snd, 1, 1.0f);
}

// 260: a stage without a lost life pays the perfect bonus.
void judgePerfect(newgame& g) {
    if (g.liveslost != 0) {
        announce(g, 300, 2.5f, "NICE ONE!");
        return;
    }
    const std::int64_t points = static_cast<std::int64_t>(g.multiplier) * 10000 * exitFactor();
    announce(g, 300, 2.5f, "PERFECT! +" + std::to_string(points));
    g.score += points;
    playSound(perfectsnd, 1, 1.0f);
    if (g.level == 15 && g.sublevel == 2) grantAchievement(4);
    levelprofiledata* record = stageRecord(g.level, g.sublevel);
    if (record == nullptr) return;
    record->perfect = 1;
    if (isRun(g) && g.expertmode == 1 && record->expertmedal == 0) {
        record->expertmedal = 1;
        setMedalFlag(medalNumberFor(g.level - 1, g.sublevel, 1));
        g.showmedalicon = 1;
    }
}

// 301..349: flame rings grow out of the stage's ring point.
void addExitFlameRing(newgame& g, borderbase& stage) {
    if (g.gametimer % 5 == 0) {
        g.flameringlist.addLast(flamering::Create(static_cast<float>(stage.explRingX),
                                                  static_cast<float>(stage.explRingY), static_cast<float>(g.lastrad)));
        playSound(explosionchorussnd, 1, 1.0f);
    }
    g.lastrad += 12;
}

// 310: the exits appear and the ship may move again.
void showExits(newgame& g) {
    g.showWarpPoints = 1;
    g.beginwarp = 0;
    if (!isRun(g)) return;
    if (g.level == 1 && g.sublevel == 0 && g.totalBullets == 0) grantAchievement(0);
    if (g.totallevelscompleted == 14 && g.achievement2sublevelok == 1) grantAchievement(2);
    if (g.totallevelscompleted == 14 && g.achievement8sublevelok == 1 && g.totalliveslost == 0) grantAchievement(8);
}

// 320: the music drops, the field's props go.
void quietenForExits(newgame& g) {
    if (music > 0) platform::audioChannelSlideVolume(gameTrack(g.currenttrack), music * 0.4f, 1000);
    playSound(bleepssnd, 1, 1.0f);
    // The props' models go with them, or they would stay in the exit scene (and never be freed).
    for (const auto& v : g.vegetablelist) v->Free();
    g.vegetablelist.clear();
    for (const auto& f : g.msdbonuslist) f->Free();
    g.msdbonuslist.clear();
    for (const auto& p : g.piglist) p->Free();
    g.piglist.clear();
}

std::int64_t scoreOfStage(const newgame& g) { return g.score - g.startscore; }

// 360, challenge: the record's first result, the verdict on the challenge, achievement 6.
void judgeChallenge(newgame& g, borderbase& stage, levelprofiledata& record) {
    if (record.challenge == 0)
        record.challenge = stage.getchallenge(g.liveslost, scoreOfStage(g), g.combo, g.secs, g.tick);
    const bool met = stage.getchallenge(g.liveslost, scoreOfStage(g), g.combo, g.secs, g.tick) == 1;
    g.challengeverdict = met ? 1 : 2;
    auto text = announce(g, 300, 2, met ? "Challenge Complete!" : "Challenge Failed!");
    text->life *= 2;
    playSound(met ? chalcompletesnd : chalfailedsnd, 1, 1.0f);
    if (allStageRecords(&levelprofiledata::challenge)) grantAchievement(6);
}

// 360, run: the record keeps its bests and its exits; three exits earned announce the stage's
// challenge once.
void keepRunBests(newgame& g, levelprofiledata& record) {
    const std::int64_t stageScore = scoreOfStage(g);
    std::int64_t& bestScore = g.expertmode == 1 ? record.expertscore : record.score;
    int& bestCombo = g.expertmode == 1 ? record.expertcombo : record.combo;
    if (stageScore > bestScore) bestScore = stageScore;
    if (g.combo > bestCombo) bestCombo = g.combo;
    if (g.newchallengeaddedthislevel == 0 && record.exits < 3 && exitsunlocked + 1 == 3) {
        g.newchallengeaddedthislevel = 1;
        g.challengeLogoList.addLast(challengeLogo::Create(g.level, g.sublevel));
        g.newchallengecounter += 1;
    }
    if (exitsunlocked + 1 > record.exits) record.exits = exitsunlocked + 1;
}

// 360: the rank of the stage, 7 less one for each par missed; a run reaches 7 only through a
// completed challenge.
void judgeRank(newgame& g, borderbase& stage, levelprofiledata* record) {
    int points = 7;
    if (scoreOfStage(g) < stage.parScore) points -= 1;
    if (g.combo < stage.parCombo) points -= 1;
    if (g.secs > stage.parSecs) points -= 1;
    if (g.liveslost > 1) points -= 1;
    if (g.liveslost > 0) points -= 1;
    if (exitsunlocked < 2) points -= 1;
    g.rankingpoints = points;
    if (record == nullptr) return;
    if (!isRun(g)) {
        if (stage.getchallenge(g.liveslost, scoreOfStage(g), g.combo, g.secs, g.tick) == 0) g.rankingpoints -= 1;
    } else {
        g.rankingpoints -= 1;
    }
    g.thisrank = g.rankingpoints;
    record->setrank(g.rankingpoints);
    record->calcrank();
    if (record->challenge == 1 && record->rank >= 6) record->setrank(7);
}

void closeStage(newgame& g, borderbase& stage) {
    levelprofiledata* record = stageRecord(g.level, g.sublevel);
    if (isRun(g)) {
        announce(g, 300, 2, "Select Level");
        playSound(levelselectsnd, 1, 1.0f);
    }
    if (!isRun(g) && record != nullptr) judgeChallenge(g, stage, *record);
    if (isRun(g) && record != nullptr) keepRunBests(g, *record);
    judgeRank(g, stage, record);
    g.candrawexittext = 1;
}

}  // namespace

void runExitTimeline(SessionTick& t) {
    newgame& g = t.g;
    borderbase& stage = t.stage;
    const int at = g.exittimer;
    if (at == 10) {
        playSound(endnoisesnd, 1, 1.0f);
        playSound(completesnd, 1, 1.0f);
    }
    if (at == 20) showVerdict(g, stage);
    if (at == 100) payKillBonus(g, stage);
    if (at == 180) payHeartBonus(g);
    if (at == 260) judgePerfect(g);
    if (at >= 301 && at <= 349) addExitFlameRing(g, stage);
    if (at == 310) showExits(g);
    if (at == 320) quietenForExits(g);
    if (at == 360) closeStage(g, stage);
}
