#include "game/GameController.h"

#include <fmt/format.h>

#include "core/DataManager.h"
#include "core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "game/levels/BreakEffectMeshCatalogRuntime.h"
#include "game/levels/LampBreakMeshCatalog.h"
#include "platform/DeviceLog.h"
#include "platform/Strings.h"
#include "services/analytics/AnalyticsManager.h"

namespace brivolt {
namespace {

/// Without one the level still plays, and its lamps break without a burst.
const LampBreakMeshCatalog* LoadCatalog(const std::string& templatePath, const std::string& reportedName) {
    const auto* catalog = Resources::Load<LampBreakMeshCatalog>(templatePath + "_BreakMeshCatalog");
    if (!catalog) {
        DeviceLog::Error("[GameController] Missing generated break-effect mesh catalog for " + reportedName +
                         ". Run Generate Break Effect Meshes.");
    }
    return catalog;
}

}  // namespace

void GameController::BtnPlayPressed() {
    HideMenuTutorialHand(true);
    StartNewGame();
}

void GameController::StartNewGame() {
    if (_isStartingGame) {
        Log::Info("[GameController] StartNewGame ignored because a start is already in progress");
        return;
    }
    _isStartingGame = true;
    DataManager::Instance()->GetCurrentLevelAssignmentAsync([self = Handle(this)](const auto& assignment) {
        if (self) self->StartAssignedLevel(assignment);
    });
}

void GameController::ParseLevelsData() {
    if (!levelsList.empty()) return;
    const std::string text = Resources::ReadFile("levels/levelsList.txt").value_or("");
    for (const std::string_view line : Split(text, '\n')) {
        if (!line.empty()) levelsList.emplace_back(line);
    }
    if (levelsList.empty()) throw AssetError("levels/levelsList: is missing or lists no level");
}

std::string GameController::GetTemplatePathWithIndex(int index) const {
    const int count = static_cast<int>(levelsList.size());
    if (index < count) return levelsList[index];

    if (count <= kFirstReusableEndlessLevelIndex) {
        Log::Warning(fmt::format(
            "[GameController] Endless level pool is empty. Levels count: {}, firstReusableIndex: {}", count,
            kFirstReusableEndlessLevelIndex));
        return levelsList.back();
    }
    const auto reusable = static_cast<std::uint32_t>(count - kFirstReusableEndlessLevelIndex);
    const std::uint32_t line = kFirstReusableEndlessLevelIndex + _currentNewLevelSeed % reusable;
    Log::Info(fmt::format("[GameController] Endless level {} with seed {} reuses line {}: {}", index,
                          _currentNewLevelSeed, line, levelsList[line]));
    return levelsList[line];
}

SceneObject& GameController::LoadLevel(const Template& level, const LampBreakMeshCatalog* catalog) {
    struct ClearOnLeaving {
        ~ClearOnLeaving() { BreakEffectMeshCatalogRuntime::ClearPendingCatalog(); }
    } const clear;
    BreakEffectMeshCatalogRuntime::SetPendingCatalog(catalog);
    return Scene::Instantiate(level, Vec3(0), 0, _gameLayer);
}

SceneObject& GameController::LoadMenuScene(const Template* lamps) {
    if (!lamps) throw AssetError("scenes/Game: a screen has no lamp scene");
    return LoadLevel(*lamps, LoadMenuBreakMeshCatalog(lamps));
}

const LampBreakMeshCatalog* GameController::LoadMenuBreakMeshCatalog(const Template* lamps) const {
    return lamps ? LoadCatalog("levels/" + lamps->Name(), lamps->Name()) : nullptr;
}

SceneObject& GameController::GenerateLevel() {
    DataManager& data = *DataManager::Instance();
    const int index = data.currentLevel();
    // Looked for before anything changes: a level that is missing stops the game with the progress untouched.
    const std::string path = GetTemplatePathWithIndex(index);
    const Template* layout = Resources::Load<Template>(path);
    if (!layout) {
        throw AssetError(
            fmt::format("levels/levelsList: level {} is {}, which does not exist", index + 1, path));
    }
    if (index > 0) data.UpdateActiveColorScheme();

    SceneObject& level = LoadLevel(*layout, LoadCatalog(path, path));
    PlaceWoodenBumpers(level);
    PlaceBonuses(level, index);

    _ammoUsed = 0;
    _weaponUsedCount = {};
    _levelOpen = true;
    _levelPassed = false;
    levelProgress = 0;
    data.IncreasePlaysCount();
    data.SetActiveLevel(data.currentLevelNumber());
    AnalyticsManager::Instance()->LogQZLevelEvent(AnalyticsKeys::level_started);
    return level;
}

}  // namespace brivolt
