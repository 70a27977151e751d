#include "autoplay/Attempt.h"

#include <algorithm>
#include <limits>

namespace brivolt::autoplay {
namespace {

constexpr float kLongestSettle = 30;  // seconds; every throw ends well within this

// An unlimited weapon counts down from the largest count like any other.
constexpr std::uint32_t kUnlimitedFrom = std::numeric_limits<std::uint32_t>::max() / 2;

}  // namespace

Attempt::Attempt(int levelIndex, std::uint64_t seed) : _game({.level = levelIndex, .seed = seed}) {
    _game.StartLevel();
}

Outcome Attempt::Make(const Throw& shot) {
    _game.Throw(shot.direction, shot.pull);
    _game.RunUntil(
        [&] {
            const Snapshot now = _game.Look();
            if (now.state != "Game" || !now.popups.empty()) return true;
            // The last lamp out, the win screen follows; else everything thrown has come to rest.
            const bool lit = std::ranges::count(now.lamps, "On", &Snapshot::Lamp::state) > 0;
            return lit && now.playable && now.projectiles.empty();
        },
        kLongestSettle);
    return Now();
}

Outcome Attempt::Now() const {
    const Snapshot now = _game.Look();
    Outcome outcome;
    outcome.won = now.state == "Pass";
    outcome.over = outcome.won || !now.popups.empty() || now.state != "Game";
    outcome.litLamps = static_cast<int>(std::ranges::count(now.lamps, "On", &Snapshot::Lamp::state));
    for (const auto& [weapon, shots] : now.ammo) {
        if (shots < kUnlimitedFrom) outcome.shotsLeft += shots;
    }
    return outcome;
}

}  // namespace brivolt::autoplay
