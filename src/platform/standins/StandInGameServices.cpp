/*
 * Answers sign-in and score reports through callbacks queued with answers(), and opens the
 * leaderboard at once.
 */
#include "platform/standins/StandInGameServices.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace brivolt {

void StandInGameServices::Activate() {
    Record("activate");
}

void StandInGameServices::SignIn(std::function<void(bool, std::string_view)> done) {
    Record("signIn");
    answers().After(2, [this, done = std::move(done)] {
        // Stored before the callback, so IsSignedIn already agrees with what it is told.
        _signedIn = settings().signedIn;
        done(_signedIn, _signedIn ? "" : "nobody is signed in");
    });
}

void StandInGameServices::ReportScore(std::string_view /*leaderboardId*/, std::int64_t score,
                                      std::function<void(bool)> done) {
    Record("reportScore", {{"score", score}});
    // The sign-in state is read when the answer is given, not when the score is reported.
    answers().After(2, [this, done = std::move(done)] { done(_signedIn); });
}

void StandInGameServices::ShowLeaderboard() {
    Record("showLeaderboard");
    _leaderboardOpen = true;
}

}  // namespace brivolt
