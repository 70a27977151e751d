/*
 * Answers questions about a journal in which each line is one JSON object. The lines are kept as
 * text and parsed again for each query by Select, so results come in the order of writing.
 * MemoryJournal collects such lines under a mutex, and its Read hands out a copy that later lines
 * do not change.
 */
#include "support/JournalEntries.h"

#include <fstream>

#include <nlohmann/json.hpp>

namespace brivolt {
namespace {

using nlohmann::ordered_json;
using Texts = JournalEntries::Texts;

// An empty call name selects every call to the service. A line that is not valid JSON throws.
std::vector<ordered_json> Select(const Texts& lines, std::string_view service, std::string_view call = {}) {
    std::vector<ordered_json> entries;
    for (const std::string& line : lines) {
        ordered_json entry = ordered_json::parse(line);
        if (entry["service"] == service && (call.empty() || entry["call"] == call))
            entries.push_back(std::move(entry));
    }
    return entries;
}

}  // namespace

JournalEntries JournalEntries::FromFolder(const std::filesystem::path& dataFolder) {
    Texts lines;
    // A file that cannot be opened gives no lines, and so an empty journal.
    std::ifstream file(dataFolder / "journal.jsonl");
    for (std::string line; std::getline(file, line);) lines.push_back(line);
    return JournalEntries(std::move(lines));
}

Texts JournalEntries::Calls(std::string_view service) const {
    Texts names;
    for (const ordered_json& entry : Select(_lines, service)) names.push_back(entry["call"]);
    return names;
}

Texts JournalEntries::Calls(std::string_view service, std::string_view call) const {
    Texts arguments;
    for (ordered_json& entry : Select(_lines, service, call)) {
        // What remains are the arguments, in the order they were written:
        // {"service":"a","call":"b","x":1} becomes {"x":1}.
        entry.erase("service");
        entry.erase("call");
        arguments.push_back(entry.dump());
    }
    return arguments;
}

Texts JournalEntries::Events() const {
    Texts names;
    for (const ordered_json& entry : Select(_lines, "analytics.primary", "logEvent"))
        names.push_back(entry["name"]);
    return names;
}

Texts JournalEntries::Events(std::string_view name) const {
    Texts parameters;
    for (const ordered_json& entry : Select(_lines, "analytics.primary", "logEvent")) {
        if (entry["name"] == name) parameters.push_back(entry["parameters"].dump());
    }
    return parameters;
}

JournalEntries MemoryJournal::Read() const {
    const std::scoped_lock guard(_mutex);
    return JournalEntries(_lines);
}

void MemoryJournal::Clear() {
    const std::scoped_lock guard(_mutex);
    _lines.clear();
}

void MemoryJournal::Append(std::string_view line) {
    const std::scoped_lock guard(_mutex);
    _lines.emplace_back(line);
}

}  // namespace brivolt
