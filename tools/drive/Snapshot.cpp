/*
 * Gathers a snapshot from the running game: the frame, the interface and the object count here,
 * the player's numbers from the data manager, and the play itself through `AddPlay`.
 */
#include "drive/Snapshot.h"

#include "app/Application.h"
#include "core/DataManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Inspection.h"

namespace brivolt {
namespace {

// Asks only for a data manager that already exists, since creating one would make looking change
// the game. Until then the zeros stay.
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
    for (const PressableButton& button : PressableButtons()) {
        snapshot.buttons.push_back(
            {button.action, button.argument, application.letterbox().ToWindow(button.screenPoint)});
    }
    snapshot.texts = VisibleTexts();
    snapshot.objects = Scene::ObjectCount();
    snapshot.drawCalls = application.drawCalls();
    AddPlayerData(snapshot);
    AddPlay(snapshot, application.letterbox());
    // The pointer is null while no alert is up, and the field then stays empty.
    if (const NativeAlert::Message* alert = application.standIns().alert.current())
        snapshot.alert = {alert->title, alert->text};
    return snapshot;
}

}  // namespace brivolt
