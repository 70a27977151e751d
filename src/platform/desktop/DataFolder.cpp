/*
 * Opens the folder and holds an exclusive lock on that descriptor from construction until the
 * destructor closes it. `PrepareFile` goes through `Claim` as well, so a folder that could not be
 * opened at first is tried again.
 */
#include "platform/desktop/DataFolder.h"

#include <cerrno>
#include <stdexcept>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brivolt {

namespace fs = std::filesystem;

DataFolder::DataFolder(fs::path path) : _path(fs::absolute(path)) {
    if (fs::exists(_path) && !fs::is_directory(_path))
        throw std::runtime_error(_path.string() + " is not a folder");
    if (!Claim()) throw std::runtime_error("another copy of the game is already using " + _path.string());
}

DataFolder::~DataFolder() {
    if (_lock >= 0) close(_lock);
}

// The lock is on the folder itself: that works on a read-only disk, and ends with the process however it
// dies.
bool DataFolder::Claim() {
    if (_lock >= 0) return true;

    std::error_code ignored;
    if (fs::create_directories(_path, ignored)) fs::permissions(_path, fs::perms::owner_all, ignored);
    _lock = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Only a lock held elsewhere is a refusal. A failed open leaves `_lock` at -1 and still
    // returns true, so the next call tries afresh.
    if (_lock < 0 || flock(_lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return true;
    close(std::exchange(_lock, -1));
    return false;
}

bool DataFolder::PrepareFile(const fs::path& name) {
    if (!Claim()) return false;
    const int file = open((_path / name).c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    // The mode given to `open` applies only to a file it creates; this narrows one that was
    // already there.
    fchmod(file, S_IRUSR | S_IWUSR);
    close(file);
    return true;
}

}  // namespace brivolt
