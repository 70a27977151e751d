#pragma once

#include <optional>

#include "remote_assignment/VantroRecords.h"

namespace brivolt {

/// Remembers, across restarts, which activation belongs to the level in play: a level that is played again
/// keeps its node, and its end is reported on that node.
class VantroMonetizationAssignmentResolver {
public:
    using Node = std::optional<VantroActivatedNode>;

    /// Restores the stored node. Only the first call does anything.
    static void Initialize();

    static void RegisterLevelNode(int levelIndex, const Node& node);
    static void ClearLevelNode();

    static Node ResolveCurrentLevelNode();
    /// Nothing unless that level is the one registered last.
    static Node ResolveLevelNode(int levelIndex);
    /// The same, but a node that was made for another assignment is forgotten.
    static Node TryResolveRegisteredLevelNode(int levelIndex, const VantroNodeAssignment& assignment);
};

}  // namespace brivolt
