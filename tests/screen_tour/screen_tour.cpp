// screen_tour: runs the whole game in a window from a fresh data folder and plays a script of
// key presses, mouse moves and screenshots into it, one step per shown frame. A tool for looking
// at screens and panels as a player sees them; not a test and not shipped.
//
//   screen_tour --size 800x600 [--visited N] [--visit L V]... [--unlock L V]... [--ca FILE] [--profile NAME ID] [--gamepad] [--frameskip] --out DIR SCRIPT
//
// --visited N marks every stage of the first N levels visited in the fresh data folder, so that
// the map lets the ship fly to them and open their level cards. --visit L V marks the one stage
// of level L (1..15), variant V (0..2) visited (it may be given more than once), so the map shows
// the unvisited stages beside it as locked. --unlock L V marks that stage visited with all three
// of its exits found, so its challenge is open. --ca FILE makes the score
// requests trust FILE (the local fake score service's CA); the service itself is named by the
// BLORPTIDE_SCORE_* variables as for the game. --profile NAME ID starts with that online
// profile already made (no first-run prompt). --gamepad makes the start-up find one gamepad
// (nothing pressed, sticks centred) when none is attached, so the first-run gamepad set-up and
// the gamepad panels show their pages. --frameskip turns the game's frame skip on, so a
// slow window runs up to 4 ticks a frame and long runs pass in fewer frames.
//
// Run it under Xvfb whose screen is at least the window's size (xvfb-run -a -s "-screen 0
// 1600x1200x24"). The script has one command a line ('#' starts a comment):
//   wait N          let N frames pass
//   key K           press and release key K (a number, or return, escape, space, up, down,
//                   left, right, tab, backspace)
//   hold K / let K  press key K and keep it down / release it
//   mouse X Y       put the pointer at window pixel (X, Y); X and Y in 800 x 600 design
//                   pixels, scaled to the window
//   click           press and release the left mouse button
//   shot NAME       write the frame being drawn to DIR/NAME.png
//   run L V         start a run of level L (1..15), variant V (0..2), as Start on its card does
//   challenge L V   start that stage's challenge, as Start on its challenge panel does
//   combo N         from now on keep the session's combo at N or more (0: leave it alone), so
//                   the wave's own judgement opens its exits
//   exit N          put the ship on exit N once it is open (0 the first, 1 exit 2, 2 exit 3,
//                   -1 a challenge's retry exit; -2 none)
//   lives N         from now on keep the run's lives at N or more (0: leave them alone), so a
//                   ship lost to traps or sparks never ends the run
//   shield N        1: from now on hold the close-range attack's blast window open, so enemies
//                   that touch the ship do not take it and those in its reach are hit (0: stop);
//                   an idle ship then lives to the wave's end
//   sync            open the sync panel in place of the scores panel, as the menu does for the
//                   scores panel's code 100, which none of its items returns
//   replay FILE     start a run (or challenge) of the stage of the kept replay FILE (relative to
//                   the folder the tour started in) and play the replay's input into it tick by
//                   tick, as the headless driver does: the session is made with the replay's
//                   settings (but the window's size) after seeding the random numbers with its
//                   seed. In a window of the replay's size (800 x 600 for the kept ones) the run
//                   then computes what the replay computed, so a replay that wins its stage wins
//                   it in the window too; standard error tells whether its end matched the
//                   replay's hash. In a window of another size it does not: the frame's warp
//                   starfield draws from the shared random numbers as far as the window is wide,
//                   and enemies' thrust scales with the window. Leave combo, lives, shield and exit
//                   off and do not pass --frameskip: each changes what the run computes.
//   tick T          wait until the session has run T ticks (or has ended)
//   quit            end the program
// The program ends when the script runs out. Every frame is flipped through the wrapped
// platform::flip below (linked with -Wl,--wrap), and the menu's pass through the wrapped
// newmenu::Update, so the game runs unchanged.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_main.h"
#include "app/settings.h"
#include "app/settings_store.h"
#include "app/startup_state.h"
#include "app/database_connection.h"
#include "app/level_data.h"
#include "app/level_profiles.h"
#include "engine3d/commands.h"
#include "menu/newmenu.h"
#include "session/driver_replay.h"
#include "session/driver_text.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/session_globals.h"
#include "session/session_report.h"
#include "session/session_runner.h"
#include "stages/stage_params.h"
#include "session/effects/warppoint.h"
#include "stages/borderbase.h"
#include "platform/joystick.h"
#include "platform/keyboard.h"
#include "platform/log.h"
#include "platform/mouse.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "platform/window.h"
#include "screenshot.h"

void registerEmbeddedFiles();

extern "C" void __real__ZN8platform4flipEv();
extern "C" int __real__ZN7newmenu6UpdateEv(newmenu* menu);
extern "C" int __real__ZN8platform13openJoysticksEv();
std::shared_ptr<newgame> realCreateSession(int level, int sublevel, int practicemode, int expertmode) asm(
    "__real__ZN7newgame6CreateEiiii");
void realFinishSession(SessionRunner* runner) asm("__real__ZN13SessionRunner6finishEv");
bool realUpdateSession(SessionRunner* runner) asm("__real__ZN13SessionRunner6updateEv");
void realWarpPointer(int x, int y) asm("__real__ZN8platform3sdl11warpPointerEii");

namespace {

struct Step {
    std::string command;
    std::vector<std::string> args;
    int line = 0;
};

struct Tour {
    std::vector<Step> steps;
    std::size_t next = 0;
    int waiting = 0;
    std::string outDir;
    std::vector<int> heldKeys;
    std::string caFile;
    std::string startFolder;  // the current folder at start, for the script's relative paths
    // Asked by the script, done on the menu's next pass: 1 a run, 2 a challenge.
    int startKind = 0, startLevel = 1, startVariant = 0;
    int keptCombo = 0;
    int keptLives = 0;
    int wantedExit = -2;
    bool gamepad = false;
    bool shield = false;
    bool openSync = false;
    // The replay whose input the next session takes (armed), and the session taking it.
    std::optional<driver::Replay> replay;
    bool replayArmed = false;
    const newgame* replaySession = nullptr;
    std::size_t replayNext = 0;  // the first event not yet played
    long replayTick = 0;
    long waitForTick = 0;
    bool replayEnded = false;
    long sessionTicks = 0;  // ticks of the current (or last) session
    bool sessionEnded = false;
};

Tour tour;

int keyCode(const std::string& name) {
    static const std::map<std::string, int> names{{"return", 13}, {"escape", 27}, {"space", 32}, {"up", 38},
                                                  {"down", 40},   {"left", 37},   {"right", 39}, {"tab", 9},
                                                  {"backspace", 8}};
    const auto it = names.find(name);
    return it != names.end() ? it->second : std::atoi(name.c_str());
}

[[noreturn]] void endTour(int code) {
    std::fflush(stdout);
    std::fflush(stderr);
    _exit(code);
}

int scaledX(const std::string& x) { return static_cast<int>(std::atof(x.c_str()) * screenScaleX); }
int scaledY(const std::string& y) { return static_cast<int>(std::atof(y.c_str()) * screenScaleY); }

// Reads a kept replay and asks the menu for a session of its stage, which takes its input.
void armReplay(const std::string& name) {
    const std::string path = name.starts_with('/') ? name : tour.startFolder + "/" + name;
    try {
        tour.replay = driver::parseReplay(driver::readTextFile(path), path);
    } catch (const driver::InputError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        endTour(2);
    }
    tour.replayArmed = true;
    tour.replayEnded = false;
    tour.replayTick = 0;
    tour.startKind = tour.replay->challenge ? 2 : 1;
    tour.startLevel = tour.replay->stage.level;
    tour.startVariant = tour.replay->stage.sublevel;
}

// Runs the steps due before this frame is shown; returns at a wait or the end.
void playSteps() {
    if (tour.waiting > 0) {
        --tour.waiting;
        return;
    }
    if (tour.waitForTick > 0) {
        if (tour.sessionTicks < tour.waitForTick && !tour.sessionEnded) return;
        tour.waitForTick = 0;
    }
    // A key pressed on the previous frame is let go now, so it counts one hit.
    for (int code : tour.heldKeys) platform::releaseKey(code);
    tour.heldKeys.clear();
    platform::releaseMouseButton(1);
    while (tour.next < tour.steps.size()) {
        const Step& step = tour.steps[tour.next++];
        const auto arg = [&](std::size_t i) { return i < step.args.size() ? step.args[i] : std::string{}; };
        if (step.command == "wait") {
            tour.waiting = std::max(0, std::atoi(arg(0).c_str()) - 1);
            return;
        } else if (step.command == "key") {
            platform::pressKey(keyCode(arg(0)));
            tour.heldKeys.push_back(keyCode(arg(0)));
            return;
        } else if (step.command == "hold") {
            platform::pressKey(keyCode(arg(0)));
        } else if (step.command == "let") {
            platform::releaseKey(keyCode(arg(0)));
        } else if (step.command == "mouse") {
            platform::setMousePosition(scaledX(arg(0)), scaledY(arg(1)));
        } else if (step.command == "click") {
            platform::pressMouseButton(1);
            return;
        } else if (step.command == "shot") {
            const std::string path = tour.outDir + "/" + arg(0) + ".png";
            const bool ok = testsupport::writeScreenshot(path);
            std::fprintf(stderr, "%s %s\n", ok ? "wrote" : "could not write", path.c_str());
        } else if (step.command == "run" || step.command == "challenge") {
            tour.startKind = step.command == "run" ? 1 : 2;
            tour.startLevel = std::atoi(arg(0).c_str());
            tour.startVariant = std::atoi(arg(1).c_str());
        } else if (step.command == "combo") {
            tour.keptCombo = std::atoi(arg(0).c_str());
        } else if (step.command == "lives") {
            tour.keptLives = std::atoi(arg(0).c_str());
        } else if (step.command == "shield") {
            tour.shield = std::atoi(arg(0).c_str()) != 0;
        } else if (step.command == "exit") {
            tour.wantedExit = std::atoi(arg(0).c_str());
        } else if (step.command == "replay") {
            armReplay(arg(0));
        } else if (step.command == "tick") {
            tour.waitForTick = std::atol(arg(0).c_str());
            return;
        } else if (step.command == "sync") {
            tour.openSync = true;
        } else if (step.command == "quit") {
            endTour(0);
        } else {
            std::fprintf(stderr, "script line %d: unknown command \"%s\"\n", step.line, step.command.c_str());
            endTour(2);
        }
    }
    std::fprintf(stderr, "script done\n");
    endTour(0);
}

std::vector<Step> readScript(const std::string& path) {
    std::ifstream in(path);
    if (!in) {
        std::fprintf(stderr, "cannot read %s\n", path.c_str());
        std::exit(2);
    }
    std::vector<Step> steps;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        text = text.substr(0, text.find('#'));
        std::istringstream words(text);
        Step step;
        step.line = line;
        if (!(words >> step.command)) continue;
        for (std::string word; words >> word;) step.args.push_back(word);
        steps.push_back(step);
    }
    return steps;
}

// A fresh data folder whose settings row opens the window at the size asked and whose first
// visitedLevels levels are marked visited.
struct MarkedStage {
    int level = 1, variant = 0;
    bool challengeOpen = false;
};

void prepareDataFolder(int width, int height, int visitedLevels, const std::vector<MarkedStage>& markedStages,
                       const std::string& profile, int profileId, bool frameSkip) {
    char folder[] = "/tmp/screen_tour_XXXXXX";
    if (mkdtemp(folder) == nullptr) {
        std::perror("mkdtemp");
        std::exit(2);
    }
    setenv("XDG_DATA_HOME", folder, 1);
    setenv("BLORPTIDE_NO_MESSAGE_BOX", "1", 1);
    openSettingsDatabase(platform::userDataPath());
    loadSettings();
    screenwidth = currentModeWidth = width;
    screenheight = currentModeHeight = height;
    screendepth = currentModeDepth = 7;
    if (frameSkip) extraint1 = 1;
    if (!profile.empty()) {
        firstplay = 0;
        playername = profile;
        wexoProfileId = profileId;
    }
    saveSettings();
    if (visitedLevels > 0 || !markedStages.empty()) {
        resetLevelProfiles();
        loadLevelData();
        for (int level = 0; level < std::min(visitedLevels, 15); ++level)
            for (auto& stage : levelProfiles[static_cast<std::size_t>(level)]) stage.visited = 1;
        for (const MarkedStage& marked : markedStages) {
            if (marked.level < 1 || marked.level > 15 || marked.variant < 0 || marked.variant > 2) continue;
            auto& stage = levelProfiles[static_cast<std::size_t>(marked.level - 1)][static_cast<std::size_t>(marked.variant)];
            stage.visited = 1;
            if (marked.challengeOpen) stage.exits = 3;
        }
        saveLevelData();
    }
    std::fprintf(stderr, "data folder %s\n", folder);
}

// The exit the script asked for, when the stage has it open.
const warppoint* openExit(const borderbase& stage, int exit) {
    switch (exit) {
        case 0: return stage.warp.get();
        case -1: return stage.warp2.get();
        case 1: return stage.openexit2 == 1 ? stage.warp3.get() : nullptr;
        case 2: return stage.openexit3 == 1 ? stage.warp4.get() : nullptr;
        default: return nullptr;
    }
}

// Before each tick of the replayed session: that tick's events, as the headless driver applies
// them.
void playReplayTick(const newgame& g) {
    if (tour.replaySession != &g) return;
    ++tour.replayTick;
    const auto& events = tour.replay->events;
    for (; tour.replayNext < events.size() && events[tour.replayNext].tick <= tour.replayTick; ++tour.replayNext)
        driver::applyInputEvent(events[tour.replayNext]);
}

// Runs on every pass of a session the menu started.
void steerSession(newgame& g) {
    playReplayTick(g);
    if (tour.keptCombo > 0) g.combo = std::max(g.combo, tour.keptCombo);
    if (tour.keptLives > 0) g.lives = std::max(g.lives, tour.keptLives);
    if (tour.shield) g.powerradiusblasttime = std::max(g.powerradiusblasttime, 8);  // outlasts a pass of 4 ticks
    const borderbase* stage = g.currentStage();
    if (stage == nullptr || g.p1 == nullptr || tour.wantedExit < -1) return;
    // The exits stand in arena units (y down); the hull's entity in world units (y up), and the
    // ship's position and box are read back from it.
    if (const warppoint* exit = openExit(*stage, tour.wantedExit); exit != nullptr && g.showWarpPoints == 1) {
        PositionEntity(g.p1->entity, exit->x, -exit->y, 0);
        g.p1->Updatecollrect();
    }
}

}  // namespace

// Every session is made here. The replayed one starts as the headless driver starts its run: the
// replay's settings, the session and stage globals at their start values, the replay's seed.
std::shared_ptr<newgame> wrapCreateSession(int level, int sublevel, int practicemode, int expertmode) asm(
    "__wrap__ZN7newgame6CreateEiiii");
std::shared_ptr<newgame> wrapCreateSession(int level, int sublevel, int practicemode, int expertmode) {
    tour.sessionTicks = 0;
    tour.sessionEnded = false;
    if (!tour.replayArmed) return realCreateSession(level, sublevel, practicemode, expertmode);
    tour.replayArmed = false;
    std::vector<driver::SettingValue> settings;
    for (const auto& setting : tour.replay->settings)
        if (setting.name != "screenwidth" && setting.name != "screenheight") settings.push_back(setting);
    driver::applyReplaySettings(settings);
    resetSessionGlobals();
    resetStageParams();
    platform::seedRnd(tour.replay->seed);
    auto g = realCreateSession(level, sublevel, practicemode, expertmode);
    // Each pass of the menu's session loop runs one tick; the pass hook plays the tick's input.
    tour.replaySession = g.get();
    tour.replayNext = 0;
    return g;
}

// Every tick of a session the menu runs passes here; the tick command counts them.
bool wrapUpdateSession(SessionRunner* runner) asm("__wrap__ZN13SessionRunner6updateEv");
bool wrapUpdateSession(SessionRunner* runner) {
    tour.sessionTicks = runner->ticks() + 1;
    return realUpdateSession(runner);
}

// Every session the menu ran ends here; the replayed one's end is checked against the replay.
void wrapFinishSession(SessionRunner* runner) asm("__wrap__ZN13SessionRunner6finishEv");
void wrapFinishSession(SessionRunner* runner) {
    tour.sessionEnded = true;
    if (tour.replaySession == &runner->game() && tour.replay) {
        const std::uint64_t check =
            driver::replayCheck(tour.replay->stage, tour.replay->challenge, sessionHash(runner->game()));
        std::fprintf(stderr, "replay: the session ended after %ld ticks (the replay %ld), %s the replay's hash\n",
                     runner->ticks(), tour.replay->ticks, check == tour.replay->hash ? "on" : "NOT on");
        tour.replaySession = nullptr;
        tour.replayEnded = true;
    }
    realFinishSession(runner);
}

// The window's pointer jumps, which the session makes every tick. While a replay plays, the
// jump does not reach the display server: the server's motion event for it can arrive after the
// replay's position for the next tick and overwrite it, and the game's own pointer state has
// already jumped.
void wrapWarpPointer(int x, int y) asm("__wrap__ZN8platform3sdl11warpPointerEii");
void wrapWarpPointer(int x, int y) {
    if (tour.replaySession == nullptr) realWarpPointer(x, y);
}

// Every frame the game shows passes here first.
extern "C" void __wrap__ZN8platform4flipEv() {
    if (!tour.caFile.empty()) caBundlePath = tour.caFile;
    playSteps();
    __real__ZN8platform4flipEv();
}

// The start-up's count of attached gamepads.
extern "C" int __wrap__ZN8platform13openJoysticksEv() {
    const int found = __real__ZN8platform13openJoysticksEv();
    if (found > 0 || !tour.gamepad) return found;
    platform::addJoystickPort();
    return platform::joystickCount();
}

// Every pass of the menu passes here first.
extern "C" int __wrap__ZN7newmenu6UpdateEv(newmenu* menu) {
    if (!menu->sessionPassHook) menu->sessionPassHook = steerSession;
    if (tour.startKind != 0) {
        menu->levelindex = tour.startLevel - 1;
        menu->sublevelindex = tour.startVariant;
        menu->fadeout = 1;
        // A run starts only away from the map's training, set-up and scores stops.
        menu->intrainingarea = menu->insetuparea = menu->inscoresarea = 0;
        (tour.startKind == 1 ? menu->beginnewgame : menu->beginchallengegame) = 1;
        tour.startKind = 0;
    }
    if (tour.openSync) {
        menu->scorepanel.hide();
        menu->syncpanel.Reset();
        tour.openSync = false;
    }
    return __real__ZN7newmenu6UpdateEv(menu);
}

int main(int argc, char** argv) {
    int width = 800, height = 600, visitedLevels = 0, profileId = 0;
    std::string script, profile;
    std::vector<MarkedStage> markedStages;
    bool frameSkip = false;
    tour.outDir = ".";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--size" && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) return 2;
        } else if (a == "--visited" && i + 1 < argc) {
            visitedLevels = std::atoi(argv[++i]);
        } else if ((a == "--visit" || a == "--unlock") && i + 2 < argc) {
            MarkedStage marked;
            marked.level = std::atoi(argv[++i]);
            marked.variant = std::atoi(argv[++i]);
            marked.challengeOpen = a == "--unlock";
            markedStages.push_back(marked);
        } else if (a == "--profile" && i + 2 < argc) {
            profile = argv[++i];
            profileId = std::atoi(argv[++i]);
        } else if (a == "--ca" && i + 1 < argc) {
            tour.caFile = argv[++i];
        } else if (a == "--frameskip") {
            frameSkip = true;
        } else if (a == "--gamepad") {
            tour.gamepad = true;
        } else if (a == "--out" && i + 1 < argc) {
            tour.outDir = argv[++i];
        } else {
            script = a;
        }
    }
    if (script.empty()) {
        std::fprintf(stderr, "usage: screen_tour [--size WxH] [--visited N] [--visit L V]... [--unlock L V]... [--ca FILE] [--profile NAME ID] [--gamepad] [--frameskip] [--out DIR] SCRIPT\n");
        return 2;
    }
    tour.steps = readScript(script);
    if (char* here = getcwd(nullptr, 0)) {
        tour.startFolder = here;
        std::free(here);
    }
    registerEmbeddedFiles();
    platform::setDebugLogHandler([](std::string_view line) { std::fprintf(stderr, "%.*s\n", int(line.size()), line.data()); });
    resFolder = std::string(BLORPTIDE_BUILD_DIR) + "/res";
    prepareDataFolder(width, height, visitedLevels, markedStages, profile, profileId, frameSkip);
    runGame();
}
