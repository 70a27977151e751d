#include "drive/Snapshot.h"

#include "app/Application.h"
#include "core/DataManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"

namespace brivolt {
namespace {

void AddPlayerData(Snapshot& snapshot) {
    const DataManager* data = DataManager::InstanceIfCreated();
    if (!data) return;
    snapshot.level = data->currentLevel();
    snapshot.gems = data->gemsCount();
    snapshot.streak = data->currentScore();
}

}  // namespace

Snapshot TakeSnapshot(const Application& application) {
    Snapshot snapshot;
    snapshot.frame = Time::Frame();
    snapshot.objects = Scene::ObjectCount();
    snapshot.drawCalls = application.drawCalls();
    AddPlayerData(snapshot);
    return snapshot;
}

}  // namespace brivolt
