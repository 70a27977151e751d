#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/standins/Journal.h"

namespace brivolt {

/// What a journal held at one moment. Arguments and parameters are given as compact JSON.
class JournalEntries {
public:
    using Texts = std::vector<std::string>;

    explicit JournalEntries(Texts lines) : _lines(std::move(lines)) {}
    static JournalEntries FromFolder(const std::filesystem::path& dataFolder);

    const Texts& lines() const { return _lines; }

    /// The names of the calls to one service, and the arguments of each call of one name.
    Texts Calls(std::string_view service) const;
    Texts Calls(std::string_view service, std::string_view call) const;

    /// The names of the primary analytics events, and the parameters of each event of one name.
    Texts Events() const;
    Texts Events(std::string_view name) const;

private:
    Texts _lines;
};

class MemoryJournal final : public Journal {
public:
    JournalEntries Read() const;
    void Clear();

private:
    void Append(std::string_view line) override;

    mutable std::mutex _mutex;
    JournalEntries::Texts _lines;
};

}  // namespace brivolt
