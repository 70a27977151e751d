#include "app/standins/LeaderboardView.h"

#include "core/DataManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "platform/standins/StandIns.h"
#include "ui/localization/LocalizationService.h"

namespace brivolt {

void LeaderboardView::Describe(Fields& fields) {
    DialogView::Describe(fields);
    fields("best", _best);
    fields.Action("leaderboardClose", [this] { Close(); });
}

// The stand-in keeps no scores between launches. It need not: the best one posted is the number of levels
// passed.
void LeaderboardView::Start() {
    _best->SetText(LocalizationService::Get("leaderboard_best", DataManager::Instance()->currentLevel()));
}

void LeaderboardView::OnClosed() {
    Service<StandIns>().gameServices.CloseLeaderboard();

    // Getting the focus back is how the game learns that a screen of the platform has been left.
    World::Current().SetFocused(false);
    World::Current().SetFocused(true);
}

}  // namespace brivolt
