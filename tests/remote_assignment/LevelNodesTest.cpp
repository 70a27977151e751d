/*
 * Checks that callers asking for the same level share one server request, and that a level node is
 * handed out just for the level and assignment it was registered with. The tests run in the
 * ClientTest world under another name, so answers come from the loopback peer while frames are
 * stepped.
 */
#include <gmock/gmock.h>

#include "core/DataManager.h"
#include "remote_assignment/ClientTest.h"
#include "remote_assignment/VantroMonetizationAssignmentResolver.h"

namespace brivolt {
namespace {

using Resolver = VantroMonetizationAssignmentResolver;
using LevelNodes = ClientTest;

TEST_F(LevelNodes, CallersJoinTheRequestInFlightAndLaterOnesAreAnsweredAtOnce) {
    DataManager& data = *DataManager::Instance();
    preferences.SetInt(DataManager::Keys::currentLevel, 3);
    std::string order;
    const auto ask = [&](char caller) {
        data.RequestLevelAssignmentAsync(4, [&, caller](const auto& assignment) {
            EXPECT_EQ(assignment.value().Seed, AssignmentPeer::SeedFor("aos_level_5"));
            order += caller;
        });
    };

    // With current level 3 the next index is 4, and its node name counts from one: aos_level_5.
    data.FetchNextLevelAssignmentFromServer(false);
    ask('a');
    ask('b');
    RunUntil([&] { return !order.empty(); });
    // No frame runs after this call, so order ends in c only if the callback runs inside the call.
    ask('c');

    EXPECT_EQ(order, "abc");
    EXPECT_EQ(peer.Requests("var").size(), 1u);
}

TEST_F(LevelNodes, TheRegisteredNodeServesOnlyItsOwnLevelAndAssignment) {
    VantroNodeAssignment assignment{.Seed = 7, .NodeName = "aos_level_6", .GraphId = "main_gameflow_brv3"};
    Resolver::RegisterLevelNode(5, Client().ActivateNode(assignment, {}));
    EXPECT_FALSE(Resolver::ResolveLevelNode(3));
    EXPECT_EQ(Resolver::TryResolveRegisteredLevelNode(5, assignment).value().ActivationId, "1");

    assignment.Seed = 8;
    // The second round must add no log line, since the check below allows one line per message.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(Resolver::TryResolveRegisteredLevelNode(5, assignment));
        EXPECT_FALSE(Resolver::ResolveCurrentLevelNode());
    }
    EXPECT_THAT(log.lines,
                testing::ElementsAre(testing::HasSubstr("Saved activation does not match level 5"),
                                     testing::EndsWith("currentLevel: 0, lastActiveLevelIndex: -1")));
}

}  // namespace
}  // namespace brivolt
