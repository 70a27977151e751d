#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/Preferences.h"
#include "platform/desktop/Database.h"

namespace brivolt {

class DataFolder;

class SqlitePreferences final : public Preferences {
public:
    /// Throws when saved progress is there but cannot be read: starting afresh would later overwrite it.
    explicit SqlitePreferences(DataFolder& folder);
    ~SqlitePreferences() override;

    /// What the player must be told when the file was damaged and the game starts afresh, else empty.
    const std::string& notice() const { return _notice; }

private:
    bool Store(const Values& values, const Keys& changed) override;

    void Load();
    Database& Connect();
    static void Write(Database& database, const Values& values, const Keys& keys);
    std::filesystem::path SetAside();
    bool Attempt(const std::function<void()>& writing);

    DataFolder& _folder;
    std::filesystem::path _file;
    std::optional<Database> _database;
    std::string _notice;
    bool _damaged = false;  // and still in our file's place
    bool _failing = false;
};

}  // namespace brivolt
