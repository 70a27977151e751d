/*
 * Follows the start-up options from the batch request through stored assignments and activations
 * to the one node that joins them, and checks which installed versions may use the network at all.
 * Each launch builds a new resolver over the same preferences, so a second launch in a test shows
 * what was kept from the first.
 */
#include <gmock/gmock.h>

#include "remote_assignment/ActivationStore.h"
#include "remote_assignment/AssignmentStore.h"
#include "remote_assignment/ClientTest.h"
#include "remote_assignment/VantroNetworkCohortInitializer.h"
#include "remote_assignment/VantroSettingsPathResolver.h"

namespace brivolt {
namespace {

using QZ::VantroPluginLudra;

class StartUpOptions : public ClientTest {
protected:
    /// A resolver that knows only what is stored, as after a restart.
    VantroSettingsPathResolver& Launch() {
        Handle<VantroSettingsPathResolver> resolver =
            Scene::Create("resolver").AddComponent<VantroSettingsPathResolver>();
        resolver->InitializeNodes();
        RunUntil([&] { return resolver->IsReady(); });
        return *resolver;
    }

    // Reads through a store of its own, so the result reflects what is saved in the preferences.
    std::vector<QZ::ActivationRecord> Activations() {
        return QZ::ActivationStore(preferences, "main_gameflow_brv3").LoadActivationRecords();
    }
};

TEST_F(StartUpOptions, AreAskedForOnceAndJoinedUnderOneNode) {
    // The seeds answer the five names in request order, and a seed picks a variant by its
    // remainder. The last option gets 5, and 5 % 2 = 1 picks "true" from its list of "false" and
    // "true".
    peer.SetAnswer("var", "[1,2,3,4,5]");
    const VantroSettingsPathResolver& first = Launch();
    EXPECT_TRUE(first.BlockTutorialShot());
    EXPECT_EQ(first.GetLevelStartRootParents().at(0).Assignment.NodeName, "aos_startup_settings_applied");
    EXPECT_THAT(Activations().back().ParentActivationIds, testing::ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_EQ(
        peer.Requests("var").at(0).json,
        R"({"q":"var","u":"4200","p":"peer_game","s":["aos_opt_2_banner_start_level",)"
        R"("aos_opt_3_interstitial_start_level","aos_opt_4_show_interstitial_on_bg_return",)"
        R"("aos_opt_5_show_coffee_break","aos_opt_8_block_tutorial_shot"],)"
        R"("m":{"aos_opt_2_banner_start_level":{"path":"#2"},"aos_opt_3_interstitial_start_level":)"
        R"({"path":"#2"},"aos_opt_4_show_interstitial_on_bg_return":{"vars":["true","false"],"path":"#2"},)"
        R"("aos_opt_5_show_coffee_break":{"vars":["true","false"],"path":"#2"},)"
        R"("aos_opt_8_block_tutorial_shot":{"vars":["false","true"],"path":"#2"}}})");

    // The options took ids 1 to 5 and the joining node took 6. A second launch must find that node
    // again, adding neither a record nor a request.
    EXPECT_EQ(Launch().GetLevelStartRootParents().at(0).ActivationId, "6");
    EXPECT_EQ(Activations().size(), 6u);
    EXPECT_EQ(peer.Requests("var").size(), 1u);
}

TEST_F(StartUpOptions, ALostAnswerIsAskedForAgainAndGetsANewJoiningNode) {
    Launch();
    QZ::AssignmentStore store(preferences, "main_gameflow_brv3");
    auto records = store.LoadAssignmentRecords();
    // Drops the assignment of the last option while its activation 5 stays stored. The option is
    // asked for alone, activated as 7, and joined with the four old nodes under 8.
    records.pop_back();
    store.SaveAssignmentRecords(records);
    peer.SetAnswer("var", "[2]");

    const VantroSettingsPathResolver& resolver = Launch();

    EXPECT_FALSE(resolver.BlockTutorialShot());
    EXPECT_EQ(resolver.GetLevelStartRootParents().at(0).ActivationId, "8");
    EXPECT_THAT(Activations().back().ParentActivationIds, testing::ElementsAre("1", "2", "3", "4", "7"));
}

TEST_F(StartUpOptions, AnOldInstallationStaysOfflineForGood) {
    // The second version would pass on its own, but the refusal stored for the first one has to
    // win.
    for (const char* version : {"1.2.6", "1.3.0"}) {
        preferences.SetString("zelt.dm.kav", version);
        VantroNetworkCohortInitializer::Initialize();
        EXPECT_FALSE(VantroPluginLudra::IsNetworkEnabled());
    }
    // The default of -1 tells a stored 0 from a key that was not written.
    EXPECT_EQ(preferences.GetInt("Brivolt_VantroNetworkEnabled_1_2_7", -1), 0);
    EXPECT_EQ(log.Count("[VantroNetworkCohort] Network enabled: False"), 2);

    EXPECT_FALSE(Launch().BlockTutorialShot());
    EXPECT_TRUE(Activations().empty());
    EXPECT_TRUE(peer.Requests().empty());
}

TEST(NetworkCohort, ComparesVersionsPartByPart) {
    // Parts compare as numbers, so 1.10 is above 1.2.7 because 10 > 2. Empty text passes too.
    for (const char* version : {"", "1.2.7", "1.2.7.0", "1.10", "2.0"}) {
        EXPECT_TRUE(VantroNetworkCohortInitializer::ShouldEnableNetwork(version)) << version;
    }
    // The first two are below 1.2.7. The others are refused for their form: one part, five parts,
    // a negative, empty or non-numeric part, or one too large for 32 bits.
    for (const char* version :
         {"1.2.6.9", "1.2", "2", "2.0.0.0.0", "2.-1", "2.", "2.0-beta", "9999999999.0"}) {
        EXPECT_FALSE(VantroNetworkCohortInitializer::ShouldEnableNetwork(version)) << version;
    }
}

}  // namespace
}  // namespace brivolt
