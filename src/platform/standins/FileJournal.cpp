/*
 * Gathers lines in memory, from where a writer thread, or whoever calls Flush, takes them all at
 * once and appends them to the file. One mutex guards the buffer and is held only briefly; the
 * other lets one batch at a time reach the disk. Where both are needed, the file's is locked
 * first.
 */
#include "platform/standins/FileJournal.h"

#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/DeviceLog.h"

namespace brivolt {

namespace fs = std::filesystem;

// The writer is the last member, so it starts once the mutexes and the buffer exist and is joined
// before they go.
FileJournal::FileJournal(const fs::path& folder)
    : _path(folder / "journal.jsonl"),
      _previousPath(folder / "journal.1.jsonl"),
      _writer([this](const std::stop_token& stop) { KeepWriting(stop); }) {}

FileJournal::~FileJournal() {
    Flush();
}

void FileJournal::Append(std::string_view line) {
    {
        const std::scoped_lock guard(_unwrittenMutex);
        // Only a disk that hangs lets this much pile up.
        if (_unwritten.size() + line.size() >= kMaxFileSize) return;
        _unwritten.append(line).push_back('\n');
    }
    _lineAdded.notify_one();
}

void FileJournal::KeepWriting(const std::stop_token& stop) {
    std::unique_lock lock(_unwrittenMutex);
    // Once a stop is asked for, the wait returns whether lines are left, so these are still
    // written before the loop ends.
    while (_lineAdded.wait(lock, stop, [this] { return !_unwritten.empty(); })) {
        // Flush locks this mutex itself, and Append must be able to take it while the disk is
        // busy.
        lock.unlock();
        Flush();
        lock.lock();
    }
}

void FileJournal::Flush() {
    // Held from before the swap until the write ends, so a caller that finds the buffer empty has
    // still waited for the lines another thread took.
    const std::scoped_lock fileGuard(_fileMutex);
    std::string lines;
    {
        const std::scoped_lock guard(_unwrittenMutex);
        lines.swap(_unwritten);
    }
    if (lines.empty() || Write(lines)) return;
    if (!std::exchange(_warned, true)) DeviceLog::Warning("Cannot write the journal " + _path.string());
}

bool FileJournal::Write(std::string_view lines) const {
    std::error_code error;
    std::uintmax_t size = fs::file_size(_path, error);
    if (error) size = 0;
    // With 1048000 bytes in the file, 600 more would pass the limit of 1048576, so it first takes
    // the place of the previous journal and a new one is begun.
    if (size + lines.size() > kMaxFileSize) {
        fs::rename(_path, _previousPath, error);
        if (error) return false;
        size = 0;
    }

    const int file =
        open(_path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR);
    if (file < 0) return false;
    const bool whole = write(file, lines.data(), lines.size()) == std::ssize(lines);
    // Half a line, left by a full disk, would spoil the next one as well.
    if (!whole) fs::resize_file(_path, size, error);
    close(file);
    return whole;
}

}  // namespace brivolt
