#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace brivolt {

class DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(int code);

    /// The file is at fault, not the disk: trying again will not help.
    bool IsDamage() const;

private:
    int _code;
};

/// An SQLite connection whose every failure is a `DatabaseError`.
class Database {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    /// Opens an existing file in write-ahead mode.
    static Database ForWriting(const std::filesystem::path& file);

    /// Writes nothing and locks nothing, so it works on a full or read-only disk.
    static Database ForReading(const std::filesystem::path& file);

    void Execute(const char* sql);
    Statement Prepare(const char* sql);

    /// True while there is another row. Once it is false the statement can be bound and run again.
    static bool Step(const Statement& statement);

private:
    Database(const std::string& name, int flags, const char* fileSystem);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

}  // namespace brivolt
