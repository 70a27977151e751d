/*
 * Keeps the activated node of the level in play, in memory per world and as an activation id and
 * level index in the preferences. The node itself is not stored there: it is loaded again by its
 * id from the main graph. Registering and clearing change both places together, and the resolving
 * methods call Initialize first and then try the stored id whenever no node is held. A node and
 * its level index are replaced together through Hold.
 */
#include "remote_assignment/VantroMonetizationAssignmentResolver.h"

#include <fmt/format.h>

#include "core/DataManager.h"
#include "game/GameController.h"
#include "platform/DeviceLog.h"
#include "platform/Preferences.h"
#include "remote_assignment/VantroPluginLudra.h"
#include "remote_assignment/VantroSettingsPathResolver.h"

namespace brivolt {
namespace {

using Node = VantroMonetizationAssignmentResolver::Node;

constexpr std::string_view kLastActiveActivationIdKey =
    "VantroMonetizationAssignmentResolver_LastActiveActivationId";
constexpr std::string_view kLastActiveLevelIndexKey =
    "VantroMonetizationAssignmentResolver_LastActiveLevelIndex";

struct LevelInPlay {
    Node _activeLevelNode;
    int _activeLevelIndex = -1;
    // Hold leaves this alone, so clearing the node does not make Initialize run again.
    bool _initialized = false;
    bool _missingNodeWarningLogged = false;

    void Hold(Node node, int levelIndex) {
        _activeLevelNode = std::move(node);
        _activeLevelIndex = levelIndex;
        // Any change of node, clearing included, lets the missing-node warning be logged once
        // more.
        _missingNodeWarningLogged = false;
    }
};

void Warn(std::string_view text) {
    DeviceLog::Warning(fmt::format("[VantroMonetizationAssignmentResolver] {}", text));
}

int StoredLevelIndex() {
    // Without a stored index the current level stands in, so after a restart with nothing
    // registered the index is the current level, not -1.
    return Service<Preferences>().GetInt(kLastActiveLevelIndexKey, DataManager::Instance()->currentLevel());
}

/// Whether a node is held, after restoring the stored one if need be.
bool HoldsOrRestoresNode(LevelInPlay& level) {
    if (level._activeLevelNode) return true;
    // Tried on each call while no node is held, so an activation that could not be loaded at first
    // may still be found later. A failed load leaves the stored keys as they are.
    const std::string id = Service<Preferences>().GetString(kLastActiveActivationIdKey);
    if (id.empty()) return false;
    Node node =
        QZ::VantroPluginLudra::Instance()->TryLoadActivatedNode(VantroSettingsPathResolver::MainGraphId, id);
    if (!node) return false;
    level.Hold(std::move(node), StoredLevelIndex());
    return true;
}

bool WasMadeFor(const VantroActivatedNode& node, const VantroNodeAssignment& assignment) {
    // The graph, node name and seed decide. The variant is not compared, and a node without an
    // activation id never matches.
    return !node.ActivationId.empty() && node.Assignment.GraphId == assignment.GraphId &&
           node.Assignment.NodeName == assignment.NodeName && node.Assignment.Seed == assignment.Seed;
}

}  // namespace

void VantroMonetizationAssignmentResolver::Initialize() {
    LevelInPlay& level = PerWorld<LevelInPlay>();
    // Marked as done before the restore, whose result is ignored: a failed one is tried again by
    // the resolving methods, not here.
    if (std::exchange(level._initialized, true)) return;
    // Set even if no node can be restored, since the methods that take a level index compare with
    // it before they try the store.
    level._activeLevelIndex = StoredLevelIndex();
    HoldsOrRestoresNode(level);
}

void VantroMonetizationAssignmentResolver::RegisterLevelNode(int levelIndex, const Node& node) {
    if (!node) {
        Warn(fmt::format("Cannot register null activated node for level {}", levelIndex));
        // A null node also drops the previous registration, in memory and in the preferences, so
        // the old node cannot be taken for this level's.
        ClearLevelNode();
        return;
    }
    LevelInPlay& level = PerWorld<LevelInPlay>();
    level.Hold(node, levelIndex);
    // Keeps a later Initialize from reading the index back from the preferences.
    level._initialized = true;

    Preferences& preferences = Service<Preferences>();
    preferences.SetInt(kLastActiveLevelIndexKey, levelIndex);
    preferences.SetString(kLastActiveActivationIdKey, node->ActivationId);
    preferences.Flush();
}

void VantroMonetizationAssignmentResolver::ClearLevelNode() {
    PerWorld<LevelInPlay>().Hold(std::nullopt, -1);
    Preferences& preferences = Service<Preferences>();
    preferences.DeleteKey(kLastActiveLevelIndexKey);
    preferences.DeleteKey(kLastActiveActivationIdKey);
    preferences.Flush();
}

Node VantroMonetizationAssignmentResolver::ResolveCurrentLevelNode() {
    Initialize();
    LevelInPlay& level = PerWorld<LevelInPlay>();
    if (HoldsOrRestoresNode(level)) return level._activeLevelNode;
    // Last resort, after the held and the stored node. The game's node is then held in memory with
    // the index unchanged, but it is not written to the preferences.
    if (const GameController* game = GameController::Instance(); game && game->activeVantroNode()) {
        level.Hold(game->activeVantroNode(), level._activeLevelIndex);
        return level._activeLevelNode;
    }

    // The exchange sets the flag on the first miss, so repeated calls do not fill the log.
    if (!std::exchange(level._missingNodeWarningLogged, true)) {
        Warn(fmt::format("Activated level node is missing. currentLevel: {}, lastActiveLevelIndex: {}",
                         DataManager::Instance()->currentLevel(),
                         Service<Preferences>().GetInt(kLastActiveLevelIndexKey, -1)));
    }
    return std::nullopt;
}

Node VantroMonetizationAssignmentResolver::ResolveLevelNode(int levelIndex) {
    Initialize();
    LevelInPlay& level = PerWorld<LevelInPlay>();
    // The index is compared first, so asking for another level does not touch the store.
    if (levelIndex != level._activeLevelIndex || !HoldsOrRestoresNode(level)) return std::nullopt;
    // Restoring brings the stored index with it.
    return levelIndex == level._activeLevelIndex ? level._activeLevelNode : std::nullopt;
}

Node VantroMonetizationAssignmentResolver::TryResolveRegisteredLevelNode(
    int levelIndex, const VantroNodeAssignment& assignment) {
    Initialize();
    LevelInPlay& level = PerWorld<LevelInPlay>();
    // Another level's index leaves the registration alone. Only a node of this level that does not
    // fit the assignment is cleared below.
    if (levelIndex != level._activeLevelIndex || !HoldsOrRestoresNode(level)) return std::nullopt;
    if (level._activeLevelNode && WasMadeFor(*level._activeLevelNode, assignment))
        return level._activeLevelNode;

    Warn(fmt::format("Saved activation does not match level {} assignment. A new activation will be created.",
                     levelIndex));
    ClearLevelNode();
    return std::nullopt;
}

}  // namespace brivolt
