#pragma once

#include <string_view>

#include "core/QZSingleton.h"

namespace brivolt {

/// Sign-in to the platform's game services, and their leaderboard.
class GameServicesHelper final : public QZSingleton<GameServicesHelper> {
public:
    /// The sign-in has answered, with success or without.
    static inline Event<> OnGameServiceAuthenticated;
    static inline Event<> OnGameServiceViewOpened;
    static inline Event<> OnGameServiceViewClosed;

    void Initialize();
    bool isAuthenticated() const;

    /// Only a score above 0 is posted.
    void ReportScore(std::string_view leaderboardId, int score);

    /// False when nobody is signed in.
    bool ShowLeaderboard();
    bool viewOpened() const { return _viewOpened; }

private:
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;

    bool _initialized = false;
    bool _viewOpened = false;
};

}  // namespace brivolt
