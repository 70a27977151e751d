// The goal: with 1,000 levels of history, a level's start and its end report each cost at most 16 ms, and
// the cost grows no faster than the history. Each figure includes the work done when the answers arrive,
// which the game does in later frames, and the writes to a real preferences file.
#include <filesystem>

#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include "BenchWorld.h"
#include "core/DataManager.h"
#include "platform/Http.h"
#include "platform/desktop/DataFolder.h"
#include "platform/desktop/SqlitePreferences.h"
#include "remote_assignment/ActivationStore.h"
#include "remote_assignment/AssignmentStore.h"
#include "remote_assignment/Nodes.h"
#include "remote_assignment/VantroMonetizationAssignmentResolver.h"
#include "remote_assignment/VantroPluginLudra.h"
#include "remote_assignment/VantroSettingsPathResolver.h"

namespace brivolt {
namespace {

using Resolver = VantroMonetizationAssignmentResolver;

constexpr int kUid = 123456789;
// Above the largest 32-bit signed integer, so it has to stay unsigned.
constexpr uint32_t kSeed = 3141592653;

// Answers each request with a future that is already fulfilled, so no network time enters the
// figures. The body is a JSON array holding the one seed.
struct InstantService final : Http {
    std::future<HttpResponse> Post(HttpRequest) override {
        std::promise<HttpResponse> answer;
        answer.set_value({.status = 200, .text = fmt::format("[{}]", kSeed)});
        return answer.get_future();
    }
};

struct ScratchPath {
    ~ScratchPath() { std::filesystem::remove_all(path); }

    // The process id keeps benchmarks that run at the same time out of each other's folders.
    std::filesystem::path path =
        std::filesystem::temp_directory_path() / fmt::format("brivolt-bench-{}", getpid());
};

/// A player who has been online for that many levels.
class Veteran {
public:
    // Writes the history straight into the stores instead of playing it. For 1,000 levels it holds
    // the indices 0 to 999 with activation ids 1 to 1000, each naming the id before it as its
    // parent, and the counter is stored as 1000 to match the last id. `_level` is then 1000, the
    // first level not yet started.
    explicit Veteran(int levels) : _level(levels) {
        _bench.world.Provide<Config>(_config);
        _bench.world.Provide<Preferences>(_preferences);
        _bench.world.Provide<Http>(_service);
        QZ::VantroPluginLudra::Instance()->SaveUid(kUid);

        std::vector<QZ::NodeRecord> assignments;
        std::vector<QZ::ActivationRecord> activations;
        for (int index = 0; index < levels; ++index) {
            const std::string name = QZ::BuildNodeName(DataManager::BuildLevelNodeOptions(index));
            assignments.push_back({.NodeName = name, .Seed = kSeed, .HasServerAssignment = true});
            activations.push_back({.ActivationId = fmt::to_string(index + 1),
                                   .NodeName = name,
                                   .Seed = kSeed,
                                   .Uid = kUid,
                                   .HasServerAssignment = true,
                                   .ParentActivationIds = {fmt::to_string(index)}});
        }
        const char* graph = VantroSettingsPathResolver::MainGraphId;
        QZ::AssignmentStore(_preferences, graph).SaveAssignmentRecords(assignments);
        QZ::ActivationStore(_preferences, graph).SaveActivationRecords(activations);
        _preferences.SetString(QZ::ActivationStore::kActivationCounterKey, fmt::to_string(levels));
        // StartNextLevel looks up the node of the level before its own as the parent, so the last
        // level of the history must be registered.
        Resolver::RegisterLevelNode(levels - 1, QZ::CreateActivatedNodeFromRecord(graph, activations.back()));
        // Asks ahead for the first level to be started, as StartNextLevel does for each one after
        // it. The step that follows gives the answer a frame to arrive in.
        DataManager::Instance()->RequestLevelAssignmentAsync(_level, {});
        _bench.world.Step();
    }

    void StartNextLevel() {
        // The lambda reads `_level` when it runs, so it has to run before the increment below. At
        // level 1000 it takes the node of 999 as the parent and registers 1000; run after the
        // increment, it would look for the parent at 1000 instead.
        DataManager::Instance()->RequestLevelAssignmentAsync(_level, [&](const auto& assignment) {
            const VantroActivatedNode previous = Resolver::ResolveLevelNode(_level - 1).value();
            Resolver::RegisterLevelNode(
                _level, QZ::VantroPluginLudra::Instance()->ActivateNode(assignment, {&previous, 1}));
        });
        DataManager::Instance()->RequestLevelAssignmentAsync(++_level, {});
        _bench.world.Step();
    }

    void EndLevel() {
        bool sent = false;
        // The callback writes to a local variable, so it must have run before this method returns.
        // The assertion after the step checks that it did and that the report was sent, or the
        // benchmark would time something else.
        QZ::VantroPluginLudra::Instance()->ReportEnd(Resolver::ResolveCurrentLevelNode(),
                                                     [&](const auto& result) { sent = result.SentToServer; });
        _bench.world.Step();
        BRIVOLT_ASSERT(sent);
    }

private:
    int _level;
    // The order of these members matters. The folder needs the path and the preferences need the
    // folder, and as destruction runs backwards, the files are removed only after the preferences
    // are gone. The world comes last, so that it goes before the services provided to it.
    ScratchPath _scratch;
    DataFolder _folder{_scratch.path};
    SqlitePreferences _preferences{_folder};
    // No request goes to this endpoint, as InstantService is the Http that the world is given.
    Config _config{.assignment = {.endpoint = "http://127.0.0.1/",
                                  .gameName = "bench",
                                  .gameDevName = "bench",
                                  .accessKey = "bench"}};
    InstantService _service;
    BenchWorld _bench;
};

void LevelStartWithHistory(benchmark::State& state) {
    Veteran player(static_cast<int>(state.range()));
    for ([[maybe_unused]] auto level : state) player.StartNextLevel();
    state.SetComplexityN(state.range());
}

void EndReportWithHistory(benchmark::State& state) {
    Veteran player(static_cast<int>(state.range()));
    for ([[maybe_unused]] auto level : state) {
        // Each report gets a level of its own, started off the clock, so only the report is timed.
        // The history still grows by one each time.
        state.PauseTiming();
        player.StartNextLevel();
        state.ResumeTiming();
        player.EndLevel();
    }
    state.SetComplexityN(state.range());
}

void Histories(benchmark::internal::Benchmark* run) {
    // Few iterations, as each one adds a level to the history.
    run->Arg(1000)->Arg(3000)->Arg(10'000)->Iterations(10)->Unit(benchmark::kMillisecond);
    // Fits the times to a multiple of the history's length, which SetComplexityN passes on. A
    // large RMS in the results means that the cost does not grow in proportion.
    run->Complexity(benchmark::oN);
}
BENCHMARK(LevelStartWithHistory)->Apply(Histories);
BENCHMARK(EndReportWithHistory)->Apply(Histories);

}  // namespace
}  // namespace brivolt
