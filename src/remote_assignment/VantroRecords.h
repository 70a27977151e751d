#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What the game and the assignment client hand each other. An empty text is a missing one.
namespace brivolt {

/// Names a node of a graph.
struct VantroNodeOptions {
    std::string NodeKey;
    std::string GraphId;
    std::string PlatformOverride;
    std::string CountryCode;
    std::string LanguageCode;
    std::string Segment;
};

struct VantroVariantDefinition {
    std::string Id;
    std::string Label;
};

/// Tells the service what a node's seed chooses between. Left empty, the seed is used as it is.
struct VantroNodeMetadata {
    int32_t VariantCount = 0;  // counts only while there is no list
    std::vector<VantroVariantDefinition> Variants;
    std::string Path;
};

struct VantroNodeAssignment {
    uint32_t Seed = 0;
    int32_t VariantIndex = -1;
    std::string VariantId;
    std::string NodeName;
    std::string GraphId;
    int64_t Uid = 0;
    bool HasServerAssignment = false;  // false: the seed was drawn on the device

    bool operator==(const VantroNodeAssignment&) const = default;
};

struct VantroAssignmentBatchRequest {
    VantroNodeOptions Options;
    VantroNodeMetadata Metadata;
};

struct VantroAssignmentBatch {
    std::string GraphId;
    std::vector<VantroNodeAssignment> Assignments;

    const VantroNodeAssignment* GetAssignment(std::string_view nodeName) const {
        if (nodeName.empty()) return nullptr;
        for (const VantroNodeAssignment& assignment : Assignments) {
            if (assignment.NodeName == nodeName) return &assignment;
        }
        return nullptr;
    }
    const VantroNodeAssignment* operator[](std::string_view nodeName) const {
        return GetAssignment(nodeName);
    }
};

/// The player has met this node's variant.
struct VantroActivatedNode {
    std::string ActivationId;
    std::string GraphId;
    VantroNodeAssignment Assignment;
};

/// How a report ended: failed, sent, or deliberately kept on the device, with the reason in `Error`.
struct VantroRequestResult {
    bool Success = false;
    bool SentToServer = false;
    std::string Error;

    bool operator==(const VantroRequestResult&) const = default;
};

inline VantroRequestResult CreateFailureResult(std::string_view error) {
    return {.Error = std::string(error)};
}
inline VantroRequestResult CreateSuccessResult() {
    return {.Success = true, .SentToServer = true};
}
inline VantroRequestResult CreateLocalOnlyResult(std::string_view message) {
    return {.Success = true, .Error = std::string(message)};
}

}  // namespace brivolt
