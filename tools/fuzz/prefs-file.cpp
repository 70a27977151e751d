// Any bytes as the saved preferences file. The game either reads it or sets it aside and starts afresh,
// and in both cases what it saves next is there at the next launch. The one exception is damage that
// neither reading nor saving meets: the next launch then finds it, and tells the player so.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include <fmt/format.h>
#include <unistd.h>

#include "Check.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/SqlitePreferences.h"

namespace {

using namespace brivolt;
namespace fs = std::filesystem;

void ReadEverything(const Preferences& preferences) {
    for (const char* key : {"zelt.dm.kcl", "zelt.dm.kgc", "text", ""}) {
        preferences.GetInt(key);
        preferences.GetFloat(key);
        preferences.GetString(key);
        preferences.HasKey(key);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Memory-backed, so that a run costs no disk.
    static const fs::path folder = fmt::format("/dev/shm/brivolt-fuzz-{}", getpid());
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::ofstream(folder / "prefs.sqlite3", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), size);
    {
        DataFolder files(folder);
        SqlitePreferences preferences(files);
        ReadEverything(preferences);
        preferences.SetInt("zelt.dm.kcl", 7);
        preferences.SetString("text", "kept");
    }
    DataFolder files(folder);
    const SqlitePreferences preferences(files);
    const bool kept = preferences.GetInt("zelt.dm.kcl") == 7 && preferences.GetString("text") == "kept";
    FUZZ_CHECK(kept == preferences.notice().empty());
    return 0;
}
