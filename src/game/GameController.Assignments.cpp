// The level in play as the remote assignment service knows it: its seed, its node and its end.

#include "game/GameController.h"

#include <algorithm>

#include "core/DataManager.h"
#include "core/Log.h"
#include "remote_assignment/VantroMonetizationAssignmentResolver.h"
#include "remote_assignment/VantroPluginLudra.h"
#include "remote_assignment/VantroSettingsPathResolver.h"

namespace brivolt {
namespace {

using LevelNodes = VantroMonetizationAssignmentResolver;
using Node = std::optional<VantroActivatedNode>;

void AddVantroParent(std::vector<VantroActivatedNode>& parents, const Node& node) {
    if (!node || node->ActivationId.empty()) return;
    if (std::ranges::count(parents, node->ActivationId, &VantroActivatedNode::ActivationId) > 0) return;
    parents.push_back(*node);
}

/// The first level hangs under the start-up options, and every later one under the level before it.
std::vector<VantroActivatedNode> BuildVantroParentsForCurrentLevel(const Node& previous) {
    std::vector<VantroActivatedNode> parents;
    if (DataManager::Instance()->currentLevel() == 0) {
        for (const auto& root : VantroSettingsPathResolver::Instance()->GetLevelStartRootParents()) {
            AddVantroParent(parents, root);
        }
    }
    AddVantroParent(parents, previous);
    return parents;
}

/// A level that is played again, even after a restart, keeps its node.
Node ActivateCurrentLevel(const VantroNodeAssignment& assignment) {
    const int level = DataManager::Instance()->currentLevel();
    if (Node node = LevelNodes::TryResolveRegisteredLevelNode(level, assignment)) return node;

    const Node previous = level > 0 ? LevelNodes::ResolveLevelNode(level - 1) : std::nullopt;
    Node node = QZ::VantroPluginLudra::Instance()->ActivateNode(assignment,
                                                                BuildVantroParentsForCurrentLevel(previous));
    LevelNodes::RegisterLevelNode(level, node);
    return node;
}

}  // namespace

void GameController::StartAssignedLevel(const std::optional<VantroNodeAssignment>& assignment) {
    if (!assignment) {
        Log::Warning("[GameController] Vantro assignment is null, game start cancelled");
        _isStartingGame = false;
        return;
    }
    _currentNewLevelSeed = assignment->Seed;
    _currentVantroAssignment = assignment;
    _currentVantroNode = ActivateCurrentLevel(*_currentVantroAssignment);
    SetGameState(GameState::Game, 0);
    _isStartingGame = false;
    DataManager::Instance()->FetchNextLevelAssignmentFromServer(/*forceCurrentLevel=*/false);
}

Node GameController::ResolveCurrentVantroNodeForReporting() const {
    return _currentVantroNode ? _currentVantroNode : LevelNodes::ResolveCurrentLevelNode();
}

void GameController::ReportLevelEnd() {
    if (const Node node = ResolveCurrentVantroNodeForReporting()) {
        QZ::VantroPluginLudra::Instance()->ReportEnd(node);
    }
}

}  // namespace brivolt
