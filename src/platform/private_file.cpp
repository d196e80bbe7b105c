/*
 * Writes, removes and reads small files with POSIX calls. A write goes to a fresh temporary beside
 * the target, is fsynced, then renamed over the target, and the folder is fsynced afterwards. A
 * removal also fsyncs the folder. A read refuses symbolic links and non-regular files, and stops
 * once the size bound would be passed. Each failure leaves strerror's text, or its own reason, in
 * `why`.
 */
#include "platform/private_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace platform {

namespace {

std::string lastError() { return std::strerror(errno); }

// write may take only part of the buffer, so the loop continues until all of it is gone. EINTR is
// retried. A result of 0 counts as failure, so the loop cannot spin.
bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Flushes the folder holding `path`, so that a rename or removal in it reaches the disk.
void syncFolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    // "a/b" gives "a", "/x" gives "/", and a bare "x" gives ".".
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

bool writeFileWhole(const std::string& path, std::string_view bytes, std::string& why) {
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());  // mode 0600, a name no one else holds
    if (fd < 0) {
        why = lastError();
        return false;
    }
    // The data is flushed before the rename, so the name never points at bytes not yet on the
    // disk.
    bool done = writeAll(fd, bytes) && ::fsync(fd) == 0;
    if (!done) why = lastError();
    // A failed close is reported only when nothing failed earlier, so `why` keeps the first
    // reason.
    if (::close(fd) != 0 && done) {
        why = lastError();
        done = false;
    }
    if (done && std::rename(temporary.c_str(), path.c_str()) != 0) {
        why = lastError();
        done = false;
    }
    if (!done) ::unlink(temporary.c_str());
    // The new name is in place either way; flushing the folder only makes it last a power cut.
    if (done) syncFolderOf(path);
    return done;
}

bool removeFileDurably(const std::string& path, std::string& why) {
    // ENOENT counts as success, so removing twice does no harm.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        why = lastError();
        return false;
    }
    syncFolderOf(path);
    return true;
}

std::optional<std::string> readFileBounded(const std::string& path, std::size_t maxBytes, std::string& why) {
    // O_NOFOLLOW makes the open fail when the last path component is a symbolic link.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        why = lastError();
        return std::nullopt;
    }
    struct stat info {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &info) != 0) {
        why = lastError();
    } else if (!S_ISREG(info.st_mode)) {
        why = "not a regular file";
    } else {
        std::string read;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = lastError();
                break;
            }
            if (n == 0) {
                bytes = std::move(read);
                break;
            }
            // The check runs before appending, so no more than maxBytes is ever held. With
            // maxBytes 5000, a 5000-byte file reads as 4096 and then 904 and is accepted, while a
            // 5001-byte file fails.
            if (read.size() + static_cast<std::size_t>(n) > maxBytes) {
                why = "larger than " + std::to_string(maxBytes) + " bytes";
                break;
            }
            read.append(buffer, static_cast<std::size_t>(n));
        }
    }
    ::close(fd);
    // Filled only at end of file; every other path returns nothing.
    return bytes;
}

}  // namespace platform
