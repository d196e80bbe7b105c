#pragma once
// The immutable flag of a file (chattr +i): no process, root's included, may write, rename or
// remove the file while it is set. Setting it needs root (CAP_LINUX_IMMUTABLE) and a file system
// that has the flag (ext4, xfs, btrfs, tmpfs).
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

namespace testsupport {

// Sets or clears the flag; empty when done, otherwise why not.
inline std::string setImmutable(const std::string& path, bool on) {
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return path + ": " + std::strerror(errno);
    int flags = 0;
    std::string why;
    if (ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0) {
        why = path + ": " + std::strerror(errno);
    } else {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        if (ioctl(fd, FS_IOC_SETFLAGS, &flags) != 0) why = path + ": " + std::strerror(errno);
    }
    close(fd);
    return why;
}

}  // namespace testsupport
