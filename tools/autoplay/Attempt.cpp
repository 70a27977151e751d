#include "autoplay/Attempt.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <stdexcept>

#include <fmt/format.h>

#include "core/RandomGenerator.h"
#include "platform/desktop/SystemInfo.h"

namespace brivolt::autoplay {
namespace {

constexpr float kLongestSettle = 30;  // seconds; every throw ends well within this

// An unlimited weapon counts down from the largest count like any other.
constexpr std::uint32_t kUnlimitedFrom = std::numeric_limits<std::uint32_t>::max() / 2;

}  // namespace

std::vector<std::string> LevelNames() {
    std::ifstream list(SystemInfo::AssetsFolder() / "levels" / "levelsList.txt");
    std::vector<std::string> names;
    for (std::string line; std::getline(list, line);) {
        if (!line.empty()) names.push_back(line.substr(line.find('/') + 1));
    }
    return names;
}

void Recording::Save(const std::filesystem::path& file) const {
    std::ofstream out(file);
    out << fmt::format("seed {}\n", seed);
    // Nine digits bring a float back exactly, so the replay throws just the same.
    for (const Throw& shot : throws) {
        out << fmt::format("{:.9g} {:.9g} {:.9g}\n", shot.direction.x, shot.direction.y, shot.pull);
    }
}

Recording Recording::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    Recording recording;
    std::string word;
    if (!(in >> word >> recording.seed) || word != "seed") {
        throw std::runtime_error(fmt::format("{}: there is no seed", file.string()));
    }
    for (Throw shot; in >> shot.direction.x >> shot.direction.y >> shot.pull;)
        recording.throws.push_back(shot);
    if (!in.eof()) throw std::runtime_error(fmt::format("{}: a throw is malformed", file.string()));
    return recording;
}

Attempt::Attempt(int levelIndex, std::uint64_t seed) : _game({.level = levelIndex, .seed = seed}) {
    // The level's loadout comes from the seed of its assignment, which the shared generator draws when no
    // server answers. Seeding it too lets each seed play another loadout, as players do.
    RandomGenerator::Instance()->SetSeed(static_cast<std::uint32_t>(seed));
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
