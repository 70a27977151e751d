/*
 * Declares game services whose whole state is two flags, one for the sign-in and one for the open
 * leaderboard.
 */
#pragma once

#include "platform/GameServicesSdk.h"
#include "platform/standins/StandIn.h"

namespace brivolt {

/// Has one leaderboard, with nobody on it but the player.
class StandInGameServices final : public GameServicesSdk, private StandIn {
public:
    explicit StandInGameServices(const Context& context) : StandIn(context, "gameServices") {}

    void Activate() override;
    void SignIn(std::function<void(bool, std::string_view)> done) override;
    bool IsSignedIn() const override { return _signedIn; }
    void ReportScore(std::string_view leaderboardId, std::int64_t score,
                     std::function<void(bool)> done) override;
    void ShowLeaderboard() override;

    // ShowLeaderboard sets this and CloseLeaderboard clears it; closing is not journaled.
    bool leaderboardOpen() const { return _leaderboardOpen; }
    void CloseLeaderboard() { _leaderboardOpen = false; }

private:
    // Stays false until the answer to SignIn arrives, whatever the settings say.
    bool _signedIn = false;
    bool _leaderboardOpen = false;
};

}  // namespace brivolt
