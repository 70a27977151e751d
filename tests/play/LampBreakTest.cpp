/*
 * Throws at a lamp and follows the burst and sparkle counts in their pools up from zero and back
 * again.
 */
#include <gtest/gtest.h>

#include "engine/pool/Pooler.h"
#include "game/effects/BreakeEffectController.h"
#include "game/pools/GameplayPoolRegistry.h"
#include "support/Game.h"
#include "support/LogCapture.h"

namespace brivolt {
namespace {

TEST(LampBreak, BurstsAndSparklesFromThePoolsAndLeavesNothingBehind) {
    const LogCapture log;
    Game game({.level = 3});
    game.StartLevel();
    const auto bursts = [] {
        return Pooler::Instance()->ActiveObjects(BreakeEffectController::PoolName).size();
    };
    const auto sparkles = [] { return GameplayPoolRegistry::ActiveCount(GameplayPoolRegistry::Sparkles); };

    game.ThrowAt(game.Look().lamps.front().at);
    // Both effects must be seen active at the same moment first. Without this wait the next one
    // could pass at once, since nothing is active before the lamp breaks.
    game.RunUntil([&] { return bursts() > 0 && sparkles() > 0; });
    game.RunUntil([&] { return bursts() == 0 && sparkles() == 0; });
    EXPECT_EQ(log.Count("break-effect") + log.Count("BreakeEffect"), 0);
}

}  // namespace
}  // namespace brivolt
