#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "remote_assignment/VantroRecords.h"

namespace brivolt {
class Preferences;
}

namespace brivolt::QZ {

struct NodeRecord {
    std::string NodeName;
    uint32_t Seed = 0;
    int32_t VariantIndex = -1;
    std::string VariantId;
    bool HasServerAssignment = false;
};

NodeRecord CreateNodeRecord(const VantroNodeAssignment& assignment);
/// The stored variant stands even if the node's metadata has changed since. The uid is not stored: a seed
/// from the service counts as given to `currentUid`.
VantroNodeAssignment CreateAssignmentFromRecord(const NodeRecord& record, std::string graphId,
                                                int64_t currentUid);
std::optional<size_t> FindNodeRecordIndex(std::span<const NodeRecord> records, std::string_view nodeName);

/// The seed that each node of one graph was given. Every call goes to the preferences; what their text was
/// last found to hold is kept beside it, for all stores of the graph.
class AssignmentStore {
public:
    static constexpr std::string_view kAssignmentKeyPrefix = "VantroPluginLudra_Assignments_";

    AssignmentStore(Preferences& preferences, std::string_view normalizedGraphId);

    static std::string GetAssignmentStorageKey(std::string_view normalizedGraphId);

    /// Damage yields fewer records, never an error.
    std::vector<NodeRecord> LoadAssignmentRecords() const;
    void SaveAssignmentRecords(std::span<const NodeRecord> records);

    /// Replaces the record of the same node, or appends one.
    void MergeAssignmentIntoStoredRecords(const VantroNodeAssignment& assignment);
    void MergeAssignmentsIntoStoredRecords(std::span<const VantroNodeAssignment> assignments);

private:
    Preferences& _preferences;
    std::string _key;
};

}  // namespace brivolt::QZ
