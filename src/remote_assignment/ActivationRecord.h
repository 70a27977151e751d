#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "remote_assignment/VantroRecords.h"

namespace brivolt::QZ {

class JsonWriter;

inline constexpr std::string_view kPassthroughSeed = "-";

/// One node of the graph of what the player has met. A passthrough has no assignment of its own: it only
/// joins its parents.
struct ActivationRecord {
    std::string ActivationId;
    std::string NodeName;
    uint32_t Seed = 0;
    std::string SeedToken;  // the seed in decimal, or kPassthroughSeed
    int32_t VariantIndex = -1;
    std::string VariantId;
    int64_t Uid = 0;
    bool HasServerAssignment = false;
    bool IsPassthrough = false;
    bool HasSentReg = false;
    bool HasSentEnd = false;
    std::vector<std::string> ParentActivationIds;

    /// The service is told nothing of seeds drawn on the device.
    bool isReportable() const { return HasServerAssignment || IsPassthrough; }
};

/// A seed as the store and the service see it: a number where it is one.
using SeedValue = std::variant<int64_t, std::string>;
SeedValue GetSeedObjectValue(const ActivationRecord& record);
void WriteSeedValue(JsonWriter& json, const SeedValue& seed);

VantroActivatedNode CreateActivatedNodeFromRecord(const std::string& graphId, const ActivationRecord& record);
std::optional<size_t> FindActivationRecordIndex(std::span<const ActivationRecord> records,
                                                std::string_view activationId);

/// The ids of those parents that belong to the graph, each once.
std::vector<std::string> NormalizeParentIds(std::string_view graphId,
                                            std::span<const VantroActivatedNode> parents);

}  // namespace brivolt::QZ
