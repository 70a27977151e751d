/*
 * Drives the assignment client against the loopback peer, from asking for a seed, through
 * activating nodes, to reporting ends and values. The fixture turns callbacks into return values
 * by stepping frames until an answer arrives. Tests then compare three traces: what the caller
 * got, which requests reached the peer, and what was logged. Requests need a uid first, and a seed
 * found in the store is used before the server is asked, so many tests depend on the order of
 * their calls.
 */
#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "remote_assignment/ClientTest.h"

namespace brivolt {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Behaviour = AssignmentPeer::Behaviour;
using Answer = std::optional<VantroNodeAssignment>;

// Its helpers return a plain value for each call that answers through a callback. They step frames
// while waiting, so nothing else may be expected to stand still during them.
class AssignmentClient : public ClientTest {
protected:
    static VantroNodeOptions Node(std::string key) { return {.NodeKey = std::move(key), .GraphId = "g"}; }

    // The result is unwrapped without a check, because this call falls back to a local seed when
    // the server gives none.
    VantroNodeAssignment Ask(const std::string& key) {
        return Await<Answer>([&](auto done) { Client().RequestNodeAssignmentAsync(Node(key), {}, done); })
            .value();
    }
    // Stays optional, since a request for the server alone may end without an assignment.
    Answer AskServer(const std::string& key, bool forceRefresh) {
        return Await<Answer>(
            [&](auto done) { Client().RequestServerNodeAssignmentAsync(Node(key), {}, done, forceRefresh); });
    }
    std::vector<VantroNodeAssignment> AskBatch(const std::vector<std::string>& keys) {
        std::vector<VantroAssignmentBatchRequest> requests;
        for (const std::string& key : keys) requests.push_back({.Options = {.NodeKey = key}});
        // Takes requests by reference, which holds because Await returns only after the callback
        // has run.
        const auto start = [&](auto done) { Client().RequestNodeAssignmentsAsync("g", requests, done); };
        return Await<VantroAssignmentBatch>(start).Assignments;
    }

    /// Activates the node and leaves the outcome of its registration in `registered`.
    VantroActivatedNode Activate(const VantroNodeAssignment& assignment,
                                 const std::vector<VantroActivatedNode>& parents = {}) {
        // The node comes back from the call itself, while the registration result arrives through
        // the callback, possibly frames later. Hence the node is filled inside the lambda and the
        // result is awaited.
        VantroActivatedNode node;
        registered = Await<VantroRequestResult>(
            [&](auto done) { node = Client().ActivateNode(assignment, parents, done).value(); });
        return node;
    }
    VantroRequestResult End(const std::optional<VantroActivatedNode>& node) {
        return Await<VantroRequestResult>([&](auto done) { Client().ReportEnd(node, done); });
    }

    // Holds the outcome of the latest Activate call, so check it before activating another node.
    VantroRequestResult registered;
};

TEST_F(AssignmentClient, AsksOnceInASignedEnvelopeAndThenAnswersFromTheStore) {
    // A stored uid that is not positive counts as none, which is why a uid request comes first
    // below.
    preferences.SetString("VantroPluginLudra_Uid", "-7");
    const VantroNodeAssignment expected{.Seed = AssignmentPeer::SeedFor("aos_a"),
                                        .NodeName = "aos_a",
                                        .GraphId = "g",
                                        .Uid = 4200,
                                        .HasServerAssignment = true};
    EXPECT_EQ(Ask("A"), expected);
    // Both spellings give the name aos_a, so this call is answered from the store and the peer
    // sees two requests in all.
    EXPECT_EQ(Ask("a"), expected);

    const auto requests = peer.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].json, R"({"q":"uid"})");
    EXPECT_EQ(requests[1].json, R"({"q":"var","u":"4200","p":"peer_game","s":"aos_a"})");
    EXPECT_TRUE(AssignmentPeer::IsSigned(requests[0], 1'800'000'000, 1'800'000'000));
    EXPECT_EQ(requests[0].contentType, "application/octet-stream");
    EXPECT_EQ(requests[0].vantroHeader, "*");

    // Stored assignments are handed out with the uid now saved, so 99 shows at once without a new
    // answer.
    Client().SaveUid(99);
    EXPECT_EQ(Client().TryLoadStoredNodeAssignment(Node("a")).value().Uid, 99);
    // Node b was not stored, and a batch is loaded whole or not at all.
    EXPECT_FALSE(Client().TryLoadStoredNodeAssignments("g", std::vector{Node("a"), Node("b")}));
    // The graph id is normalised as well, so "G" clears the graph stored as "g".
    Client().ClearGraph("G");
    EXPECT_FALSE(Client().TryLoadStoredNodeAssignment(Node("a")));
}

TEST_F(AssignmentClient, RoutinesThatNeedAUidShareOneRequestAndItsOutcome) {
    const auto askTogether = [&](const std::vector<std::string>& keys) {
        std::vector<int64_t> uids;
        for (const std::string& key : keys) {
            // All calls are made before a frame is stepped, so the later ones find the uid request
            // of the first still in flight.
            Client().RequestNodeAssignmentAsync(Node(key), {},
                                                [&](const Answer& a) { uids.push_back(a->Uid); });
        }
        RunUntil([&] { return uids.size() == keys.size(); });
        return uids;
    };

    peer.SetBehaviour(Behaviour::ErrorStatus);
    // Both callers share the one failed request, yet each falls back and logs by itself. Local
    // assignments carry uid 0.
    EXPECT_THAT(askTogether({"a", "b"}), ElementsAre(0, 0));
    EXPECT_EQ(peer.Requests().size(), 1u);
    EXPECT_EQ(log.Count("Reason: StatusError: HTTP 503: Error status: try later"), 2);

    peer.SetBehaviour(Behaviour::Answer);
    // The failure is not kept: a second uid request goes out, and its single answer serves all
    // three callers.
    EXPECT_THAT(askTogether({"c", "d", "e"}), ElementsAre(4201, 4201, 4201));
    EXPECT_EQ(peer.Requests("uid").size(), 2u);
}

TEST_F(AssignmentClient, EveryBadAnswerEndsInALocalSeed) {
    // Zero is not a valid uid, and without a uid no seed may be requested.
    peer.SetAnswer("uid", "[0]");
    EXPECT_FALSE(Ask("no-uid").HasServerAssignment);
    EXPECT_THAT(log.lines.back(), HasSubstr("Reason: Server returned an invalid uid response."));
    EXPECT_TRUE(peer.Requests("var").empty());

    // With a uid in place, the bad answers below hit the seed request instead.
    Client().SaveUid(42);
    for (const Behaviour behaviour : {Behaviour::ErrorStatus, Behaviour::Redirect, Behaviour::Huge,
                                      Behaviour::HangUp, Behaviour::DeeplyNested, Behaviour::NotUtf8}) {
        peer.SetBehaviour(behaviour);
        // Each behaviour gets a node name of its own. Otherwise the local seed stored in the first
        // round would answer the later ones.
        const VantroNodeAssignment assignment = Ask(fmt::format("bad-{}", static_cast<int>(behaviour)));
        // The fallback keeps uid 0 although 42 is saved, and its seed is not 0, the value that
        // stands for no seed.
        EXPECT_TRUE(!assignment.HasServerAssignment && assignment.Uid == 0 && assignment.Seed != 0)
            << assignment.NodeName;
    }
    EXPECT_THAT(log.lines.back(), HasSubstr("Reason: Server returned an invalid assignment response."));
    // One fallback comes from the uid above and six from the loop.
    EXPECT_EQ(log.Count("Falling back to a local assignment"), 7);
    // The access key signs the requests and must not turn up in any log line.
    EXPECT_EQ(log.Count(config.assignment.accessKey), 0);
}

// Data keeps trickling in, so waiting for silence is not enough. The client must stop by itself
// before the 30 seconds of RunUntil are over.
TEST_F(AssignmentClient, GivesUpOnAServerThatDripsItsAnswer) {
    peer.SetBehaviour(Behaviour::Drip);
    EXPECT_FALSE(Ask("a").HasServerAssignment);
}

TEST_F(AssignmentClient, WithoutAnAccessKeyItAnswersInsideTheCall) {
    config.assignment.accessKey.clear();
    Answer answer;
    // No frame is stepped here, so answer stays empty unless the callback runs before the call
    // returns.
    Client().RequestNodeAssignmentAsync(Node("a"), {}, [&](const Answer& a) { answer = a; });
    // The exact number requires local seeds to be repeatable in a fresh test world.
    EXPECT_EQ(answer.value().Seed, 270370u);
    EXPECT_THAT(log.lines, ElementsAre("[VantroPluginLudra] Falling back to a local assignment. Reason: "
                                       "Server configuration is invalid."));
}

TEST_F(AssignmentClient, ALocalSeedSticksUnlessOnlyTheServerWillDo) {
    QZ::VantroPluginLudra::SetNetworkEnabled(false);
    const VantroNodeAssignment local = Ask("a");
    // The local seed from the line above is stored by now, but a caller who wants the server's
    // word gets nothing rather than that seed.
    EXPECT_FALSE(AskServer("a", false));
    EXPECT_EQ(log.Count("Server-only assignment is unavailable. Reason: Vantro network access is disabled."),
              1);

    QZ::VantroPluginLudra::SetNetworkEnabled(true);
    // Being online again does not replace a local seed, so the player keeps the variant already
    // given.
    EXPECT_EQ(Ask("a"), local);
    EXPECT_TRUE(peer.Requests().empty());

    // Asking for the server alone passes over the local seed and stores the answer in its place.
    EXPECT_TRUE(AskServer("a", false).value().HasServerAssignment);
    peer.SetAnswer("var", "[5]");
    // The stored seed now comes from the server and is good enough. Only the forced refresh below
    // fetches the 5, which then also serves ordinary calls.
    EXPECT_NE(AskServer("a", false).value().Seed, 5u);
    EXPECT_EQ(AskServer("a", true).value().Seed, 5u);
    EXPECT_EQ(Ask("a").Seed, 5u);
}

TEST_F(AssignmentClient, ABatchAsksOnlyForWhatIsMissingAndTakesAllOfTheAnswerOrNone) {
    EXPECT_TRUE(AskBatch({}).empty());
    EXPECT_FALSE(preferences.HasKey("VantroPluginLudra_Assignments_g"));

    Ask("b");
    // Node b is known already and "A" repeats "a", so only a and c are requested. The result holds
    // each node once, in the order of first appearance.
    const auto batch = AskBatch({"a", "b", "c", "A"});
    EXPECT_THAT(batch, ElementsAre(Ask("a"), Ask("b"), Ask("c")));
    EXPECT_EQ(batch.back().Seed, AssignmentPeer::SeedFor("aos_c"));
    EXPECT_THAT(peer.Requests().back().json, HasSubstr(R"("s":["aos_a","aos_c"])"));

    // The zero spoils the whole answer, so d does not get the 5 either. Both d and e fall back to
    // local seeds, while a still comes from the store.
    peer.SetAnswer("var", "[5,0]");
    std::vector<bool> fromServer;
    for (const auto& assignment : AskBatch({"d", "a", "e"}))
        fromServer.push_back(assignment.HasServerAssignment);
    EXPECT_THAT(fromServer, ElementsAre(false, true, false));
    EXPECT_EQ(log.Count("Reason: Server returned an invalid batch assignment response."), 1);
}

TEST_F(AssignmentClient, AnEndIsSentUntilItArrivesAndThenNoMore) {
    const VantroActivatedNode node = Activate(Ask("a"));
    EXPECT_EQ(registered, CreateSuccessResult());
    peer.SetBehaviour(Behaviour::ErrorStatus);
    // A failed end must leave the node open, or the calls below would be told it was already sent.
    EXPECT_FALSE(End(node).Success);

    peer.SetBehaviour(Behaviour::Answer);
    std::vector<VantroRequestResult> results;
    // The second call finds the first still in flight and is refused at once, which is why the
    // refusal is the first result in the list.
    for (int i = 0; i < 2; ++i)
        Client().ReportEnd(node, [&](const auto& result) { results.push_back(result); });
    // Adds a record while the end is on its way. Marking the end as sent rewrites the graph, and
    // that must not drop this record.
    const VantroActivatedNode madeMeanwhile = Client().ActivatePassthroughNode("join", "g", {});
    RunUntil([&] { return results.size() == 2; });

    EXPECT_THAT(results,
                ElementsAre(CreateLocalOnlyResult("End telemetry is already being sent for this node."),
                            CreateSuccessResult()));
    EXPECT_EQ(End(node), CreateLocalOnlyResult("Node end telemetry was already sent."));
    // One request failed and one arrived. The refused calls sent none.
    EXPECT_EQ(peer.Requests("end").size(), 2u);
    EXPECT_TRUE(Client().TryLoadActivatedNode("g", madeMeanwhile.ActivationId));
}

TEST_F(AssignmentClient, AnEndAskedForAgainFromItsOwnCallbackIsNotSentTwice) {
    const VantroActivatedNode node = Activate(Ask("a"));
    // While the callback runs after a failure, the node still counts as being sent. After a
    // success it is already marked as sent.
    const std::pair<Behaviour, VantroRequestResult> cases[] = {
        {Behaviour::ErrorStatus, CreateLocalOnlyResult("End telemetry is already being sent for this node.")},
        {Behaviour::Answer, CreateLocalOnlyResult("Node end telemetry was already sent.")},
    };
    std::optional<VantroRequestResult> again;
    for (const auto& [behaviour, expected] : cases) {
        peer.SetBehaviour(behaviour);
        again.reset();
        Await<VantroRequestResult>([&](auto done) {
            // Captures done by value, because the lambda that received it has returned by the time
            // the answer arrives.
            Client().ReportEnd(node, [&, done](const VantroRequestResult& result) {
                Client().ReportEnd(node, [&](const VantroRequestResult& second) { again = second; });
                done(result);
            });
        });
        EXPECT_EQ(again, expected);
    }
    // One request per case. The second case also shows that the failed attempt was released once
    // its callback had ended.
    EXPECT_EQ(peer.Requests("end").size(), 2u);
}

TEST_F(AssignmentClient, AValueIsCreditedToEveryOutputAndTheirParents) {
    const VantroActivatedNode root = Activate(Ask("root"));
    const VantroActivatedNode stranger = Client().ActivatePassthroughNode("stranger", "other", {});
    // Of these four parents only root counts, and only once: stranger belongs to another graph,
    // root is repeated, and the last is empty.
    const VantroActivatedNode left = Activate(Ask("left"), {root, stranger, root, {}});
    // A passthrough node gets no seed from the server. It appears in the report below because it
    // takes its uid from the parent.
    const VantroActivatedNode right = Client().ActivatePassthroughNode("right", "g", {&root, 1});

    const auto result = Await<VantroRequestResult>(
        [&](auto done) { Client().ReportValueWithAdditionalOutputs(left, {right}, 2, done); });

    EXPECT_EQ(result, CreateSuccessResult());
    const auto graph = nlohmann::json::parse(peer.Requests("val").at(0).json).at("s");
    // Ids follow the order of activation: root 1, stranger 2, left 3, right 4. Stranger is missing
    // because it lies in another graph.
    EXPECT_EQ(graph["inputs"].dump(), R"({"1":[],"3":["1"],"4":["1"]})");
    // Both outputs receive the full 2 and pass on 2 * 0.9 = 1.8 each, so root gets 3.6.
    EXPECT_EQ(graph["vars"]["1"]["data"], 3.6);
    EXPECT_EQ(graph["vars"]["4"]["data"], 2);
    EXPECT_THAT(preferences.GetString("VantroPluginLudra_Graph_g"),
                HasSubstr(R"("hasSentReg":true,"hasSentEnd":false,"parentActivationIds":["1"])"));
}

TEST_F(AssignmentClient, SaysWhyAReportStaysOnTheDevice) {
    EXPECT_EQ(End(std::nullopt), CreateFailureResult("Activated node is null."));
    // No activation 9 was stored, so the id alone is not enough to report on.
    EXPECT_EQ(End(VantroActivatedNode{"9", "g"}),
              CreateFailureResult("Activated node is missing from local graph state."));
    // Without parents there is no uid to take over.
    EXPECT_EQ(End(Client().ActivatePassthroughNode("no-uid", "g", {})),
              CreateFailureResult("Activated node uid is invalid."));

    // The uid is valid but the assignment did not come from the server, so that alone keeps the
    // report on the device.
    VantroNodeAssignment assignment{.Seed = 7, .NodeName = "a", .GraphId = "g", .Uid = 42};
    EXPECT_EQ(End(Activate(assignment)),
              CreateLocalOnlyResult("Fallback graph telemetry is intentionally not sent."));
    EXPECT_EQ(registered, CreateLocalOnlyResult("Fallback activation telemetry is intentionally not sent."));

    // With a server assignment and a uid, the disabled network is the one obstacle left.
    assignment.HasServerAssignment = true;
    QZ::VantroPluginLudra::SetNetworkEnabled(false);
    EXPECT_EQ(End(Activate(assignment)), CreateLocalOnlyResult("Vantro network access is disabled."));
    EXPECT_TRUE(peer.Requests().empty());
}

}  // namespace
}  // namespace brivolt
