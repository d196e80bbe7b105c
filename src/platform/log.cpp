/*
 * Routes three kinds of output: debug lines go to one stored handler and vanish while it is empty,
 * print lines follow a process-wide switch, and error lines always go to standard error.
 */
#include "platform/log.h"

#include <cstdio>

namespace platform {
namespace {
DebugLogHandler& handler() {
    static DebugLogHandler h;
    return h;
}
}  // namespace

void setDebugLogHandler(DebugLogHandler h) { handler() = std::move(h); }

void debugLog(std::string_view line) {
    if (auto& h = handler()) h(line);
}

namespace {
bool gPrintToStderr = false;
}  // namespace

void sendPrintLinesToStderr(bool toStderr) { gPrintToStderr = toStderr; }

void printLine(std::string_view line) {
    std::FILE* out = gPrintToStderr ? stderr : stdout;
    std::fwrite(line.data(), 1, line.size(), out);
    std::fputc('\n', out);
    // Flushed after each line so that it appears at once.
    std::fflush(out);
}

void errorLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

}  // namespace platform
