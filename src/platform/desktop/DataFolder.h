#pragma once

#include <filesystem>

namespace brivolt {

/// The folder with the player's files, held against a second copy of the game for as long as this lives.
class DataFolder {
public:
    /// Makes the folder, for its owner alone. Throws when another copy holds it, or when it is a file.
    /// A disk that refuses a new folder is no reason not to play.
    explicit DataFolder(std::filesystem::path path);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

    /// Sees to it that the file exists and that only its owner can read it. False when the disk refuses.
    bool PrepareFile(const std::filesystem::path& name);

private:
    /// Makes and locks the folder unless that is done. False when another copy holds it.
    bool Claim();

    std::filesystem::path _path;
    int _lock = -1;
};

}  // namespace brivolt
