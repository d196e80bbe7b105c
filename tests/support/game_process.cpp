/*
 * Forks the game executable as a child with its own environment, working folder and, when asked,
 * dropped privileges, and sends its standard output and error to files that the parent reads back.
 * The constructor's child branch sets everything up before execl. Any failure before exec ends the
 * child with its own code: 126 for the log files, 125 for chdir, 124 for dropping privileges and
 * 127 for exec. ended() reaps the child once with WNOHANG and records its exit code. waitForError,
 * waitExit, signal and the destructor all check the reaped_ flag it sets, so a reaped pid is never
 * signalled or waited on again.
 */
#include "game_process.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

std::string readFile(const std::string& path) {
    // A file that cannot be opened yields an empty string, so polling before the child has written
    // anything just finds no text.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Both waits poll at this interval, so a 1000 ms timeout means about 20 checks.
constexpr auto kPollStep = std::chrono::milliseconds(50);

const passwd* nobody() { return getpwnam("nobody"); }

// An unprivileged child cannot read the X authority file of the test's user: it gets a copy of
// its own in its data home.
void handOverXAuthority(const std::string& dataHome, uid_t uid, gid_t gid) {
    const char* xauth = std::getenv("XAUTHORITY");
    if (!xauth || !*xauth) return;
    const std::string copy = dataHome + "/Xauthority";
    std::ofstream(copy, std::ios::binary) << std::ifstream(xauth, std::ios::binary).rdbuf();
    if (chown(copy.c_str(), uid, gid) != 0) return;
    setenv("XAUTHORITY", copy.c_str(), 1);
}

}  // namespace

// 65534 is used when the system has no "nobody" entry.
unsigned GameProcess::unprivilegedUid() { return nobody() ? nobody()->pw_uid : 65534; }
unsigned GameProcess::unprivilegedGid() { return nobody() ? nobody()->pw_gid : 65534; }

GameProcess::GameProcess(const std::string& exe, const std::string& dataHome, const std::string& logDir,
                         const GameProcessOptions& options)
    : outFile_(logDir + "/stdout.txt"), errFile_(logDir + "/stderr.txt") {
    pid_ = fork();
    // In the parent pid_ holds the child's id, or -1 when fork failed, which started() reports;
    // only the child goes on.
    if (pid_ != 0) return;
    // The child: only async-signal-safe calls are strictly allowed, but this process is
    // single-threaded test code until exec.
    setenv("XDG_DATA_HOME", dataHome.c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("BLORPTIDE_NO_MESSAGE_BOX", "1", 1);
    if (options.noDisplay) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }
    const int out = open(outFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(errFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0) _exit(126);
    // From here the game's writes reach the files that output() and errors() read.
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    if (!options.workDir.empty() && chdir(options.workDir.c_str()) != 0) _exit(125);
    if (options.unprivileged && geteuid() == 0) {
        const uid_t uid = unprivilegedUid();
        const gid_t gid = unprivilegedGid();
        // Done while still root so that the copy can be chowned to the new user.
        handOverXAuthority(dataHome, uid, gid);
        setenv("HOME", dataHome.c_str(), 1);
        // Groups are cleared and the gid set before the uid, since after setuid the process can no
        // longer change them.
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0) _exit(124);
    }
    execl(exe.c_str(), exe.c_str(), static_cast<char*>(nullptr));
    _exit(127);
}

GameProcess::~GameProcess() {
    // Kills and reaps the child so that it neither outlives the test nor stays a zombie.
    if (pid_ > 0 && !reaped_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

bool GameProcess::ended() {
    if (reaped_) return true;
    int status = 0;
    // waitpid returns 0 while the child still runs, which gives false here.
    if (pid_ <= 0 || waitpid(pid_, &status, WNOHANG) != pid_) return false;
    reaped_ = true;
    if (WIFEXITED(status)) exitCode_ = WEXITSTATUS(status);
    // For example, a child killed by SIGKILL (9) records -9.
    if (WIFSIGNALED(status)) exitCode_ = -WTERMSIG(status);
    return true;
}

bool GameProcess::waitForError(const std::string& text, int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (std::chrono::steady_clock::now() < end) {
        if (errors().find(text) != std::string::npos) return true;
        // Reads once more after the end, because the child may have written the text between the
        // first read and its exit.
        if (ended()) return errors().find(text) != std::string::npos;
        std::this_thread::sleep_for(kPollStep);
    }
    return false;
}

void GameProcess::signal(int sig) const {
    if (pid_ > 0 && !reaped_) kill(pid_, sig);
}

std::optional<int> GameProcess::waitExit(int timeoutMs) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!ended()) {
        if (std::chrono::steady_clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(kPollStep);
    }
    return exitCode_;
}

std::string GameProcess::output() const { return readFile(outFile_); }
std::string GameProcess::errors() const { return readFile(errFile_); }
