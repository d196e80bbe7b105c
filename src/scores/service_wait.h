#pragma once
// What the main thread does while a score-service transfer runs on its worker thread: the
// screen that asked keeps drawing (one frame per pass, with a short status line of its own
// style) and the close request and the system key with Q are answered at once. Only the transfer
// leaves the main thread; every database read or write and every change of game state stays on
// it.
#include <functional>

enum class ServiceWaitStage { Connecting, Sending };

// "connecting..." until the connection to the service stands, then "sending...".
const char* serviceWaitText(ServiceWaitStage stage);

struct ServiceWaitScreen {
    // Draws and shows one frame of the waiting screen with its status line; empty leaves the
    // drawing to the screen installed before.
    std::function<void(ServiceWaitStage stage)> frame;
};

// Installs a waiting screen for the requests made while it lives. Scopes nest: the latest
// frame draws.
class ServiceWaitScope {
public:
    explicit ServiceWaitScope(ServiceWaitScreen screen);
    ~ServiceWaitScope();
    ServiceWaitScope(const ServiceWaitScope&) = delete;
    ServiceWaitScope& operator=(const ServiceWaitScope&) = delete;
};

// One pass of the wait: a frame of the installed screen, or a short pause when none draws. True
// when the player asked to quit (a close request or the system key with Q).
bool serviceWaitPass(ServiceWaitStage stage);

// The quit asked for during a wait, once the transfer was abandoned: the game ends as its quit
// keys end it (quitGame keeps what a run that just ended still owes, results not yet sent
// included).
[[noreturn]] void quitDuringServiceWait();
