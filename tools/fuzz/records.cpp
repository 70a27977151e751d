// Any text as the stored records of the assignment client: read, written back and read again, the
// records stay as they were written, and the stores go on working.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "Check.h"
#include "platform/Json.h"
#include "platform/Preferences.h"
#include "remote_assignment/ActivationStore.h"
#include "remote_assignment/AssignmentStore.h"
#include "remote_assignment/RecordReader.h"
#include "remote_assignment/ValueOutputs.h"
#include "remote_assignment/VantroDagPayload.h"

namespace {

using namespace brivolt;
using namespace brivolt::QZ;

/// Whatever was read from the damaged text, once written it reads and writes back as it was. The count of
/// records read.
template <class Store, class Records>
size_t CheckWrittenBackStays(Preferences& preferences, Store& store, const std::string& key,
                             Records (Store::*load)() const,
                             void (Store::*save)(std::span<const typename Records::value_type>)) {
    const Records records = (store.*load)();
    (store.*save)(records);
    const std::string written = preferences.GetString(key);
    (store.*save)((store.*load)());
    FUZZ_CHECK(preferences.GetString(key) == written);
    FUZZ_CHECK((store.*load)().size() == records.size());
    return records.size();
}

void CheckAssignments(MemoryPreferences& preferences, std::string_view text) {
    AssignmentStore store(preferences, "graph");
    const std::string key = AssignmentStore::GetAssignmentStorageKey("graph");
    preferences.SetString(key, text);
    CheckWrittenBackStays(preferences, store, key, &AssignmentStore::LoadAssignmentRecords,
                          &AssignmentStore::SaveAssignmentRecords);

    store.MergeAssignmentIntoStoredRecords({.Seed = 7, .NodeName = "aos_level_1", .GraphId = "graph"});
    FUZZ_CHECK(FindNodeRecordIndex(store.LoadAssignmentRecords(), "aos_level_1"));
}

/// The reports made of damaged records are still JSON, however their parents tangle.
void CheckReport(std::span<const ActivationRecord> records) {
    if (records.empty()) return;
    const int64_t uid = records.front().Uid;
    std::vector<std::string> targets{records.front().ActivationId};
    std::vector<VantroActivatedNode> candidates;
    for (const ActivationRecord& record : records)
        candidates.push_back(CreateActivatedNodeFromRecord("graph", record));
    AddEligibleValueOutputs(targets, candidates, "graph", records, uid);
    const VantroDagPayload payload = BuildDagPayload(targets, CollectGraphStateForUid(records, uid), 1);
    FUZZ_CHECK(ParseJson(payload.ToPayloadObject()));
}

void CheckActivations(MemoryPreferences& preferences, std::string_view text) {
    ActivationStore store(preferences, "graph");
    const std::string key = ActivationStore::GetGraphStorageKey("graph");
    preferences.SetString(key, text);
    preferences.SetString(ActivationStore::kActivationCounterKey, text);
    FUZZ_CHECK(ActivationStore::LoadActivationCounter(preferences) >= 0);
    const size_t count =
        CheckWrittenBackStays(preferences, store, key, &ActivationStore::LoadActivationRecords,
                              &ActivationStore::SaveActivationRecords);
    CheckReport(store.LoadActivationRecords());

    ActivationRecord record{.NodeName = "aos_level_1", .Seed = 7, .SeedToken = "7"};
    store.Append(record);
    const auto after = store.LoadActivationRecords();
    FUZZ_CHECK(after.size() == count + 1 && after.back().ActivationId == record.ActivationId);
    for (size_t i = 0; i < count; ++i) FUZZ_CHECK(after[i].ActivationId != record.ActivationId);
    store.UpdateActivationState(record.ActivationId, &ActivationRecord::HasSentReg);
    FUZZ_CHECK(store.LoadActivationRecords().back().HasSentReg);
}

/// The records' reader must judge a text as the general parser does, however deep it nests, and find
/// every object of the "records" that the general parser keeps.
void CheckJudgement(std::string_view text) {
    constexpr std::string_view kMembers[] = {"seed"};
    size_t count = 0;
    const bool read = ReadRecords(text, kMembers, [&](auto) { ++count; });
    FUZZ_CHECK(read == nlohmann::json::accept(text));

    const auto parsed = ParseJson(text);
    if (!parsed) return;
    const nlohmann::json* records =
        parsed->is_object() && parsed->contains("records") ? &parsed->at("records") : nullptr;
    size_t objects = 0;
    if (records && records->is_array())
        objects =
            std::ranges::count_if(*records, [](const nlohmann::json& record) { return record.is_object(); });
    FUZZ_CHECK(count == objects);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    CheckJudgement(text);
    MemoryPreferences preferences;
    CheckAssignments(preferences, text);
    CheckActivations(preferences, text);
    return 0;
}
