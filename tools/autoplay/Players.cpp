#include "autoplay/Players.h"

#include <algorithm>
#include <memory>
#include <random>
#include <utility>

namespace brivolt::autoplay {
namespace {

constexpr int kMostShots = 200;  // a level with unlimited shots that cannot be won still ends
constexpr int kMostLampsAimedAt = 16;
constexpr float kLowestDegrees = 30;  // a throw leaves at least this far above the horizontal
constexpr float kFanStepDegrees = 7.5f;

Vec2 Toward(const Snapshot& now, Vec2 pixel) {
    const Vec2 offset = pixel - now.anchor;
    return {offset.x, -offset.y};
}

std::vector<Vec2> LitLamps(const Snapshot& now) {
    std::vector<Vec2> lit;
    for (const Snapshot::Lamp& lamp : now.lamps) {
        if (lamp.state == "On") lit.push_back(lamp.at);
    }
    return lit;
}

/// Lower is better: a win, then a level still in play, then a loss; and the fewer lamps lit the better.
std::pair<int, int> Rank(const Outcome& outcome) {
    const int ending = outcome.won ? 0 : outcome.over ? 2 : 1;
    return {ending, outcome.litLamps};
}

Result Finish(const Outcome& outcome, int shots) {
    return {.won = outcome.won, .shots = shots, .shotsLeft = outcome.won ? outcome.shotsLeft : 0};
}

}  // namespace

Result PlayByAiming(int levelIndex, std::uint64_t seed) {
    std::mt19937 choose(static_cast<std::uint32_t>(seed));
    Attempt attempt(levelIndex, seed);
    Outcome outcome = attempt.Now();
    int shots = 0;
    while (!outcome.over && shots < kMostShots) {
        const Snapshot now = attempt.Look();
        const std::vector<Vec2> lit = LitLamps(now);
        std::uniform_int_distribution<std::size_t> pick(0, lit.size() - 1);
        outcome = attempt.Make({Toward(now, lit[pick(choose)])});
        ++shots;
    }
    return Finish(outcome, shots);
}

std::vector<Throw> Candidates(const Snapshot& now) {
    std::vector<Throw> candidates;
    const std::vector<Vec2> lit = LitLamps(now);
    const std::size_t stride = std::max<std::size_t>(1, lit.size() / kMostLampsAimedAt);
    for (std::size_t i = 0; i < lit.size(); i += stride) candidates.push_back({Toward(now, lit[i])});
    for (float degrees = kLowestDegrees; degrees <= 180 - kLowestDegrees; degrees += kFanStepDegrees) {
        const float radians = glm::radians(degrees);
        candidates.push_back({Vec2(std::cos(radians), std::sin(radians))});
    }
    return candidates;
}

Result PlayBySearching(int levelIndex, std::uint64_t seed) {
    // Only one game runs at a time, so every trial replays the throws made so far.
    const auto replay = [&](const std::vector<Throw>& throws) {
        auto attempt = std::make_unique<Attempt>(levelIndex, seed);
        for (const Throw& shot : throws) attempt->Make(shot);
        return attempt;
    };
    std::vector<Throw> made;
    Outcome outcome;
    while (!outcome.over && static_cast<int>(made.size()) < kMostShots) {
        const std::vector<Throw> candidates = Candidates(replay(made)->Look());
        std::optional<Throw> best;
        for (const Throw& candidate : candidates) {
            const Outcome tried = replay(made)->Make(candidate);
            if (!best || Rank(tried) < Rank(outcome)) {
                best = candidate;
                outcome = tried;
            }
            if (tried.won) break;
        }
        made.push_back(*best);
    }
    Result result = Finish(outcome, static_cast<int>(made.size()));
    result.throws = std::move(made);
    return result;
}

}  // namespace brivolt::autoplay
