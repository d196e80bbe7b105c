#pragma once
// The headless driver as a child process: build/blorptide with arguments, its exit code, its
// standard output lines (the JSON report lines) and its standard error, and the fields of such a
// line. Header-only: the test folders define BLORPTIDE_BUILD_DIR.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace testsupport {

struct DriverRun {
    int exitCode = -1;
    std::vector<std::string> lines;  // standard output
    std::string errors;              // standard error
};

// runDriver: runs BLORPTIDE_BUILD_DIR/blorptide with the arguments.
// field: the value of a top-level string or number field of a JSON report line; empty when
// absent.
inline DriverRun runDriver(const std::string& arguments) {
    std::string errorFile = "/tmp/blorptide-driver-stderr-XXXXXX";
    const int fd = mkstemp(errorFile.data());
    if (fd >= 0) close(fd);
    const std::string command = std::string(BLORPTIDE_BUILD_DIR) + "/blorptide " + arguments + " 2>" +
                                (fd >= 0 ? errorFile : std::string("/dev/null"));
    DriverRun run;
    struct Cleanup {
        const std::string& path;
        bool made;
        ~Cleanup() {
            if (made) std::remove(path.c_str());
        }
    } cleanup{errorFile, fd >= 0};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    std::string line;
    std::array<char, 4096> buffer{};
    while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe) != nullptr) {
        line += buffer.data();
        if (!line.empty() && line.back() == '\n') {
            line.pop_back();
            run.lines.push_back(line);
            line.clear();
        }
    }
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (fd >= 0) {
        std::ifstream in(errorFile);
        run.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    return run;
}

inline std::string field(const std::string& line, const std::string& name) {
    const std::string key = "\"" + name + "\":";
    const auto at = line.find(key);
    if (at == std::string::npos) return "";
    auto begin = at + key.size();
    if (line[begin] == '"') {
        const auto end = line.find('"', begin + 1);
        return line.substr(begin + 1, end - begin - 1);
    }
    const auto end = line.find_first_of(",}", begin);
    return line.substr(begin, end - begin);
}

}  // namespace testsupport
