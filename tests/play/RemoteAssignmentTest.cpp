/*
 * Runs whole games against a local peer that plays the assignment service, and checks what the
 * game asks, reports and saves. A game waits for its first assignments, plays and wins a level,
 * and then sends an "end" report that credits the activations leading to the win. The tests read
 * the saved records next to the peer's list of requests, so both sides of the exchange are
 * covered. They also cover a service that is down, one that stays silent, and restarts.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "core/DataManager.h"
#include "game/GameController.h"
#include "game/levels/LevelController.h"
#include "remote_assignment/ActivationStore.h"
#include "remote_assignment/AssignmentStore.h"
#include "support/AssignmentPeer.h"
#include "support/Game.h"
#include "support/LogCapture.h"
#include "support/ServedGame.h"

namespace brivolt {
namespace {

using nlohmann::json;
using testing::ElementsAre;

constexpr const char* kGraph = "main_gameflow_brv3";

// Builds a new store over the preferences each time, so it returns what is saved at that moment,
// also after a restart.
std::vector<QZ::ActivationRecord> Activations() {
    return QZ::ActivationStore(Service<Preferences>(), kGraph).LoadActivationRecords();
}

std::vector<QZ::NodeRecord> Assignments() {
    return QZ::AssignmentStore(Service<Preferences>(), kGraph).LoadAssignmentRecords();
}

class OnlineGame : public ServedGame {
public:
    using ServedGame::ServedGame;

    // Waits for six assignments before pressing play, then for either a playable level or the
    // shuriken's button, whichever comes first. The button is pressed only if the level isn't
    // playable yet.
    void Play() {
        WaitFor([] { return Assignments().size() >= 6; });
        Press("BtnPlayPressed");
        // This peer's seeds make the second level's tutorial strict: it holds the aiming line until the
        // shuriken is picked.
        constexpr int kShuriken = static_cast<int>(WeaponType::Shuriken);
        WaitFor([&] { return Look().playable || FindButton("ButtonBulletPressed", kShuriken); });
        if (!Look().playable) Press("ButtonBulletPressed", kShuriken);
        WaitFor([&] { return Look().playable; });
    }

    // Breaks the lamps directly, skipping any that no longer exist, and runs on for a while after
    // the state has become Pass.
    void Win() {
        for (const auto& lamp : GameController::Instance()->levelController()->lampControllers()) {
            if (lamp) lamp->BreakLamp(false, {0, 1});
        }
        RunUntilState("Pass");
        RunFor(2);
    }
};

/// The credit that an "end" report gives each node, by name.
std::map<std::string, float> CreditIn(const AssignmentPeer::Request& end) {
    const json report = json::parse(end.json);
    std::map<std::string, float> credit;
    for (const json& var : report.at("s").at("vars")) credit[var.at("step")] = var.at("data");
    return credit;
}

TEST(RemoteAssignment, ANewPlayerGetsOneUidAndEveryWinCreditsWhatLedToIt) {
    AssignmentPeer peer;
    OnlineGame game(peer.url());
    // Each win adds one assignment to the first six, so the waits are for 7 and then 8.
    for (const size_t wins : {1, 2}) {
        game.Play();
        game.Win();
        game.WaitFor([&] { return Activations().back().HasSentEnd && Assignments().size() == 6 + wins; });
    }
    game.WaitFor(
        [] { return std::ranges::count(Activations(), true, &QZ::ActivationRecord::HasSentReg) == 7; });

    EXPECT_EQ(peer.Requests("uid").size(), 1u);
    // Level 3 was never played; its assignment is requested once level 2 is won.
    EXPECT_EQ(peer.Requests("var").size(), 4u) << "the options, and levels 1 to 3";
    EXPECT_THAT(
        peer.Requests("reg"),
        testing::AllOf(testing::SizeIs(7),
                       testing::Contains(testing::Field(
                           &AssignmentPeer::Request::json,
                           fmt::format(R"({{"q":"reg","u":"4200","p":"peer_game","s":["aos_level_1",{}]}})",
                                       AssignmentPeer::SeedFor("aos_level_1"))))));
    const auto now = static_cast<int64_t>(game.driver().clock().UnixSeconds());
    for (const auto& request : peer.Requests()) {
        EXPECT_TRUE(AssignmentPeer::IsSigned(request, 1'800'000'000, now + 1)) << request.json;
    }

    const auto ends = peer.Requests("end");
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(CreditIn(ends[0]).at("aos_level_1"), 1);
    // Credit shrinks by 0.9 for each step back from the win: 1 for level 2, 0.9 for level 1, 0.81
    // for the settings and 0.729 for the tutorial option. The products are written out in float
    // because the comparison is exact.
    const auto credit = CreditIn(ends[1]);
    EXPECT_EQ(credit.size(), 8u);
    EXPECT_EQ(credit.at("aos_level_2"), 1);
    EXPECT_EQ(credit.at("aos_level_1"), 0.9f);
    EXPECT_EQ(credit.at("aos_startup_settings_applied"), 0.9f * 0.9f);
    EXPECT_EQ(credit.at("aos_opt_8_block_tutorial_shot"), 0.9f * 0.9f * 0.9f);
}

TEST(RemoteAssignment, WithTheServiceDownTheSameRunUsesLocalSeeds) {
    const LogCapture log;
    OnlineGame game(AssignmentPeer::DeadUrl());
    for (int level = 0; level < 2; ++level) {
        game.Play();
        game.Win();
    }

    EXPECT_EQ(game.Level(), 2);
    // The fallback is logged once for the whole run, not once for each level.
    EXPECT_EQ(log.Count("Falling back to local batch assignments. Reason: ConnectionError"), 1);
    const auto activations = Activations();
    ASSERT_EQ(activations.size(), 8u);
    EXPECT_EQ(std::ranges::count(activations, true, &QZ::ActivationRecord::HasServerAssignment), 0);
    // The seventh record names "6" as its parent and the eighth names "7", so the levels form a
    // chain even with local seeds.
    EXPECT_THAT(activations[6].ParentActivationIds, ElementsAre("6"));
    EXPECT_THAT(activations[7].ParentActivationIds, ElementsAre("7"));
}

TEST(RemoteAssignment, ALevelKeepsItsSeedAndItsNodeAcrossARestart) {
    AssignmentPeer peer;
    OnlineGame game(peer.url(), {.level = 200});
    game.Play();
    const auto ammo = game.Look().ammo;
    const size_t lamps = game.Look().lamps.size();

    game.Restart();
    game.Play();
    EXPECT_EQ(game.Look().ammo, ammo);
    EXPECT_EQ(game.Look().lamps.size(), lamps);
    // Playing the unfinished level again reuses its activation. Only after the win below does a
    // new one follow, with "7" as its parent.
    EXPECT_EQ(Activations().size(), 7u);

    game.Win();
    game.WaitFor([] { return Activations().back().HasSentEnd; });
    game.Restart();
    game.Play();
    EXPECT_THAT(Activations().back().ParentActivationIds, ElementsAre("7"));
    EXPECT_EQ(peer.Requests("uid").size(), 1u);
}

// The peer accepts requests but stays silent, so both presses fall in the time when the level
// still waits for its seed. They call the controller directly, with no step between them.
TEST(RemoteAssignment, PressingPlayTwiceBeforeTheSeedArrivesStartsTheLevelOnce) {
    auto peer = std::make_unique<AssignmentPeer>();
    peer->SetBehaviour(AssignmentPeer::Behaviour::Silent);
    OnlineGame game(peer->url(), {.level = 5});
    game.RunUntilState("Logo");
    for (int press = 0; press < 2; ++press) GameController::Instance()->BtnPlayPressed();

    // Destroying the peer ends the wait for an answer, and the level can start. It is held by a
    // pointer so that it can go while the game lives on.
    peer.reset();
    game.WaitFor([&] { return game.Look().playable; });
    game.RunFor(3);

    EXPECT_EQ(Service<Preferences>().GetInt(DataManager::Keys::playsCount), 1);
    EXPECT_EQ(Activations().size(), 7u);
}

}  // namespace
}  // namespace brivolt
