#pragma once
// Output channels: the debug log, whose lines are dropped unless a handler is installed, plain
// lines on standard output, and lines for the player on standard error.
#include <functional>
#include <string_view>

namespace platform {

using DebugLogHandler = std::function<void(std::string_view line)>;

// Installs (or, with an empty function, removes) the debug-log handler.
void setDebugLogHandler(DebugLogHandler handler);

// Sends one line to the debug-log handler, if any.
void debugLog(std::string_view line);

// Writes one line and a line end to standard output, or to standard error after
// sendPrintLinesToStderr (the headless driver keeps standard output for its reports).
void printLine(std::string_view line);
void sendPrintLinesToStderr(bool toStderr);

// Writes one line and a line end to standard error.
void errorLine(std::string_view line);

}  // namespace platform
