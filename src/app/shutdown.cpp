#include "app/shutdown.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/database_connection.h"
#include "app/kept_writes.h"
#include "app/level_data.h"
#include "app/run_results_owed.h"
#include "app/settings_store.h"
#include "app/startup_state.h"
#include "engine3d/commands.h"
#include "platform/audio.h"
#include "platform/keyboard.h"
#include "platform/keycodes.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "platform/window.h"

namespace {

GameExitHook& shutdownExitHook() {
    static GameExitHook hook;
    return hook;
}

void closeDatabase() {
    if (settingsDb) settingsDb->close();
    settingsDb.reset();
}

[[noreturn]] void endProcess(int exitCode) {
    std::fflush(stdout);
    if (auto& hook = shutdownExitHook()) hook(exitCode);
    std::exit(exitCode);
}

// Everything after the saves, common to both endings.
[[noreturn]] void releaseAndEnd() {
    reportKeptWritesAtEnd();
    closeDatabase();
    platform::audioFree();
    platform::showPointer();
    ClearWorld(1, 1, 1);
    platform::closeGraphics();
    platform::showPointer();
    endProcess(0);
}

}  // namespace

void setGameExitHook(GameExitHook hook) { shutdownExitHook() = std::move(hook); }

// Q pressed while a system key was held. The system key need not still be down when the loop
// reads it: a quick tap of both keys often comes in whole between two passes of a slow frame.
bool quitKeysHit() { return platform::systemKeyHit(platform::vk::kQ) > 0; }

int checkQuitKeys() {
    if (quitKeysHit()) quitGame();
    return 0;
}

void quitGame() {
    // What the run that just ended earned is kept before anything else: its queued results and
    // score row are written (or kept), and its play time reaches the settings saved below.
    settleRunResults();
    if (levelProgressLoaded == 1) saveLevelData();
    saveSettings();
    releaseAndEnd();
}

void abortStart(std::string_view why) {
    platform::showFatalMessage("Blorptide cannot start", "Blorptide cannot start: " + std::string(why));
    platform::debugLog("cannot start: " + std::string(why));
    closeDatabase();
    platform::audioFree();
    platform::showPointer();
    endProcess(1);
}

void shutDownNormally() {
    saveSettings();
    releaseAndEnd();
}
