#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "remote_assignment/VantroRecords.h"

// How nodes and graphs are named, and how a seed picks a node's variant. The service and the stored
// records both know nodes by these names, so the rules cannot change.
namespace brivolt::QZ {

inline constexpr std::string_view kPlatformKey = "aos";

/// Lower case, with a dash for every character other than a-z, 0-9 and "_", and no dash at either end.
std::string NormalizeNodePart(std::string_view value, std::string_view fallback = {});
std::string NormalizeGraphId(std::string_view graphId, std::string_view fallbackNodeKey = {});
std::string GraphIdOf(const VantroNodeAssignment& assignment);
std::string GraphIdOf(const VantroActivatedNode& node);

VantroNodeOptions NormalizeNodeOptions(const VantroNodeOptions& options);
VantroNodeMetadata NormalizeNodeMetadata(const VantroNodeMetadata& metadata);

/// Platform, country, language, segment and key, joined by "_": the key "level_5" alone is "aos_level_5".
std::string BuildNodeName(const VantroNodeOptions& options);

struct BatchRequestData {
    VantroNodeOptions Options;
    VantroNodeMetadata Metadata;
    std::string NodeName;
    std::optional<VantroNodeAssignment> Assignment;
};

/// Moves every request into the graph, and keeps the first of those that name the same node.
std::vector<BatchRequestData> NormalizeBatchRequests(const std::string& graphId,
                                                     std::span<const VantroAssignmentBatchRequest> requests);

struct Variant {
    int32_t index = -1;
    std::string id;
};

Variant ResolveVariant(uint32_t seed, const VantroNodeMetadata& metadata);
VantroNodeAssignment CreateAssignment(std::string nodeName, std::string graphId, uint32_t seed, int64_t uid,
                                      bool hasServerAssignment, const VantroNodeMetadata& metadata);

}  // namespace brivolt::QZ
