// blorptide: the executable. Start-up, the outer loop and shutdown live in src/app.
#include <cstdio>
#include <string_view>

#include "app/game_main.h"
#include "platform/log.h"

// Registers the music, sounds and fonts linked into the executable (generated from
// cmake/EmbeddedFiles.cmake); runs before anything else.
void registerEmbeddedFiles();

int main() {
    registerEmbeddedFiles();
    // The debug log goes to standard error; the game writes no log file.
    platform::setDebugLogHandler([](std::string_view line) {
        std::fwrite(line.data(), 1, line.size(), stderr);
        std::fputc('\n', stderr);
    });
    runGame();
}
