/*
 * Signs the player in once and passes scores and the leaderboard on to the platform's SDK.
 * Initialize comes first, and its answer arrives later through an event. Opening the leaderboard
 * sets a flag that the next return of focus clears, which is how its closing is noticed.
 */
#include "services/device/GameServicesHelper.h"

#include <utility>

#include <fmt/format.h>

#include "core/Log.h"
#include "platform/GameServicesSdk.h"

namespace brivolt {
namespace {

std::string_view Word(bool value) {
    return value ? "True" : "False";
}

}  // namespace

void GameServicesHelper::Initialize() {
    if (std::exchange(_initialized, true)) return;
    Log::Black("[GameServices] Initialize");
    Service<GameServicesSdk>().Activate();
    Service<GameServicesSdk>().SignIn([](bool success, std::string_view error) {
        Log::Green(fmt::format("[GameServices] OnAuthenticate success: {}, error: {}", Word(success), error));
        // Raised on failure too, so a listener has to ask isAuthenticated() for the outcome.
        OnGameServiceAuthenticated.Raise();
    });
}

bool GameServicesHelper::isAuthenticated() const {
    return Service<GameServicesSdk>().IsSignedIn();
}

void GameServicesHelper::ReportScore(std::string_view leaderboardId, int score) {
    Log::Green(fmt::format("[GameServices] Report score: {}, id: {}", score, leaderboardId));
    if (score <= 0) return;
    Service<GameServicesSdk>().ReportScore(leaderboardId, score, [](bool success) {
        Log::Green(fmt::format("[GameServices] OnReportScore: {}", Word(success)));
    });
}

bool GameServicesHelper::ShowLeaderboard() {
    Log::Green("[GameServices] ShowLeaderboard");
    if (!isAuthenticated()) return false;
    Service<GameServicesSdk>().ShowLeaderboard();
    // Set before the event, so that listeners already see viewOpened() as true.
    _viewOpened = true;
    OnGameServiceViewOpened.Raise();
    return true;
}

void GameServicesHelper::OnPause(bool paused) {
    Log::Black(fmt::format("[GameServices] Paused: {}", Word(paused)));
}

void GameServicesHelper::OnFocus(bool focused) {
    // The exchange clears the flag first, so one opening gives at most one closed event.
    if (focused && std::exchange(_viewOpened, false)) OnGameServiceViewClosed.Raise();
}

}  // namespace brivolt
