// A video's reward can come when whoever asked for it is gone, or when the level it was for is over.

#include <gmock/gmock.h>

#include "core/DataManager.h"
#include "platform/standins/StandIns.h"
#include "play/PlayHelpers.h"
#include "services/ads/AdsManager.h"
#include "support/UseLoadout.h"
#include "ui/popups/PopupController.h"

namespace brivolt {
namespace {

constexpr int kLevel = 12;

std::uint64_t ShotsLeft() {
    std::uint64_t shots = 0;
    for (const Loadout::Entry& entry : GameController::Instance()->bulletsCount()) shots += entry.shots;
    return shots;
}

void WatchToTheEnd(Game& game) {
    game.RunUntil([] { return !AdsManager::Instance()->isFullScreenAdsShowing(); });
}

/// The seconds of video left when the level is won, as by a last, late explosion: when the reward comes, the
/// offer has gone, or is on its way out.
class LateReward : public testing::TestWithParam<float> {};

TEST_P(LateReward, ForALevelThatWasPassedMeanwhileGrantsNothing) {
    for (const std::string_view offer : {"Continue", "Skip"}) {
        Game game({.level = kLevel});
        UseLoadout(kLevel, {{WeaponType::Shuriken, 1}});
        game.RunOutOfShots();
        if (offer == "Skip") {
            game.Press("btnClosePressed");
            game.RunUntilPopup("Skip");
        }
        game.Press("btnFreePressed");
        const float progress = 1 - GetParam() / StandInAds::kVideoSeconds;
        game.RunUntil([&] { return Service<StandIns>().ads.videoProgress().value_or(0) >= progress; });
        BreakEveryLamp();
        WatchToTheEnd(game);
        RunUntilScreenSettles(game);

        EXPECT_EQ(game.State(), "Pass") << offer;
        EXPECT_EQ(game.Level(), kLevel + 1) << offer;
        EXPECT_EQ(game.Journal().Events("ad_reward_claim").size(), 1u) << offer;
        EXPECT_EQ(ShotsLeft(), 0u) << offer;
        EXPECT_FALSE(DataManager::Instance()->levelSkipped) << offer;
    }
}

INSTANTIATE_TEST_SUITE_P(, LateReward, testing::Values(2.0f, 0.2f));

TEST(Shop, PaysForAVideoThatOutlivesIt) {
    Game game;
    game.Press("ShowPopupShop");
    game.Press("btnFreePressed");
    game.RunFor(1);
    // Nothing in the game closes the shop during a video, but a phone's video may report its reward after
    // the player has left the shop.
    GameController::Instance()->popups().front()->Object().Destroy();
    WatchToTheEnd(game);
    EXPECT_EQ(DataManager::Instance()->gemsCount(), 3);
}

}  // namespace
}  // namespace brivolt
