// The replay search server: one headless stage run held in memory, which a search script
// (tools/replay_search.py) steers segment by segment. To look ahead it forks the process, so a
// trial starts from the current tick instead of replaying the run from tick 1; the game is
// deterministic, so what a trial saw is what the same input does in a fresh run.
//
//   replay_search_server --stage NAME [--challenge] [--seed N] [--aim circle|target]
//                        [--aim-point X,Y,COUNTER ...] [--burst-every N] [--boss CLASS ...]
//
// The fire button is held from tick 1. With --aim circle the pointer circles as the old search
// script did; with --aim target it puts the aim marker on the nearest enemy that is not a
// bullet (circling when there is none). An aim point is an arena point the stage wants shot
// (a fuse, a battery) that goes before the enemies while the stage counter it names is 0 or
// more; the nearest such point is aimed at. A move is 0 (still) or 1..8, a direction counted
// anticlockwise on screen from right: 1 right, 2 right+down, 3 down, ... 8 right+up.
// With --burst-every N the close-range key is held for three ticks every N ticks. With
// --boss CLASS the nearest enemy of such a class is aimed at whenever one is present (after the
// aim points, before --aim target's nearest enemy), and every report carries the energy left
// in the enemies of each such class as the stage counter CLASS (0 while there is none), so a
// search can prefer bringing them down.
//
// A step is MOVE:UNTIL; written X,Y:UNTIL it steers towards that arena point every tick, and
// written B:UNTIL it stands still with the close-range key held.
// Commands on standard input, one a line; every command answers one line on standard output:
//   advance MOVE:UNTIL ...          holds each move in turn until its tick; answers the report
//                                   line of the last tick run
//   try FILE EVERY MOVE:UNTIL ...   queues a trial: a forked copy holds the moves and writes a
//                                   report line every EVERY ticks, and its last, to FILE;
//                                   answers "queued"
//   go N                            runs the queued trials, N at a time; answers "done"
//   dump FILE                       writes the input taken so far as an input script (the
//                                   driver's --input format); answers "dumped"
//   quit
// Input events and report lines are the headless driver's, so `blorptide --headless ...
// --input FILE` replays a dumped run exactly.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <exception>
#include <iostream>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/resource_loading.h"
#include "app/settings.h"
#include "engine3d/commands.h"
#include "enemies/enemybase.h"
#include "platform/clock.h"
#include "platform/log.h"
#include "platform/random.h"
#include "session/driver_input.h"
#include "session/driver_options.h"
#include "session/driver_replay.h"
#include "session/driver_report.h"
#include "session/newgame.h"
#include "session/player.h"
#include "session/session_globals.h"
#include "session/session_report.h"
#include "session/session_runner.h"
#include "session/stage_run.h"
#include "stages/borderbase.h"
#include "stages/stage_params.h"

namespace {

constexpr int kKeyW = 87, kKeyA = 65, kKeyS = 83, kKeyD = 68;
// Screen directions of the moves: x right, y down.
constexpr std::array<std::array<int, 2>, 9> kMoves{{
    {0, 0}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}, {0, -1}, {1, -1}}};

std::set<int> keysFor(int move) {
    const auto [dx, dy] = kMoves.at(static_cast<std::size_t>(move));
    std::set<int> keys;
    if (dx > 0) keys.insert(kKeyD);
    if (dx < 0) keys.insert(kKeyA);
    if (dy > 0) keys.insert(kKeyS);
    if (dy < 0) keys.insert(kKeyW);
    return keys;
}

// An arena point to shoot while the stage counter `counter` is 0 or more.
struct AimPoint {
    float x = 0, y = 0;
    std::string counter;
};

// How the server steers besides the moves: what it aims at, when it bursts, which boss it counts.
struct Steering {
    bool aimAtTargets = false;
    std::vector<AimPoint> points;
    int burstEvery = 0;
    std::vector<std::string> bosses;
};

AimPoint parseAimPoint(std::string_view text) {
    AimPoint p;
    const std::string t(text);
    const std::size_t a = t.find(',');
    const std::size_t b = a == std::string::npos ? a : t.find(',', a + 1);
    if (a == std::string::npos || b == std::string::npos) throw std::runtime_error("an aim point is X,Y,COUNTER");
    p.x = std::stof(t.substr(0, a));
    p.y = std::stof(t.substr(a + 1, b - a - 1));
    p.counter = t.substr(b + 1);
    return p;
}

// A move held until a tick; a seek step (MOVE written X,Y) steers each tick towards an arena point;
// a burst step (MOVE written B) stands still with the close-range key held.
struct Step {
    int move = 0;
    long until = 0;
    bool seek = false;
    bool burst = false;
    float seekx = 0, seeky = 0;
};

std::vector<Step> parseSteps(std::istringstream& words) {
    std::vector<Step> steps;
    std::string word;
    while (words >> word) {
        const std::size_t colon = word.find(':');
        if (colon == std::string::npos) throw std::runtime_error("a step is MOVE:UNTIL, not " + word);
        const std::string what = word.substr(0, colon);
        Step s{.until = std::stol(word.substr(colon + 1))};
        if (const std::size_t comma = what.find(','); comma != std::string::npos) {
            s.seek = true;
            s.seekx = std::stof(what.substr(0, comma));
            s.seeky = std::stof(what.substr(comma + 1));
        } else if (what == "B") {
            s.burst = true;
        } else {
            s.move = std::stoi(what);
        }
        if (s.move < 0 || s.move > 8) throw std::runtime_error("a move is 0..8");
        steps.push_back(s);
    }
    return steps;
}

class SearchRun {
public:
    SearchRun(const driver::Options& options, Steering steering)
        : runner_(options.stage.level, options.stage.sublevel, options.challenge ? 1 : 0, 0),
          steering_(std::move(steering)) {}

    long tick() const { return tick_; }
    bool running() const { return running_; }

    // Runs the steps; stops early when the session ends. Each report-every ticks (0: never)
    // and on the last tick, `report` gets the report line.
    template <typename Report>
    void play(const std::vector<Step>& steps, long every, Report report) {
        for (const Step& s : steps) {
            while (running_ && tick_ < s.until) {
                tickOnce(s.seek ? moveTowards(s.seekx, s.seeky) : s.move, s.burst);
                if (every > 0 && tick_ % every == 0) report(line());
            }
        }
        report(line());
    }

    std::string line() {
        driver::Report r = sessionReport(runner_, tick_);
        r.final = !running_;
        for (const std::string& boss : steering_.bosses) {
            float energy = 0;
            for (const auto& e : runner_.game().enemylist)
                if (e->className() == boss) energy += e->energy;
            r.stage.emplace_back(boss, energy);
        }
        return driver::formatReport(r);
    }

    const std::vector<driver::InputEvent>& taken() const { return taken_; }

private:
    void deliver(driver::InputEvent e) {
        e.tick = tick_;
        driver::applyInputEvent(e);
        taken_.push_back(e);
    }

    // The move that brings the ship nearer the arena point (x right, y down): each axis more
    // than a few units off is steered.
    int moveTowards(float x, float y) {
        newgame& g = runner_.game();
        if (!g.p1) return 0;
        constexpr float kNear = 4;
        const float dx = x - g.p1->x, dy = y + g.p1->y;
        const int sx = dx > kNear ? 1 : dx < -kNear ? -1 : 0;
        const int sy = dy > kNear ? 1 : dy < -kNear ? -1 : 0;
        for (std::size_t m = 0; m < kMoves.size(); ++m) {
            if (kMoves[m][0] == sx && kMoves[m][1] == sy) return static_cast<int>(m);
        }
        return 0;
    }

    void tickOnce(int move, bool burst) {
        ++tick_;
        if (tick_ == 1) deliver({.kind = driver::InputKind::Button, .code = 1, .on = true});
        std::set<int> want = keysFor(move);
        if (burst) want.insert(kCloseRangeKey);
        for (int k : held_) {
            if (!want.count(k)) deliver({.kind = driver::InputKind::Key, .code = k, .on = false});
        }
        for (int k : want) {
            if (!held_.count(k)) deliver({.kind = driver::InputKind::Key, .code = k, .on = true});
        }
        held_ = want;
        // The close-range key (Space by default) tapped for three ticks every burstEvery ticks.
        const int burstEvery = steering_.burstEvery;
        if (burstEvery > 0 && tick_ % burstEvery == 0)
            deliver({.kind = driver::InputKind::Key, .code = kCloseRangeKey, .on = true});
        if (burstEvery > 0 && tick_ % burstEvery == 3)
            deliver({.kind = driver::InputKind::Key, .code = kCloseRangeKey, .on = false});
        aim();
        running_ = runner_.step();
        platform::advanceManualClock(tickMilliseconds(tick_));
    }

    // The pointer for this tick: the aim marker moves by the pointer's offset from the window
    // centre, so the offset that lands it on the target is the target less the marker.
    void aim() {
        newgame& g = runner_.game();
        std::optional<std::array<float, 2>> target = nearestPoint(g);
        if (!target && !steering_.bosses.empty()) {
            if (const enemybase* e = nearestBoss(g)) target = std::array<float, 2>{e->x, e->y};
        }
        if (!target && steering_.aimAtTargets) {
            if (const enemybase* e = nearestTarget(g)) target = std::array<float, 2>{e->x, e->y};
        }
        if (!target) {
            if (tick_ % 3 != 1) return;
            const double a = static_cast<double>(tick_) * 7.0 * 3.14159265358979 / 180.0;
            deliver({.kind = driver::InputKind::Mouse,
                      .x = static_cast<int>(400 + 160 * std::cos(a)),
                      .y = static_cast<int>(300 + 160 * std::sin(a))});
            return;
        }
        const float camx = EntityX(g.cam, 1);
        const float camy = EntityY(g.cam, 1);
        const int wantx = static_cast<int>(std::lround((*target)[0] - camx));
        const int wanty = static_cast<int>(std::lround(-(*target)[1] - camy));
        const int dx = wantx - g.cursorxpos;
        const int dy = wanty - g.cursorypos;
        if (dx == 0 && dy == 0) return;
        deliver({.kind = driver::InputKind::Mouse,
                 .x = static_cast<int>(std::lround(400 * screenScaleX)) + dx,
                 .y = static_cast<int>(std::lround(300 * screenScaleY)) - dy});
    }

    // The nearest aim point whose counter is 0 or more, in arena units.
    std::optional<std::array<float, 2>> nearestPoint(newgame& g) const {
        const borderbase* stage = g.currentStage();
        if (steering_.points.empty() || stage == nullptr || !g.p1) return std::nullopt;
        std::vector<std::pair<std::string, double>> counters;
        stage->reportCounters(counters);
        const float sx = g.p1->x, sy = -g.p1->y;
        std::optional<std::array<float, 2>> best;
        float bestDist = std::numeric_limits<float>::max();
        for (const AimPoint& p : steering_.points) {
            bool live = false;
            for (const auto& [name, value] : counters) live = live || (name == p.counter && value >= 0);
            const float d = (p.x - sx) * (p.x - sx) + (p.y - sy) * (p.y - sy);
            if (live && d < bestDist) {
                bestDist = d;
                best = std::array<float, 2>{p.x, p.y};
            }
        }
        return best;
    }

    static const enemybase* nearestTarget(newgame& g) {
        return nearestWhere(g, [](const enemybase& e) {
            return e.isbullet == 0 && std::string_view(e.className()).find("bullet") == std::string_view::npos;
        });
    }

    const enemybase* nearestBoss(newgame& g) const {
        return nearestWhere(g, [this](const enemybase& e) {
            for (const std::string& boss : steering_.bosses)
                if (e.className() == boss) return true;
            return false;
        });
    }

    template <typename Wanted>
    static const enemybase* nearestWhere(newgame& g, Wanted wanted) {
        if (!g.p1) return nullptr;
        const float sx = g.p1->x, sy = -g.p1->y;
        const enemybase* best = nullptr;
        float bestDist = std::numeric_limits<float>::max();
        for (const auto& e : g.enemylist) {
            if (!wanted(*e)) continue;
            const float d = (e->x - sx) * (e->x - sx) + (e->y - sy) * (e->y - sy);
            if (d < bestDist) {
                bestDist = d;
                best = e.get();
            }
        }
        return best;
    }

    SessionRunner runner_;
    Steering steering_;
    static constexpr int kCloseRangeKey = 32;
    long tick_ = 0;
    bool running_ = true;
    std::set<int> held_;
    std::vector<driver::InputEvent> taken_;
};

struct Trial {
    std::string file;
    long every = 0;
    std::vector<Step> steps;
};

// Forks one copy per trial, `parallel` at a time; each copy plays its trial and exits.
void runTrials(SearchRun& run, std::vector<Trial>& trials, int parallel) {
    std::fflush(stdout);
    std::size_t next = 0;
    int alive = 0;
    while (next < trials.size() || alive > 0) {
        while (next < trials.size() && alive < parallel) {
            const Trial& trial = trials[next++];
            const pid_t pid = fork();
            if (pid == 0) {
                std::FILE* out = std::fopen(trial.file.c_str(), "w");
                if (out == nullptr) _exit(3);
                run.play(trial.steps, trial.every, [out](const std::string& l) {
                    std::fputs(l.c_str(), out);
                    std::fputc('\n', out);
                });
                std::fclose(out);
                _exit(0);
            }
            if (pid < 0) throw std::runtime_error("fork failed");
            ++alive;
        }
        int status = 0;
        if (wait(&status) > 0) --alive;
    }
    trials.clear();
}

int serve(const driver::Options& options, Steering steering) {
    platform::sendPrintLinesToStderr(true);
    driver::applyDefaultSettings();
    startHeadlessProgram();
    chooseInputMode();
    resetSessionGlobals();
    resetStageParams();
    platform::seedRnd(options.seed);
    SearchRun run(options, std::move(steering));
    std::vector<Trial> trials;

    std::string text;
    while (std::getline(std::cin, text)) {
        std::istringstream words(text);
        std::string command;
        words >> command;
        try {
            if (command == "advance") {
                std::string last;
                run.play(parseSteps(words), 0, [&last](const std::string& l) { last = l; });
                std::cout << last << std::endl;
            } else if (command == "try") {
                Trial trial;
                words >> trial.file >> trial.every;
                trial.steps = parseSteps(words);
                trials.push_back(std::move(trial));
                std::cout << "queued" << std::endl;
            } else if (command == "go") {
                int parallel = 1;
                words >> parallel;
                runTrials(run, trials, parallel < 1 ? 1 : parallel);
                std::cout << "done" << std::endl;
            } else if (command == "dump") {
                std::string file;
                words >> file;
                std::FILE* out = std::fopen(file.c_str(), "w");
                if (out == nullptr) throw std::runtime_error("cannot write " + file);
                const std::string script = driver::formatInputScript(run.taken());
                std::fputs(script.c_str(), out);
                std::fclose(out);
                std::cout << "dumped" << std::endl;
            } else if (command == "quit") {
                break;
            } else {
                std::cout << "error unknown command " << command << std::endl;
            }
        } catch (const std::exception& error) {
            std::cout << "error " << error.what() << std::endl;
        }
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args{"--headless"};
    Steering steering;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string_view a = argv[i];
            if (a == "--aim" && i + 1 < argc) {
                steering.aimAtTargets = std::string_view(argv[++i]) == "target";
            } else if (a == "--burst-every" && i + 1 < argc) {
                steering.burstEvery = std::stoi(argv[++i]);
            } else if (a == "--boss" && i + 1 < argc) {
                steering.bosses.emplace_back(argv[++i]);
            } else if (a == "--aim-point" && i + 1 < argc) {
                steering.points.push_back(parseAimPoint(argv[++i]));
            } else {
                args.emplace_back(a);
            }
        }
        return serve(driver::parseOptions(args), std::move(steering));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
}
