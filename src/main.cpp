// blorptide: the executable. Start-up, the outer loop and shutdown live in src/app; the
// --headless and --stage command lines (one stage, outside the menu) in src/session.
#include <cstdio>
#include <string_view>

#include "app/game_main.h"
#include "platform/log.h"
#include "session/driver_options.h"
#include "session/driver_text.h"
#include "session/stage_run.h"

// Registers the music, sounds and fonts linked into the executable (generated from
// cmake/EmbeddedFiles.cmake); runs before anything else.
void registerEmbeddedFiles();

int main(int argc, char** argv) {
    registerEmbeddedFiles();
    // The debug log goes to standard error; the game writes no log file.
    platform::setDebugLogHandler([](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    });
    driver::Options options;
    try {
        options = driver::parseOptions(argc, argv);
    } catch (const driver::InputError& error) {
        std::fprintf(stderr, "%s\n%.*s", error.what(), static_cast<int>(driver::usageText().size()),
                     driver::usageText().data());
        return driver::kExitBadInput;
    }
    switch (options.mode) {
        case driver::RunMode::Headless: return runHeadlessStage(options);
        case driver::RunMode::Windowed: return runWindowedStage(options);
        case driver::RunMode::Game: break;
    }
    runGame();
}
