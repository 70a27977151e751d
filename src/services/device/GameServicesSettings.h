/*
 * Describes the game services' data: the application's ids, the leaderboards and the achievements.
 * GameServiceID keeps one entry's id for each platform, and AchievementData wraps one with its
 * step count. Callers reach the leaderboards through the shared instance.
 */
#pragma once

#include <string>
#include <vector>

#include "core/QZScriptableSingleton.h"

namespace brivolt {

struct GameServiceID {
    std::string globalId;
    std::string ios;
    std::string android;

    // This platform's id, which is the Android one; AchievementData::id() passes it on.
    const std::string& id() const { return android; }

    void Describe(Fields& fields) {
        fields("globalId", globalId);
        fields("ios", ios);
        fields("android", android);
    }
};

class AchievementData {
public:
    const std::string& id() const { return _id.id(); }

    void Describe(Fields& fields) {
        fields("id", _id);
        fields("stepsToComplete", stepsToComplete);
    }

    int stepsToComplete = 0;

private:
    GameServiceID _id;
};

class GameServicesSettings final : public QZScriptableSingleton<GameServicesSettings> {
public:
    void Describe(Fields& fields) {
        fields("appId", _appId);
        fields("clientId", _clientId);
        fields("leaderboards", _leaderboards);
        fields("achievements", _achievements);
    }

    /// The first is the one for the level reached.
    static const std::vector<GameServiceID>& leaderboards() { return Instance()._leaderboards; }

private:
    std::string _appId;
    std::string _clientId;
    std::vector<GameServiceID> _leaderboards;
    std::vector<AchievementData> _achievements;
};

}  // namespace brivolt
