#pragma once
// The game executable run as a child process for tests: its own data folder, no sound device,
// standard output and standard error collected in files, and signals sent to it.
#include <optional>
#include <string>

// How the child is started beyond its defaults.
struct GameProcessOptions {
    std::string workDir;      // the folder it starts in (empty: the test's own)
    bool noDisplay = false;   // DISPLAY and WAYLAND_DISPLAY removed
    bool unprivileged = false;  // run as the user "nobody" when the test runs as root, so that
                                // file permissions bind it; the data home must belong to it
};

class GameProcess {
public:
    // Starts exe with XDG_DATA_HOME = dataHome, SDL's dummy sound driver and no message boxes;
    // its output goes to files in logDir.
    GameProcess(const std::string& exe, const std::string& dataHome, const std::string& logDir,
                const GameProcessOptions& options = {});

    // The user and group ids that an unprivileged child runs as.
    static unsigned unprivilegedUid();
    static unsigned unprivilegedGid();
    // Kills the process when it is still running.
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    bool started() const { return pid_ > 0; }
    // Waits until standard error holds the text; false after timeoutMs or when the process ended.
    bool waitForError(const std::string& text, int timeoutMs);
    void signal(int sig) const;
    // The exit code once the process ends within timeoutMs; a process ended by a signal gives
    // minus the signal number. Nothing on a time-out.
    std::optional<int> waitExit(int timeoutMs);

    std::string output() const;
    std::string errors() const;

private:
    // Collects the exit status when the process has ended; true once it has.
    bool ended();

    int pid_ = -1;
    bool reaped_ = false;
    std::optional<int> exitCode_;
    std::string outFile_;
    std::string errFile_;
};
