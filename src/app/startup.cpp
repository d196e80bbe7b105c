/*
 * Brings the program up in a fixed order. It initialises the scene engine, libcurl and libxml2
 * first, then audio, the window title, the joysticks and the resource and certificate paths. It
 * opens the settings database and replays what the last run kept before it reads the settings and
 * the queued scores, and prints that queue. It then sets up the current mode, medal and
 * achievement flags, the display mode list, the random seed and the screen scale, and only then
 * opens the graphics. A failed window goes to abortStart; on success the current folder is put
 * back to the one recorded before the database was opened.
 */
#include "app/startup.h"

#include <curl/curl.h>
#include <libxml/parser.h>

#include <algorithm>
#include <string>

#include "app/database_connection.h"
#include "app/graphics_modes.h"
#include "app/graphics_open.h"
#include "app/kept_writes_file.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "app/shutdown.h"
#include "app/sounds.h"
#include "app/startup_state.h"
#include "engine3d/global.h"
#include "platform/clock.h"
#include "platform/joystick.h"
#include "platform/log.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/window.h"
#include "scores/service_settings.h"

namespace {

constexpr const char* kWindowTitle = "Blorptide";

void startLibraries() {
    InitSceneEngine();
    curl_global_init(CURL_GLOBAL_DEFAULT);
    xmlInitParser();
}

}  // namespace

void printLoggedScores(const std::vector<loggedScore>& queue) {
    platform::printLine("logged scores");
    for (const loggedScore& entry : queue) {
        platform::printLine("new Logged Score Record");
        platform::printLine("id=" + std::to_string(entry.dbid));
        platform::printLine("boardID=" + std::to_string(entry.board));
        platform::printLine("type=" + std::to_string(entry.scoreType));
        platform::printLine("score=" + std::to_string(entry.score));
        platform::printLine("");
    }
}

void startProgram() {
    startLibraries();
    platform::printLine("VBO");
    platform::hidePointer();
    startAudio();
    platform::setWindowTitle(kWindowTitle);

    // openJoysticks may report more sticks than there are ports, so the count is capped to keep
    // every port index within kMaxJoystickPorts.
    joystickCount = std::min(platform::openJoysticks(), platform::kMaxJoystickPorts);
    // An empty resFolder means no caller chose one, and caBundlePath on the next line is built
    // from it, so this has to run first.
    if (resFolder.empty()) resFolder = platform::joinPath(platform::programDir(), "res");
    caBundlePath = platform::joinPath(resFolder, "ca-bundle.crt");
    loadScoreServiceSettings();
    // Resetting tags before naming slot 0 means no earlier value survives in any other slot.
    tags = {};
    tags[0] = "global";
    startDirectory = platform::currentDir();

    // Ends the process when the file cannot be used; gives a new file its tables and rows.
    openSettingsDatabase(platform::userDataPath());
    // What the last run could not save goes in before anything is read.
    takeKeptWritesFromLastRun();
    loadSettings();
    // Cleared first so the list holds only what loadLoggedScores puts into it on this call.
    startupLoggedScores.clear();
    loadLoggedScores(startupLoggedScores);
    printLoggedScores(startupLoggedScores);

    // Taken after loadSettings has run, so the current mode starts as the stored screen size.
    currentModeWidth = screenwidth;
    currentModeHeight = screenheight;
    currentModeDepth = screendepth;
    medalFlags = {};
    runAchievementFlags = {};
    decodeAchievementFlags();
    graphicsModes.clear();
    listGraphicsModes();
    // Seeded from the millisecond clock, truncated to 32 bits, so each run gets its own sequence.
    platform::seedRnd(static_cast<std::uint32_t>(platform::millisecs()));
    computeScreenScale();

    // The message depends on the cause: if platform::displayNamed is false, it blames the missing
    // DISPLAY instead of the window.
    if (!openGameGraphics()) {
        abortStart(platform::displayNamed()
                       ? "no window could be opened"
                       : "there is no display to open its window on (DISPLAY is not set)");
    }
    // Whatever the earlier steps did to the current folder, start-up ends in startDirectory.
    platform::changeDir(startDirectory);
}
