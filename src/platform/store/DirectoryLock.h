#pragma once

#include <filesystem>
#include <string>

namespace platform {

// An advisory lock on a folder, held while the object lives: at most one
// holder at a time, whether in this process or another (flock on a lock file
// in the folder). The system drops it when the holder's process ends.
class DirectoryLock {
public:
    static constexpr const char* fileName = ".lock";

    // Tries once, without waiting; makes the folder when it is missing.
    explicit DirectoryLock(const std::filesystem::path& dir);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

    bool held() const { return fd_ >= 0; }
    // True when another holder has it (as opposed to a folder that cannot be used).
    bool heldElsewhere() const { return heldElsewhere_; }
    // Why it is not held; empty when it is.
    const std::string& error() const { return error_; }

private:
    int fd_ = -1;
    bool heldElsewhere_ = false;
    std::string error_;
};

}  // namespace platform
