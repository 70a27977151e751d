#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

namespace brivolt {

/// The platform's sign-in and leaderboards. Callbacks run later, on the main thread.
class GameServicesSdk {
public:
    virtual ~GameServicesSdk() = default;

    virtual void Activate() = 0;
    virtual void SignIn(std::function<void(bool success, std::string_view error)> done) = 0;
    virtual bool IsSignedIn() const = 0;

    virtual void ReportScore(std::string_view leaderboardId, std::int64_t score,
                             std::function<void(bool success)> done) = 0;

    /// The screen is the platform's own: the game regains the focus when the player leaves it.
    virtual void ShowLeaderboard() = 0;
};

}  // namespace brivolt
