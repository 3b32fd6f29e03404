/*
 * Takes an exclusive flock on a file in the folder and holds it through the open descriptor.
 */
#include "platform/store/DirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace platform {

DirectoryLock::DirectoryLock(const std::filesystem::path& dir) {
    std::error_code ec;
    // The result is ignored because open() below fails and reports the reason if the folder is
    // unusable.
    std::filesystem::create_directories(dir, ec);
    const std::filesystem::path file = dir / fileName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        error_ = file.string() + ": " + std::strerror(errno);
        return;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        heldElsewhere_ = errno == EWOULDBLOCK;
        error_ = heldElsewhere_ ? file.string() + " is held by another process" : file.string() + ": " + std::strerror(errno);
        ::close(fd);
        return;
    }
    // Set only once the lock is taken, so held() is false after either early return.
    fd_ = fd;
}

DirectoryLock::~DirectoryLock() {
    if (fd_ >= 0) ::close(fd_);  // closing the last descriptor drops the lock
}

}  // namespace platform
