#include "platform/desktop/Database.h"

#include <cctype>

#include <fmt/format.h>
#include <sqlite3.h>

namespace brivolt {
namespace {

void Check(int code) {
    if (code != SQLITE_OK) throw DatabaseError(code);
}

std::string UriOf(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const unsigned char c : file.string()) {
        uri += std::isalnum(c) ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return uri;
}

}  // namespace

DatabaseError::DatabaseError(int code) : std::runtime_error(sqlite3_errstr(code)), _code(code) {}

bool DatabaseError::IsDamage() const {
    // Our statements never change, so a plain error means that the table is not ours. A damaged length in
    // the file can ask for more memory than there is, and a game that short of memory would not run at all.
    return _code == SQLITE_NOTADB || _code == SQLITE_CORRUPT || _code == SQLITE_ERROR ||
           _code == SQLITE_NOMEM || _code == SQLITE_TOOBIG;
}

Database::Database(const std::string& name, int flags, const char* fileSystem)
    : _connection(nullptr, sqlite3_close) {
    sqlite3* connection = nullptr;
    const int code = sqlite3_open_v2(name.c_str(), &connection, flags, fileSystem);
    _connection.reset(connection);
    Check(code);
}

Database Database::ForWriting(const std::filesystem::path& file) {
    // A commit is then one append that does not wait for the disk. It survives the death of the process,
    // and a power cut can cost the last moments but not the file.
    Database database(file.string(), SQLITE_OPEN_READWRITE, nullptr);
    database.Execute("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
    return database;
}

Database Database::ForReading(const std::filesystem::path& file) {
    // SQLite wants to make a log where there is none, unless told that the file cannot change.
    // A log that a killed run left is read with its index in memory, which is what exclusive mode does.
    const bool hasLog = std::filesystem::exists(file.string() + "-wal");
    Database database(UriOf(file) + (hasLog ? "" : "?immutable=1"), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                      "unix-none");
    sqlite3_db_config(database._connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    database.Execute("PRAGMA locking_mode = EXCLUSIVE");
    return database;
}

void Database::Execute(const char* sql) {
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

Database::Statement Database::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool Database::Step(const Statement& statement) {
    if (sqlite3_step(statement.get()) == SQLITE_ROW) return true;
    Check(sqlite3_reset(statement.get()));
    return false;
}

}  // namespace brivolt
