#pragma once

#include <cstdint>
#include <iosfwd>
#include <map>
#include <set>
#include <string>

namespace brivolt::soak {

struct Settings {
    std::uint64_t seed = 1;
    std::int64_t frames = 10'000;
    int checkEvery = 1;  // frames between two checks
    bool server = true;  // a flaky assignment service on loopback
};

struct Figures {
    std::int64_t frames = 0;
    int installs = 0;
    int restarts = 0;
    double longestFrameMs = 0;
    std::string longestFrame;  // which, and the states around it
    double longestRestartMs = 0;
    int highestLevel = 0;
    int wins = 0;
    std::int64_t earned = 0;
    std::int64_t spent = 0;
    int firstStartScreenObjects = 0;  // on the start screen, with nothing open
    int mostStartScreenObjects = 0;
    int mostObjects = 0;
    long firstKiB = 0;  // resident, once the first install has warmed up
    long mostKiB = 0;
    long firstHeapKiB = 0;  // in use, unless under the sanitizers
    long mostHeapKiB = 0;
    std::map<std::string, int> popups;  // how often each came on top
    std::set<std::string> buttons;      // every action that was offered
};

/// Plays at random from the seed and checks after every few frames that the player can always go on, that
/// the wallet's account holds, and that live objects and memory do not grow. Throws a `Fault` that names
/// the frame otherwise. `progress` hears how far it got now and then.
Figures Soak(const Settings& settings, std::ostream& progress);

}  // namespace brivolt::soak
