/*
 * Converts activation records to the forms the store and the service use, and finds records and
 * parents by id. The functions keep no state, and an absent record is reported as an empty
 * optional.
 */
#include "remote_assignment/ActivationRecord.h"

#include <algorithm>

#include "platform/Strings.h"
#include "remote_assignment/JsonWriter.h"
#include "remote_assignment/Nodes.h"

namespace brivolt::QZ {

SeedValue GetSeedObjectValue(const ActivationRecord& record) {
    // A record that was given only a number has no token yet: seed 7 with an empty token gives 7.
    if (record.SeedToken.empty() && record.Seed != 0) return int64_t{record.Seed};
    const auto number = ParseInteger<int64_t>(record.SeedToken);
    // Token "42" becomes the number 42, while "-" or a negative number stays text.
    if (number && *number >= 0) return *number;
    return record.SeedToken;
}

void WriteSeedValue(JsonWriter& json, const SeedValue& seed) {
    if (const auto* number = std::get_if<int64_t>(&seed)) {
        json.Integer(*number);
    } else {
        json.Text(std::get<std::string>(seed));
    }
}

VantroActivatedNode CreateActivatedNodeFromRecord(const std::string& graphId,
                                                  const ActivationRecord& record) {
    // The uid is passed on only for a reportable record; otherwise it is 0.
    return {.ActivationId = record.ActivationId,
            .GraphId = graphId,
            .Assignment = {.Seed = record.Seed,
                           .VariantIndex = record.VariantIndex,
                           .VariantId = record.VariantId,
                           .NodeName = record.NodeName,
                           .GraphId = graphId,
                           .Uid = record.isReportable() ? record.Uid : 0,
                           .HasServerAssignment = record.HasServerAssignment}};
}

std::optional<size_t> FindActivationRecordIndex(std::span<const ActivationRecord> records,
                                                std::string_view activationId) {
    const auto found = std::ranges::find(records, activationId, &ActivationRecord::ActivationId);
    if (found == records.end()) return std::nullopt;
    return found - records.begin();
}

std::vector<std::string> NormalizeParentIds(std::string_view graphId,
                                            std::span<const VantroActivatedNode> parents) {
    std::vector<std::string> ids;
    for (const VantroActivatedNode& parent : parents) {
        if (parent.ActivationId.empty() || GraphIdOf(parent) != graphId) continue;
        // The order of first appearance is kept: parents 6, 7, 6 give 6, 7.
        if (std::ranges::find(ids, parent.ActivationId) == ids.end()) ids.push_back(parent.ActivationId);
    }
    return ids;
}

}  // namespace brivolt::QZ
