#pragma once

#include <condition_variable>
#include <cstddef>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>

#include "platform/standins/Journal.h"

namespace brivolt {

/// Keeps the journal in journal.jsonl, and what came before it in journal.1.jsonl. A thread of its own does
/// the writing, so no frame waits for the disk; lines that the disk refuses are lost, with one warning.
class FileJournal final : public Journal {
public:
    static constexpr std::size_t kMaxFileSize = std::size_t{1024} * 1024;

    explicit FileJournal(const std::filesystem::path& folder);
    ~FileJournal() override;

    /// Returns when everything recorded so far is in the file.
    void Flush();

private:
    void Append(std::string_view line) override;
    void KeepWriting(const std::stop_token& stop);
    bool Write(std::string_view lines) const;

    const std::filesystem::path _path;
    const std::filesystem::path _previousPath;

    std::mutex _unwrittenMutex;
    std::condition_variable_any _lineAdded;
    std::string _unwritten;

    std::mutex _fileMutex;
    bool _warned = false;

    std::jthread _writer;
};

}  // namespace brivolt
