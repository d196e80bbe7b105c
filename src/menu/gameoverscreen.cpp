/*
 * Drives the campaign game-over screen as a modal loop of its own. Update owes the run's results,
 * then repeats frame until finished is set. Each drawFrame moves the rocks and floor tiles of a
 * scene at x -1000 and renders it, then draws either the "Game Over" flash (phase 0) or the
 * statistics (phase 1), whose ten lines fade in from the kFades table. Confirmations first reveal
 * all lines, then may send score, achievements and medals through submit, whose waitFrame keeps
 * the scene drawing while requests are out. A last confirmation queues whatever is still owed and
 * starts the closing fade that sets finished.
 */
#include "menu/gameoverscreen.h"

#include <span>
#include <string>
#include <vector>

#include "app/achievement_logo.h"
#include "app/degree_trig.h"
#include "app/display_toggle.h"
#include "app/draw_helpers.h"
#include "app/entity_refs.h"
#include "app/fonts.h"
#include "app/game_textures.h"
#include "app/images.h"
#include "app/kept_writes_notice.h"
#include "app/run_results_owed.h"
#include "app/settings.h"
#include "app/shutdown.h"
#include "app/sound_helpers.h"
#include "app/sounds.h"
#include "app/startup_state.h"
#include "app/template_meshes.h"
#include "engine3d/commands.h"
#include "menu/screen_loop.h"
#include "menu/star_tile.h"
#include "panels/panel_kit.h"
#include "platform/draw2d_font.h"
#include "platform/draw2d_primitives.h"
#include "platform/draw2d_state.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/keycodes.h"
#include "platform/log.h"
#include "platform/mouse.h"
#include "platform/random.h"
#include "platform/window.h"
#include "scores/score_numbers.h"
#include "scores/score_service.h"
#include "scores/service_wait.h"
#include "session/newgame.h"
#include "session/session_globals.h"

namespace {

// The camera and light sit at z -100 on this x; the sky sphere, rocks and floor are placed around
// the same x.
constexpr float kGameoverscreenSceneX = -1000;
constexpr DriftLayout kGameoverscreenFloor = {.floorY = -27, .ceilingY = 27, .alphaMax = 0.4f};
// Rocks travel toward the camera and fade in while z is below 500; once past -115, behind the
// camera at -100, they restart at 500 with alpha 0.
constexpr float kRockFar = 500, kRockGone = -115;
// Frames of phase 0 before the flash starts fading, and the frame a confirmation skips to.
constexpr int kFlashHold = 100;
// A gamepad confirmation needs more than this many frames since the last accepted one.
constexpr int kGameoverscreenJoyGate = 10;

// A statistic line's fade-in: its alpha grows by 0.1 per frame once phase1timer is above the
// threshold, and its cue plays when phase1timer equals threshold + 1.
struct LineFade {
    // Member pointer to the GameOverScreen alpha this line fades.
    float GameOverScreen::*alpha;
    int threshold;
    const TBassChannel* cue;
};
// Thresholds step by 30 frames up to earthalpha at 230, then by 40. Example: scorealpha's cue
// plays at phase1timer 51, the first frame its alpha rises to 0.1, and the alpha reaches about 1
// by frame 60.
const LineFade kFades[] = {
    {&GameOverScreen::titlealpha, 20, &yes3snd},      {&GameOverScreen::scorealpha, 50, &oooosnd},
    {&GameOverScreen::timealpha, 80, &ohhhsnd},       {&GameOverScreen::levelsalpha, 110, &ahhhsnd},
    {&GameOverScreen::heartsalpha, 140, &yes3snd},    {&GameOverScreen::enemiesalpha, 170, &oooosnd},
    {&GameOverScreen::bulletsalpha, 200, &ohhhsnd},   {&GameOverScreen::earthalpha, 230, &ahhhsnd},
    {&GameOverScreen::finishalpha, 270, &iloveyousnd}, {&GameOverScreen::challengealpha, 310, &ahhhsnd},
};

// 7 gives "07", and 12 gives "12".
std::string gameoverscreenTwoDigits(int value) { return (value < 10 ? "0" : "") + std::to_string(value); }

// A label from (100, y) and its value ending at x 700, in the current font.
void drawStatLine(std::string_view label, const std::string& value, float y, float scale, float alpha) {
    // Positions are design units, multiplied by screenScaleX and screenScaleY.
    setScreenScale(scale, scale);
    platform::setAlpha(alpha);
    platform::drawText(label, 100 * screenScaleX, y * screenScaleY);
    drawTextRight(value, 700 * screenScaleX, y * screenScaleY);
}

// The screen's centred lines, under a short name in a namespace of the file's own: the library
// compiles in unity batches. The phases name it with a using-declaration.
namespace gameoverscreen_lines {

// text centred on design (x, y) at design scale `scale` and alpha `alpha`.
void drawCentred(std::string_view text, float x, float y, float scale, float alpha) {
    setScreenScale(scale, scale);
    platform::setAlpha(alpha);
    drawText(text, x * screenScaleX, y * screenScaleY, 1);
}

}  // namespace gameoverscreen_lines

// A window-sized rectangle in the current colour: white for the phase-0 flash, black for the
// closing fade.
void coverScreen(float alpha) {
    platform::setAlpha(alpha);
    platform::setScale(1, 1);
    platform::drawRect(0, 0, static_cast<float>(platform::graphicsWidth()), static_cast<float>(platform::graphicsHeight()));
}

// The indices first..last (to the end when last is -1) whose flag is 1: what the run earned.
std::vector<int> gameoverscreenEarned(std::span<const int> flags, int first, int last = -1) {
    // Example: flags {0,1,0,1} with first 1 and last -1 give end 3 and the result {1, 3}; a last
    // past the end is cut at the span's size.
    std::vector<int> earned;
    const int end = last < 0 ? static_cast<int>(flags.size()) - 1 : last;
    for (int i = first; i <= end && i < static_cast<int>(flags.size()); ++i)
        if (flags[static_cast<std::size_t>(i)] == 1) earned.push_back(i);
    return earned;
}

// Expert runs post to the expert board, all other runs to the normal one.
int runBoard(const newgame& game) { return game.expertmode == 1 ? kExpertRunBoard : kNormalRunBoard; }

}  // namespace

void GameOverScreen::createent() {
    cam = CreateCamera();
    PositionEntity(cam, kGameoverscreenSceneX, 0, -100);
    light = CreateLight(1);
    PositionEntity(light, kGameoverscreenSceneX, 0, -100);

    skysphere1 = CreateSphere(16);
    EntityTexture(skysphere1, starstex);
    EntityAlpha(skysphere1, 0.25f);
    EntityFX(skysphere1, 1);
    ScaleEntity(skysphere1, 280, 280, 280);
    PositionEntity(skysphere1, kGameoverscreenSceneX, 0, 0);
    // Flipping the sphere turns its faces inward, toward the camera inside it.
    FlipMesh(skysphere1);

    // Each rock gets a start z from -500 to 110, a speed from 0.6 to 2 and a scale of 1 + 2.5 ×
    // speed, so faster rocks are larger (2.5 to 6). Angles step by 16 degrees, so the 50 rocks
    // wind about 2.2 times around the scene's axis at radii of about 60 to 200.
    for (std::size_t i = 0; i < rocks.size(); ++i) {
        rocks[i] = CopyMesh(asteroid1mesh);
        rockz[i] = static_cast<float>(platform::Rand(-500, 110));
        rockspd[i] = platform::Rnd(0.6f, 2.0f);
        const float r = 50 + static_cast<float>(static_cast<int>(platform::Rnd(10, 150)));
        const float s = 1 + 2.5f * rockspd[i];
        ScaleEntity(rocks[i], s, s, s);
        const float a = 16 * static_cast<float>(i);
        PositionEntity(rocks[i], kGameoverscreenSceneX + r * sinDeg(a), r * cosDeg(a), rockz[i]);
        const float pitch = static_cast<float>(platform::Rand(0, 360));
        const float yaw = static_cast<float>(platform::Rand(0, 360));
        const float roll = static_cast<float>(platform::Rand(0, 360));
        RotateEntity(rocks[i], pitch, yaw, roll);
        rockalpha[i] = 0;
        EntityAlpha(rocks[i], 0);
        EntityTexture(rocks[i], astex);
    }
    // Only the first kFloorTiles of the 100 floor slots are filled, each tinted at random and
    // starting at alpha 0.
    for (int i = 0; i < kFloorTiles; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        flralpha[slot] = 0;
        flr[slot] = makeDriftTile(flrsurf[slot], i, kGameoverscreenFloor);
        const float red = static_cast<float>(platform::Rand(100, 200));
        const float green = static_cast<float>(platform::Rand(0, 170));
        const float blue = static_cast<float>(100 + platform::Rand(-20, 100));
        EntityColor(flr[slot], red, green, blue);
        EntityShininess(flr[slot], 1);
    }
}

void GameOverScreen::freeall() {
    freeEntityRef(cam);
    freeEntityRef(light);
    freeEntityRef(skysphere1);
    for (TMesh*& rock : rocks) freeEntityRef(rock);
    for (int i = 0; i < kFloorTiles; ++i) {
        freeEntityRef(flr[static_cast<std::size_t>(i)]);
        flrsurf[static_cast<std::size_t>(i)] = nullptr;
    }
}

// Medal index 0 is left out. A score that does not beat best withdraws any score owed so far,
// including one the menu owed earlier.
void GameOverScreen::oweRunResults(const newgame& game, std::int64_t best) {
    oweQueuedAchievements(gameoverscreenEarned(runAchievementFlags, 0));
    oweQueuedMedals(gameoverscreenEarned(medalFlags, 1, kLastMedal));
    if (game.score > best) oweQueuedScore(runBoard(game), game.score);
    else forgiveOwed(OwedResult::QueuedScore);
}

// Owes the results again, since the menu may already have done so, then loops; phaseStatistics
// sets finished once the closing fade reaches 1.
int GameOverScreen::Update(newgame& game, std::int64_t best, int toplevel) {
    oweRunResults(game, best);
    highscore = best;
    highlevel = toplevel;
    while (finished == 0) frame(game);
    return 1;
}

void GameOverScreen::frame(newgame& game) {
    drawFrame(game);
    platform::flip();
}

void GameOverScreen::drawFrame(newgame& game) {
    if (screenPassHook) screenPassHook();
    displayToggle();
    timer += 1;
    // What the run earned is not lost with the window: quitGame queues what is still owed.
    if (platform::appCloseRequested() || quitKeysHit()) quitGame();
    moveRocks();
    moveFloor();
    RenderWorld();
    // joytimer grows here every frame and again in phaseGameOver, so in phase 0 it rises by 2 per
    // frame.
    joytimer += 1;
    Begin2D();
    if (phase == 0) phaseGameOver();
    if (phase == 1) phaseStatistics(game);
    resetDrawState();
    drawAchievementLogoList();
    resetDrawState();
    drawServiceLines(game);
    resetDrawState();
    drawKeptWritesNotice();
    // Confirmations are read only until the closing fade starts; after that, input no longer
    // reaches onConfirmation.
    if (fadeout == 0 && confirmation()) onConfirmation(game);
    End2D();
}

void GameOverScreen::moveRocks() {
    for (std::size_t i = 0; i < rocks.size(); ++i) {
        // A restarted rock at z 500 stays invisible for that frame, then fades in by 0.04 per
        // frame and is opaque after 25 frames.
        if (rockz[i] < kRockFar) rockalpha[i] += 0.04f;
        EntityAlpha(rocks[i], rockalpha[i]);
        // The rock is placed at its z from before this frame's step.
        PositionEntity(rocks[i], EntityX(rocks[i]), EntityY(rocks[i]), rockz[i]);
        rockz[i] -= rockspd[i];
        TurnEntity(rocks[i], 1, 1, 1);
        if (rockz[i] < kRockGone) {
            rockz[i] = kRockFar;
            rockalpha[i] = 0;
        }
    }
}

void GameOverScreen::moveFloor() {
    for (int i = 0; i < kFloorTiles; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        driftStarTile(flr[slot], flralpha[slot], i, timer, kGameoverscreenFloor);
    }
}

bool GameOverScreen::confirmation() {
    // Any of mouse button 1, Return or Space counts, as do gamepad buttons 0 or fire-down when the
    // gamepad is enabled and its gate is open. Every accepted hit resets joytimer, which closes
    // the gamepad gate again for 10 frames.
    const bool hit = platform::mouseHit(1) > 0 || platform::keyHit(platform::vk::kReturn) > 0 ||
                     platform::keyHit(platform::vk::kSpace) > 0 ||
                     (usejoy == 1 && joytimer > kGameoverscreenJoyGate &&
                      (platform::joyHit(0, joystickport) > 0 || platform::joyHit(jFireDownButton, joystickport) > 0));
    if (hit) joytimer = 0;
    return hit;
}

void GameOverScreen::phaseGameOver() {
    using gameoverscreen_lines::drawCentred;
    // Without a skip, "Game Over" fades in by 0.02 per frame (full at about frame 50) and the
    // sound plays at 30. From frame 101 the flash and the text both fade by 0.01, so phase 1
    // begins about 100 frames later, near frame 200.
    phase0timer += 1;
    if (phase0timer > kFlashHold) {
        phase0alpha -= 0.01f;
        if (phase0alpha <= 0) phase = 1;
    }
    if (phase0timer == 30) playSound(goversnd, 1, 1.0f);
    if (phase0timer < kFlashHold) {
        if (gameoveralpha < 1) gameoveralpha += 0.02f;
    } else {
        gameoveralpha -= 0.01f;
    }
    joytimer += 1;
    // A confirmation before frame 100 jumps straight to the fading part, and flushKeys drops the
    // pending key hits.
    if (confirmation() && phase0timer < kFlashHold) {
        phase0timer = kFlashHold;
        platform::flushKeys();
    }
    // The white flash is drawn first, then the black text over it.
    platform::setColour(255, 255, 255);
    coverScreen(phase0alpha);
    platform::setColour(0, 0, 0);
    platform::setImageFont(fontLarge);
    drawCentred("Game Over", 400, 300, 1.4f, gameoveralpha);
    resetDrawState();
}

void GameOverScreen::phaseStatistics(const newgame& game) {
    using gameoverscreen_lines::drawCentred;
    phase1timer += 1;
    for (const LineFade& fade : kFades) {
        // An alpha keeps growing on every frame past its threshold; the cue plays only on the
        // first such frame.
        if (phase1timer > fade.threshold) this->*fade.alpha += 0.1f;
        if (phase1timer == fade.threshold + 1) playSound(*fade.cue, 1, 1.0f);
    }
    platform::setColour(255, 255, 255);
    platform::setImageFont(fontLarge);
    drawCentred("Stats", 400, 80, 1.3f, titlealpha);
    platform::setImageFont(fontSmall);
    const std::string score = std::to_string(game.score);
    // "New Record!" prefixes the score only when it is above the best passed to Update.
    drawStatLine("Score: ", game.score > highscore ? "New Record!   " + score : score, 150, 1.0f, scorealpha);
    drawStatLine("Time: ", gameoverscreenTwoDigits(game.Minutes) + ":" + gameoverscreenTwoDigits(game.Seconds), 190, 0.75f, timealpha);
    drawStatLine("Levels completed: ", std::to_string(game.totallevelscompleted), 230, 0.75f, levelsalpha);
    drawStatLine("hearts collected: ", std::to_string(game.totalheartscollected), 270, 0.75f, heartsalpha);
    drawStatLine("enemies defeated: ", std::to_string(game.totalenemiesshot), 310, 0.75f, enemiesalpha);
    drawStatLine("bullets spawned: ", std::to_string(bulletsSpawned), 350, 0.75f, bulletsalpha);
    // The two outcome lines sit at different heights: 400 when the earth is saved, 440 when it is
    // destroyed.
    if (game.gamecompleted == 1) drawCentred("Earth Saved!", 400, 400, 1.0f, earthalpha);
    else drawCentred("Earth Destroyed!", 400, 440, 1.0f, earthalpha);
    if (game.newchallengecounter > 0) {
        platform::setColour(255, 255, 0);
        drawCentred(std::to_string(game.newchallengecounter) + " new challenge levels unlocked!", 400, 480, 1.0f,
                    challengealpha);
        platform::setColour(255, 255, 255);
    }
    // Once finishalpha passes 0.5, the button pulses between alpha 0.2 and 0.8 with a period of
    // 120 frames; before that it is hidden.
    platform::setAlpha(finishalpha > 0.5f ? 0.5f + 0.3f * sinDeg(3 * static_cast<float>(phase1timer)) : 0.0f);
    drawScaledImage(menubuttonimg, 400 * screenScaleX, 520 * screenScaleY, 0.45f, 0.5f);
    drawCentred("Finish", 400, 520, 0.6f, finishalpha);
    // At +0.1 per frame the black cover is full after about 10 frames, which sets finished and
    // ends the loop in Update.
    if (fadeout == 1) {
        fadeoutalpha += 0.1f;
        platform::setColour(0, 0, 0);
        coverScreen(fadeoutalpha);
        if (fadeoutalpha >= 1) finished = 1;
    }
    resetDrawState();
}

void GameOverScreen::drawServiceLines(const newgame& game) const {
    // Nothing is shown without a profile id.
    if (wexoProfileId == 0) return;
    setScreenScale(0.5f, 0.5f);
    platform::setColour(255, 255, 255);
    // The offline warning needs automatic submission on, together with either an offline service
    // and a record score or a failed request.
    if (autosub == 1 && ((scoreServiceOnline == 0 && game.score > highscore) || errorID == 1)) {
        drawText("Can't connect to score server. your score", 400 * screenScaleX, 550 * screenScaleY, 1);
        drawText("will be uploaded next time a connection is", 400 * screenScaleX, 565 * screenScaleY, 1);
        drawText("detected.", 400 * screenScaleX, 580 * screenScaleY, 1);
    }
    if (submitsuccess == 1) drawText("Score sent successfully!", 400 * screenScaleX, 565 * screenScaleY, 1);
}

void GameOverScreen::onConfirmation(const newgame& game) {
    // A press while the Finish line is still hidden jumps every line to full alpha, skipping the
    // fade-in; their cues still play at their thresholds.
    if (finishalpha <= 0) {
        for (const LineFade& fade : kFades) this->*fade.alpha = 1;
        platform::flushKeys();
        return;
    }
    // With automatic submission off, the service counts as offline, so nothing is sent and the
    // results go to the queue.
    if (autosub == 0) scoreServiceOnline = 0;
    // Submits at most once per screen, and never for a score equal to the best. Example: 500
    // against a best of 800 sends only achievements and medals, while 900 against 800 sends the
    // score too. The press after a submission falls through to queueing and the fade.
    if (donesubmit == 0 && scoreServiceOnline == 1 && game.score != highscore) {
        submit(game, game.score > highscore);
        return;
    }
    queueUnsentResults();
    playSound(sinethrow1snd, 1, 1.0f);
    fadeout = 1;
}

void GameOverScreen::submit(const newgame& game, bool withScore) {
    donesubmit = 1;
    platform::printLine(withScore ? "doing submit: scores and ach" : "doing submit ach only");
    // The 2D pass is closed here and reopened at the end, because waitFrame runs its own Begin2D
    // and End2D while requests are out.
    End2D();
    // The requests run off the main thread; the screen keeps moving meanwhile, and a quit queues
    // what was not sent yet (it is still owed).
    const ServiceWaitScope waiting({[this, &game](ServiceWaitStage stage) { waitFrame(game, stage); }});
    // Any failure sets errorID, takes the service offline and clears submitsuccess; later requests
    // in this call are still made, and a later success sets submitsuccess again.
    const auto failed = [this] {
        errorID = 1;
        scoreServiceOnline = 0;
        submitsuccess = 0;
    };
    std::string error;
    if (withScore) {
        if (postScore(error, playername, playerpassword, wexoProfileId, game.score, runBoard(game), 1, caBundlePath) == 0) {
            platform::printLine("score set failed");
            failed();
        } else {
            platform::printLine("score set succeded");
            submitsuccess = 1;
            // Each kind is forgiven only on its own success, so a kind that failed stays owed for
            // queueUnsentResults.
            forgiveOwed(OwedResult::QueuedScore);
        }
    }
    const std::vector<int> achieved = achievementIndexArray(runAchievementFlags);
    if (!achieved.empty()) {
        platform::printLine("submitting achievements...");
        if (postAchievements(error, playername, playerpassword, wexoProfileId, achieved, caBundlePath) == 1) {
            platform::printLine("success!");
            submitsuccess = 1;
            forgiveOwed(OwedResult::QueuedAchievements);
        } else {
            platform::printLine("failed! logging achievement");
            failed();
        }
    }
    const std::vector<int> medals = medalIndexArray(medalFlags);
    if (!medals.empty()) {
        platform::printLine("submitting medals...");
        if (postMedals(error, playername, playerpassword, wexoProfileId, medals, caBundlePath) == 1) {
            platform::printLine("success!");
            submitsuccess = 1;
            forgiveOwed(OwedResult::QueuedMedals);
        } else {
            platform::printLine("failed! logging medal");
            failed();
        }
    }
    Begin2D();
}

void GameOverScreen::waitFrame(const newgame& game, ServiceWaitStage stage) {
    // Repeats the scene and statistics steps of drawFrame without the quit check, phase 0,
    // confirmation or the service and notice lines, and flips the frame itself.
    if (screenPassHook) screenPassHook();
    displayToggle();
    timer += 1;
    moveRocks();
    moveFloor();
    RenderWorld();
    Begin2D();
    phaseStatistics(game);
    resetDrawState();
    drawAchievementLogoList();
    resetDrawState();
    platform::setScale(1, 1);
    // The Connecting stage shows the service's own wait text; later stages show the sending line.
    drawText(stage == ServiceWaitStage::Connecting ? serviceWaitText(stage) : "Sending Score....",
             400 * screenScaleX, 565 * screenScaleY, 1);
    resetDrawState();
    End2D();
    platform::flip();
}

void GameOverScreen::queueUnsentResults() {
    const bool achievements = runOwes(OwedResult::QueuedAchievements);
    const bool medals = runOwes(OwedResult::QueuedMedals);
    const bool score = runOwes(OwedResult::QueuedScore);
    // With nothing owed, there is neither a log line nor a settleRunResults call.
    if (!achievements && !medals && !score) return;
    platform::printLine("logging unsendable scores, achievements and medals");
    if (achievements) platform::printLine("logging achievements");
    if (medals) platform::printLine("logging medals");
    if (score) platform::printLine("logging Scores");
    settleRunResults();
}
