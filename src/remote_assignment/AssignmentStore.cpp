// One preference text per graph, with one record per node:
//   {"records":[{"nodeName":"aos_level_1","seed":7,"variantIndex":-1,"variantId":null,
//                "hasServerAssignment":true}]}
// A record without a name or a seed is dropped on reading, and so is gone after the next write.
#include "remote_assignment/AssignmentStore.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/Preferences.h"
#include "remote_assignment/JsonWriter.h"
#include "remote_assignment/LenientValues.h"
#include "remote_assignment/RecordCache.h"

namespace brivolt::QZ {
namespace {

// The enumerators index both kMembers and the values handed to ReadRecord, so the two lists must
// stay in the same order: values[kSeed] has to be what was found for "seed". A new member needs an
// entry in both.
enum Member { kNodeName, kSeed, kVariantIndex, kVariantId, kHasServerAssignment };
constexpr std::string_view kMembers[] = {"nodeName", "seed", "variantIndex", "variantId",
                                         "hasServerAssignment"};

std::optional<NodeRecord> ReadRecord(std::span<const nlohmann::json> values) {
    NodeRecord record{.NodeName = GetStringValue(values[kNodeName]),
                      .Seed = GetUintValue(values[kSeed]),
                      .VariantIndex = GetIntValue(values[kVariantIndex], -1),
                      .VariantId = GetStringValue(values[kVariantId]),
                      .HasServerAssignment = GetBoolValue(values[kHasServerAssignment])};
    // GetUintValue gives 0 for a seed that is absent or does not fit 32 unsigned bits, so one test
    // covers them all: a stored seed of -3 reads as 0 and the record is dropped.
    if (record.NodeName.empty() || record.Seed == 0) return std::nullopt;
    return record;
}

void WriteRecord(JsonWriter& json, const NodeRecord& record) {
    json.BeginObject();
    json.Key(kMembers[kNodeName]).Text(record.NodeName);
    json.Key(kMembers[kSeed]).Integer(record.Seed);
    json.Key(kMembers[kVariantIndex]).Integer(record.VariantIndex);
    // An empty id goes out as null, and null reads back as an empty string, so the record survives
    // the round trip unchanged.
    json.Key(kMembers[kVariantId]).TextOrNull(record.VariantId);
    json.Key(kMembers[kHasServerAssignment]).Bool(record.HasServerAssignment);
    json.EndObject();
}

// The cache for each key keeps a reference to this format for the life of the program, so it must
// have static storage.
constexpr RecordFormat<NodeRecord> kFormat{kMembers, ReadRecord, WriteRecord};

}  // namespace

NodeRecord CreateNodeRecord(const VantroNodeAssignment& assignment) {
    return {assignment.NodeName, assignment.Seed, assignment.VariantIndex, assignment.VariantId,
            assignment.HasServerAssignment};
}

// The uid is not part of the record. A seed the service gave takes the current uid, and one
// without a server assignment takes 0.
VantroNodeAssignment CreateAssignmentFromRecord(const NodeRecord& record, std::string graphId,
                                                int64_t currentUid) {
    return {.Seed = record.Seed,
            .VariantIndex = record.VariantIndex,
            .VariantId = record.VariantId,
            .NodeName = record.NodeName,
            .GraphId = std::move(graphId),
            .Uid = record.HasServerAssignment ? currentUid : 0,
            .HasServerAssignment = record.HasServerAssignment};
}

std::optional<size_t> FindNodeRecordIndex(std::span<const NodeRecord> records, std::string_view nodeName) {
    const auto found = std::ranges::find(records, nodeName, &NodeRecord::NodeName);
    if (found == records.end()) return std::nullopt;
    return found - records.begin();
}

AssignmentStore::AssignmentStore(Preferences& preferences, std::string_view normalizedGraphId)
    : _preferences(preferences), _key(GetAssignmentStorageKey(normalizedGraphId)) {}

// The id is appended as it stands, so callers must normalize it first, or the same graph ends up
// under two keys. The graph "main" is stored under "VantroPluginLudra_Assignments_main".
std::string AssignmentStore::GetAssignmentStorageKey(std::string_view normalizedGraphId) {
    return std::string(kAssignmentKeyPrefix).append(normalizedGraphId);
}

std::vector<NodeRecord> AssignmentStore::LoadAssignmentRecords() const {
    return CacheOf(kFormat, _key).Read(_preferences.GetString(_key));
}

// Replaces the graph's whole list, so pass every record that is to stay. Each call also flushes,
// which is why a batch is better merged in one go.
void AssignmentStore::SaveAssignmentRecords(std::span<const NodeRecord> records) {
    _preferences.SetString(_key, CacheOf(kFormat, _key).Write(records));
    _preferences.Flush();
}

void AssignmentStore::MergeAssignmentIntoStoredRecords(const VantroNodeAssignment& assignment) {
    MergeAssignmentsIntoStoredRecords({&assignment, 1});
}

// Loads once, changes the list in memory and saves once. With a and b stored, merging b, c, c
// leaves a, b, c: the search also sees records appended in this loop, so the later c overwrites
// the earlier.
void AssignmentStore::MergeAssignmentsIntoStoredRecords(std::span<const VantroNodeAssignment> assignments) {
    if (assignments.empty()) return;
    std::vector<NodeRecord> records = LoadAssignmentRecords();
    for (const VantroNodeAssignment& assignment : assignments) {
        const auto index = FindNodeRecordIndex(records, assignment.NodeName);
        // Appending may move the vector's elements, so the reference is taken afresh for each
        // assignment and must not outlive its turn.
        NodeRecord& record = index ? records[*index] : records.emplace_back();
        record = CreateNodeRecord(assignment);
    }
    SaveAssignmentRecords(records);
}

}  // namespace brivolt::QZ
