#include <filesystem>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/desktop/DataFolder.h"
#include "platform/desktop/SqlitePreferences.h"

namespace brivolt {
namespace {

/// What the end of a frame costs when the frame changed the player's data.
void CommitOfThreePreferences(benchmark::State& state) {
    const auto path = std::filesystem::temp_directory_path() / fmt::format("brivolt-bench-{}", getpid());
    {
        DataFolder folder(path);
        SqlitePreferences preferences(folder);
        int value = 0;
        for ([[maybe_unused]] auto frame : state) {
            for (const char* key : {"level", "gems", "streak"}) preferences.SetInt(key, ++value);
            preferences.Commit();
        }
    }
    std::filesystem::remove_all(path);
}
BENCHMARK(CommitOfThreePreferences)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace brivolt
