#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Assert.h"

namespace brivolt {

/// An empty folder that is removed, with all in it, when this ends.
class TempFolder {
public:
    TempFolder() {
        std::string name = std::filesystem::temp_directory_path() / "brivolt-XXXXXX";
        BRIVOLT_ASSERT(mkdtemp(name.data()));
        _path = name;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

}  // namespace brivolt
