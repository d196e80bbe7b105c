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

void printLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void errorLine(std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

}  // namespace platform
