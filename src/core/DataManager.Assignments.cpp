/*
 * Answers requests for level assignments from a cache, or else through the plugin, with one
 * request under way per level. Callers that ask meanwhile wait in a list, and
 * CompleteLevelAssignment stores the answer and calls them all. Both maps are keyed by the level
 * index.
 */
#include "core/DataManager.h"

#include <fmt/format.h>

#include "core/Log.h"
#include "remote_assignment/VantroPluginLudra.h"
#include "remote_assignment/VantroSettingsPathResolver.h"

namespace brivolt {

VantroNodeOptions DataManager::BuildLevelNodeOptions(int levelIndex) {
    // Node keys count from one, so index 0 gives the prefix followed by 1. Widening first keeps
    // the addition from overflowing.
    return {.NodeKey = fmt::format("{}{}", kVantroLevelNodePrefix, int64_t{levelIndex} + 1),
            .GraphId = VantroSettingsPathResolver::MainGraphId};
}

void DataManager::GetCurrentLevelAssignmentAsync(AssignmentCallback callback) {
    RequestLevelAssignmentAsync(currentLevel(), std::move(callback));
}

void DataManager::FetchNextLevelAssignmentFromServer(bool forceCurrentLevel) {
    // The empty callback means the answer only fills the cache.
    RequestLevelAssignmentAsync(forceCurrentLevel ? currentLevel() : Successor(currentLevel()), {});
}

void DataManager::RequestLevelAssignmentAsync(int levelIndex, AssignmentCallback callback) {
    if (const auto cached = _cachedAssignments.find(levelIndex); cached != _cachedAssignments.end()) {
        Log::Info(fmt::format("[DataManager] Found cached assignment for levelIndex {}", levelIndex));
        if (callback) callback(cached->second);
        return;
    }

    // Listed before the request starts, which may answer at once.
    const auto [pending, isFirst] = _pendingAssignmentCallbacks.try_emplace(levelIndex);
    pending->second.push_back(std::move(callback));
    // A request for this level is already under way, and its answer will serve this callback too.
    if (!isFirst) return;

    Log::Info(fmt::format("[DataManager] Fetching level index {} assignment", levelIndex));
    QZ::VantroPluginLudra::Instance()->RequestNodeAssignmentAsync(
        BuildLevelNodeOptions(levelIndex), {}, [self = Handle(this), levelIndex](const auto& assignment) {
            if (self) self->CompleteLevelAssignment(levelIndex, assignment);
        });
}

void DataManager::CompleteLevelAssignment(int levelIndex,
                                          const std::optional<VantroNodeAssignment>& assignment) {
    // A missing answer is not cached, so the next call asks again.
    if (assignment) _cachedAssignments[levelIndex] = *assignment;
    // Taken out of the map before the calls, so a callback may request the same level without
    // changing the list being walked.
    const auto waiting = _pendingAssignmentCallbacks.extract(levelIndex);
    for (const AssignmentCallback& callback : waiting.mapped()) {
        if (callback) callback(assignment);
    }
}

}  // namespace brivolt
