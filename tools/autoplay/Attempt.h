#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "support/Game.h"

namespace brivolt::autoplay {

/// One throw as a player makes it: a direction with y up, and how far the line is pulled.
struct Throw {
    Vec2 direction;
    float pull = Game::kFullPull;
};

/// The names of the levels in play order, as levelsList.txt has them.
std::vector<std::string> LevelNames();

/// The throws that won a level with its seed, kept as text: "seed N", then a line "x y pull" for each.
struct Recording {
    std::uint64_t seed = 1;
    std::vector<Throw> throws;

    void Save(const std::filesystem::path& file) const;
    /// Throws std::runtime_error for a file that is missing or malformed.
    static Recording Load(const std::filesystem::path& file);
};

/// How an attempt at a level ended. It pays for nothing: the first offer to continue ends it as lost.
struct Outcome {
    bool won = false;
    bool over = false;  // won, or out of shots
    int litLamps = 0;
    std::uint64_t shotsLeft = 0;  // of the weapons whose shots are counted
};

/// A fresh install saved at one level, whose tutorial is done and whose daily reward is taken, played from
/// the start screen. The same level, seed and throws always end the same.
class Attempt {
public:
    Attempt(int levelIndex, std::uint64_t seed);

    /// Throws, then waits until the next throw can be made or the level is over.
    Outcome Make(const Throw& shot);
    Outcome Now() const;

    Snapshot Look() const { return _game.Look(); }
    void Picture(const std::filesystem::path& file) { _game.Shot(file); }

private:
    Game _game;
};

}  // namespace brivolt::autoplay
