#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "remote_assignment/JsonWriter.h"
#include "remote_assignment/RecordReader.h"

namespace brivolt::QZ {

/// How one kind of store reads and writes its records, {"records":[{...},...]}.
template <class Record>
struct RecordFormat {
    std::span<const std::string_view> members;
    /// Nothing for a record that is dropped on reading.
    std::optional<Record> (*read)(std::span<const nlohmann::json> values);
    void (*write)(JsonWriter& json, const Record& record);
};

/// The records of the text that a store last read or wrote. A store is read and rewritten whole at every
/// level, and parsing it would take most of a frame once a player has a thousand levels behind them, while
/// comparing it with the text kept here costs next to nothing.
///
/// It hands out what parsing the text gives, always: a text unlike the last is parsed whole, and a write
/// parses the records whose text it changes, each alone, as a record reads the same alone as among others.
template <class Record>
class RecordCache {
public:
    explicit RecordCache(const RecordFormat<Record>& format) : _format(format) {}

    /// Damage yields fewer records, never an error.
    std::vector<Record> Read(std::string text) {
        if (text == _text) return _records;
        Forget();
        std::vector<Record> records;
        if (!ReadRecords(text, _format.members, [&](auto values) { Keep(values, records); })) records.clear();

        // A text that this client wrote comes out the same when its records are written again, which lets
        // the next write tell the records it changes.
        std::vector<Piece> pieces;
        if (Compose(records, pieces, [](size_t, std::string_view) { return true; }) != text) pieces.clear();

        _text = std::move(text);
        _records = std::move(records);
        _pieces = std::move(pieces);
        return _records;
    }

    /// The text to store.
    const std::string& Write(std::span<const Record> records) {
        // Until the new text is known, this knows the empty one.
        RecordCache last(_format);
        last._text = std::exchange(_text, {});
        last._records = std::exchange(_records, {});
        last._pieces = std::exchange(_pieces, {});

        std::vector<Record> read;
        std::vector<Piece> pieces;
        bool sound = true;
        size_t known = 0;  // how many of the last records come before the piece at hand
        std::string text = Compose(records, pieces, [&](size_t index, std::string_view piece) {
            const size_t count = read.size();
            if (index < last._pieces.size() && piece == last.PieceOf(index)) {
                if (last._pieces[index].kept) read.push_back(std::move(last._records[known]));
            } else {
                // The comma before every record but the first is no part of it.
                const std::string alone =
                    std::string(kOpening).append(piece.substr(index == 0 ? 0 : 1)).append("]}");
                sound =
                    ReadRecords(alone, _format.members, [&](auto values) { Keep(values, read); }) && sound;
            }
            if (index < last._pieces.size() && last._pieces[index].kept) ++known;
            return read.size() > count;
        });
        // If a record does not parse, neither does the whole text.
        if (sound) {
            _records = std::move(read);
            _pieces = std::move(pieces);
        }
        _text = std::move(text);
        return _text;
    }

private:
    static constexpr std::string_view kOpening = R"({"records":[)";

    /// One record's text, with the comma before it, and whether reading kept it.
    struct Piece {
        size_t end;
        bool kept;
    };

    /// Leaves the empty text, which has no records, so that a read or write cut short leaves nothing wrong.
    void Forget() {
        _text.clear();
        _records.clear();
        _pieces.clear();
    }

    void Keep(std::span<const nlohmann::json> values, std::vector<Record>& records) const {
        if (auto record = _format.read(values)) records.push_back(std::move(*record));
    }

    std::string_view PieceOf(size_t index) const {
        const size_t start = index == 0 ? kOpening.size() : _pieces[index - 1].end;
        return std::string_view(_text).substr(start, _pieces[index].end - start);
    }

    /// `isKept(index, piece)` says whether reading keeps each record written.
    std::string Compose(std::span<const Record> records, std::vector<Piece>& pieces,
                        const auto& isKept) const {
        JsonWriter json;
        json.BeginObject().Key("records").BeginArray();
        for (size_t index = 0; index < records.size(); ++index) {
            const size_t start = json.View().size();
            _format.write(json, records[index]);
            const size_t end = json.View().size();
            pieces.push_back({end, isKept(index, json.View().substr(start))});
        }
        return json.EndArray().EndObject().Take();
    }

    const RecordFormat<Record>& _format;
    std::string _text;
    std::vector<Record> _records;  // those kept from _text
    std::vector<Piece> _pieces;    // of _text, when it was written by this client; else none
};

/// The cache of the store under `key`. Stores are made for each call, while what they read is worth keeping.
/// The game's thread alone uses them.
template <class Record>
RecordCache<Record>& CacheOf(const RecordFormat<Record>& format, std::string_view key) {
    static std::map<std::string, RecordCache<Record>, std::less<>> caches;
    auto found = caches.find(key);
    if (found == caches.end()) found = caches.try_emplace(std::string(key), format).first;
    return found->second;
}

}  // namespace brivolt::QZ
