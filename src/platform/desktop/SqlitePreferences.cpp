// prefs.sqlite3 has one table, prefs(key TEXT PRIMARY KEY, value). Each value keeps SQLite's own type:
// integer, real or text. Every `Store` is one transaction, so the file always holds a whole frame's state.

#include "platform/desktop/SqlitePreferences.h"

#include <array>
#include <cmath>
#include <fstream>
#include <limits>
#include <utility>

#include <fmt/format.h>
#include <sqlite3.h>

#include "platform/DeviceLog.h"
#include "platform/desktop/DataFolder.h"

namespace brivolt {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFileName = "prefs.sqlite3";
// As SQLite keeps it, without the "IF NOT EXISTS" that it was made with.
constexpr const char* kTableSchema = "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)";

std::string TextAt(sqlite3_stmt* row, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

void Bind(sqlite3_stmt* statement, int place, std::monostate) {
    sqlite3_bind_null(statement, place);
}

void Bind(sqlite3_stmt* statement, int place, int value) {
    sqlite3_bind_int(statement, place, value);
}

void Bind(sqlite3_stmt* statement, int place, float value) {
    sqlite3_bind_double(statement, place, value);
}

void Bind(sqlite3_stmt* statement, int place, const std::string& value) {
    sqlite3_bind_text64(statement, place, value.data(), value.size(), SQLITE_STATIC, SQLITE_UTF8);
}

/// SQLite only reads a file whose header asks for a later way of writing than it knows. It writes 1, or 2
/// in write-ahead mode, at offset 18.
bool AsksForALaterWriter(const fs::path& file) {
    std::array<char, 19> header{};
    std::ifstream(file, std::ios::binary).read(header.data(), header.size());
    return static_cast<unsigned char>(header[18]) > 2;
}

/// Anything but our table and its index, such as a trigger, a view or a table of that name made otherwise,
/// could refuse or swallow every save.
bool HoldsOnlyOurTable(Database& database) {
    const Database::Statement objects = database.Prepare("SELECT type, name, sql FROM sqlite_schema");
    while (Database::Step(objects)) {
        const std::string type = TextAt(objects.get(), 0);
        const std::string name = TextAt(objects.get(), 1);
        const bool ours = (type == "table" && name == "prefs" && TextAt(objects.get(), 2) == kTableSchema) ||
                          (type == "index" && name == "sqlite_autoindex_prefs_1");
        if (!ours) return false;
    }
    return true;
}

}  // namespace

SqlitePreferences::SqlitePreferences(DataFolder& folder) : _folder(folder), _file(folder.path() / kFileName) {
    try {
        if (fs::exists(_file)) Load();
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw std::runtime_error(fmt::format("{}: {}", _file.string(), error.what()));
        _damaged = true;
        fs::path kept = _file;
        Attempt([&] { kept = SetAside(); });
        _notice = fmt::format(
            "Your saved progress could not be read, so the game starts afresh. "
            "The damaged file is kept as {}.",
            kept.filename().string());
        DeviceLog::Error(fmt::format("{}: {}. {}", _file.string(), error.what(), _notice));
    }
    // Making the file waits for the disk, which is better done now than in a frame.
    if (!_damaged) Attempt([this] { Connect(); });
}

SqlitePreferences::~SqlitePreferences() {
    Flush();
}

void SqlitePreferences::Load() {
    Database database = Database::ForReading(_file);
    // A file that might refuse every save keeps what it holds until the first one, which sets it aside and
    // writes everything to a new file. Names of tables are the same in any letter case.
    if (!HoldsOnlyOurTable(database) || AsksForALaterWriter(_file)) {
        _damaged = true;
        DeviceLog::Warning(
            fmt::format("{} is not as the game writes it: progress moves to a new file", _file.string()));
    }
    const Database::Statement table =
        database.Prepare("SELECT 1 FROM sqlite_schema WHERE name = 'prefs' COLLATE NOCASE");
    if (!Database::Step(table)) return;

    Values values;
    const Database::Statement rows = database.Prepare("SELECT key, value FROM prefs");
    while (Database::Step(rows)) {
        Value& value = values[TextAt(rows.get(), 0)];
        const int type = sqlite3_column_type(rows.get(), 1);
        if (type == SQLITE_TEXT) {
            value = TextAt(rows.get(), 1);
        } else if (type == SQLITE_INTEGER) {
            const sqlite3_int64 number = sqlite3_column_int64(rows.get(), 1);
            if (std::in_range<int>(number)) value = static_cast<int>(number);
        } else if (type == SQLITE_FLOAT) {
            const double number = sqlite3_column_double(rows.get(), 1);
            if (std::abs(number) <= std::numeric_limits<float>::max()) value = static_cast<float>(number);
        }
    }
    Adopt(std::move(values));
}

Database& SqlitePreferences::Connect() {
    if (_damaged) SetAside();
    if (!_folder.PrepareFile(kFileName)) throw DatabaseError(SQLITE_CANTOPEN);
    Database& database = _database.emplace(Database::ForWriting(_file));
    database.Execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    return database;
}

bool SqlitePreferences::Store(const Values& values, const Keys& changed) {
    const bool stored = Attempt([&] {
        if (_database) return Write(*_database, values, changed);

        // After a failure the file may be a new one, so it gets everything.
        Database& database = Connect();
        Keys all = changed;
        for (const auto& entry : values) all.insert(entry.first);
        Write(database, values, all);
    });
    if (stored && std::exchange(_failing, false)) DeviceLog::Info("Progress is being saved again");
    return stored;
}

void SqlitePreferences::Write(Database& database, const Values& values, const Keys& keys) {
    const Database::Statement put = database.Prepare("INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)");
    const Database::Statement erase = database.Prepare("DELETE FROM prefs WHERE key = ?");
    database.Execute("BEGIN IMMEDIATE");
    for (const std::string& key : keys) {
        const auto entry = values.find(key);
        const Database::Statement& statement = entry == values.end() ? erase : put;
        Bind(statement.get(), 1, key);
        if (entry != values.end())
            std::visit([&](const auto& value) { Bind(put.get(), 2, value); }, entry->second);
        Database::Step(statement);
    }
    database.Execute("COMMIT");
}

fs::path SqlitePreferences::SetAside() {
    std::string kept = _file.string() + ".damaged";
    for (int copy = 2; fs::exists(kept); ++copy) kept = fmt::format("{}.damaged-{}", _file.string(), copy);

    // The log goes first: left behind, it would be replayed into the new file.
    for (const char* suffix : {"-wal", "-shm", ""}) {
        if (fs::exists(_file.string() + suffix)) fs::rename(_file.string() + suffix, kept + suffix);
    }
    _damaged = false;
    return kept;
}

bool SqlitePreferences::Attempt(const std::function<void()>& writing) {
    std::string reason;
    // Damage found by writing is set aside at once, and the writing done again on a new file: reading
    // does not touch every page, and a later try would come too late for a game that is quitting.
    for (bool first = true;; first = false) {
        try {
            writing();
            return true;
        } catch (const DatabaseError& error) {
            reason = error.what();
            const bool foundDamage = !_damaged && error.IsDamage();
            _damaged = _damaged || error.IsDamage();
            _database.reset();
            if (foundDamage && first) continue;
        } catch (const fs::filesystem_error& error) {
            reason = error.code().message();
        }
        break;
    }

    _database.reset();  // which rolls back what was begun
    if (!std::exchange(_failing, true)) {
        DeviceLog::Error(
            fmt::format("Cannot save progress to {}: {}. Play goes on, and saving will be tried again",
                        _file.string(), reason));
    }
    return false;
}

}  // namespace brivolt
