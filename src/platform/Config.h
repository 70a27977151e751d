#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace brivolt {

/// The build's configuration: assets/config.json, overridden member by member by `--config`.
/// Its keys and phrases must never be logged.
struct Config {
    struct Assignment {
        std::string endpoint;  // empty: every assignment is drawn locally
        std::string gameName;
        std::string gameDevName;
        bool forceDevGameName = false;
        std::string accessKey;
        std::string prefix;      // 13 characters
        std::string postfix;     // 6 characters
        std::string separators;  // 9 characters, in the order they are used
    };

    enum class AdsMode { Fill, NoFill, FailShow, FailStart, Silent };

    /// How the local stand-ins behave. Where there is no value, the machine is asked.
    struct StandIns {
        std::optional<bool> reachable;
        AdsMode ads = AdsMode::Fill;
        bool signedIn = true;
        std::optional<bool> haptics;
    };

    /// `monostate` is a value that no getter accepts.
    using RemoteValue = std::variant<std::monostate, bool, int, float, std::string>;
    using RemoteValues = std::map<std::string, RemoteValue, std::less<>>;

    std::string prefsKey;                  // 32 characters
    std::vector<std::string> timeServers;  // "host" or "host:port"
    Assignment assignment;
    RemoteValues remoteSettings;
    StandIns standIns;
};

}  // namespace brivolt
