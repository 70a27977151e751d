/*
 * Fixes what goes over the wire: JSON text, request bodies, answers, signatures, and the credit
 * that a reported value spreads over the activation graph. Most checks compare exact text or exact
 * floats, since field order and number format are part of the message. Credit starts at the target
 * nodes and moves to their parents, shrinking by 0.9 per step. Apart from the configuration that
 * AssignmentPeer supplies, the tests work on plain values without a client or a connection.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Clock.h"
#include "remote_assignment/JsonWriter.h"
#include "remote_assignment/Messages.h"
#include "remote_assignment/RequestSigner.h"
#include "remote_assignment/ValueOutputs.h"
#include "remote_assignment/VantroDagPayload.h"
#include "support/AssignmentPeer.h"
#include "support/LogCapture.h"

namespace brivolt::QZ {
namespace {

using testing::ElementsAre;
using Ids = std::vector<std::string>;

// A uid of 0 also makes the record a local one, without a server assignment.
ActivationRecord Activation(std::string id, Ids parents, int64_t uid = 42) {
    return {.ActivationId = id,
            .NodeName = "n" + id,
            .SeedToken = "7",
            .Uid = uid,
            .HasServerAssignment = uid > 0,
            .ParentActivationIds = std::move(parents)};
}

// Returns one number per record of uid 42, in record order, with 0 for records that the value does
// not reach.
std::vector<float> Credit(const std::vector<ActivationRecord>& records, const Ids& targets, float value) {
    std::vector<float> credit;
    for (const VantroDagVar& var :
         BuildDagPayload(targets, CollectGraphStateForUid(records, 42), value).Vars) {
        credit.push_back(var.Data);
    }
    return credit;
}

TEST(JsonWriter, WritesAsciiAndRealNumbers) {
    JsonWriter json;
    // Covers short escapes, control characters, DEL, and a character that needs a surrogate pair.
    // A whole float keeps its ".0", and 0.9f is written as 0.9 rather than with its full binary
    // expansion.
    json.BeginArray().Text("\"\\/\b\f\n\r\t\x01\x7F é😀").Float(1).Float(-0.9f).Float(1e-30f).EndArray();
    EXPECT_EQ(json.Take(), R"(["\"\\/\b\f\n\r\t\u0001\u007f \u00e9\ud83d\ude00",1.0,-0.9,1e-30])");
}

TEST(Messages, RequestsAreExact) {
    EXPECT_EQ(BuildVarRequestJson("g", 42, "n", {}), R"({"q":"var","u":"42","p":"g","s":"n"})");
    EXPECT_EQ(BuildVarRequestJson("g", 42, "n", {.VariantCount = 3, .Path = "#2"}),
              R"({"q":"var","u":"42","p":"g","s":"n","m":{"n":{"vars":3,"path":"#2"}}})");
    EXPECT_EQ(BuildRegRequestJson("g", 42, "n", 4294967295),
              R"({"q":"reg","u":"42","p":"g","s":["n",4294967295]})");

    std::vector<BatchRequestData> batch{{.NodeName = "a"}};
    EXPECT_EQ(BuildVarBatchRequestJson("g", 42, batch), R"({"q":"var","u":"42","p":"g","s":["a"]})");
    batch.push_back({.Metadata = {.Variants = {{"x"}, {"y"}}}, .NodeName = "c"});
    // A single label turns the whole list of this node into objects, while lists without labels
    // stay plain strings. Node a has no metadata and is left out of "m".
    batch.push_back({.Metadata = {.Variants = {{"x"}, {"y", "Why"}}}, .NodeName = "b"});
    EXPECT_EQ(BuildVarBatchRequestJson("g", 42, batch),
              R"({"q":"var","u":"42","p":"g","s":["a","c","b"],"m":{"c":{"vars":["x","y"]},)"
              R"("b":{"vars":[{"id":"x"},{"id":"y","label":"Why"}]}}})");
}

TEST(Messages, AReportCarriesTheWholeGraphOfItsUid) {
    // Activation 8 belongs to another uid and "missing" is not stored, so 9 ends up without
    // inputs. The repeated parent of 10 counts once.
    std::vector records{Activation("8", {}, 41), Activation("9", {"8", "missing"}),
                        Activation("10", {"9", "9"}), Activation("11", {"9"})};
    records[1].SeedToken = std::string(kPassthroughSeed);
    // Target 10 gets 1 and its parent 9 gets 0.9. Activation 11 is not an ancestor but is still
    // listed, with 0.
    const auto payload = BuildDagPayload(Ids{"10"}, CollectGraphStateForUid(records, 42), 1);
    EXPECT_EQ(BuildDagEventJson("g", "end", 42, payload),
              R"({"q":"end","u":"42","p":"g","s":{"vars":{)"
              R"("9":{"id":"9","data":0.9,"grad":-0.9,"step":"n9","seed":"-"},)"
              R"("10":{"id":"10","data":1.0,"grad":-1.0,"step":"n10","seed":7},)"
              R"("11":{"id":"11","data":0.0,"grad":0.0,"step":"n11","seed":7}},)"
              R"("inputs":{"9":[],"10":["9"],"11":["9"]},"outputs":{"9":["10","11"],"10":[],"11":[]},)"
              R"("decay":0.9}})");
}

TEST(Messages, OnlyAnArrayOfUsableNumbersIsAnAnswer) {
    // Usable means at least 1 after cutting the fraction, and within range: 0.9 becomes 0, and
    // 9223372036854775808 is one above the largest signed 64-bit number.
    for (const char* text : {"", "[", "[]", "{}", "7", "[0]", "[-1]", "[null]", "[true]", "[[7]]", "[0.9]",
                             "[1e30]", "[9223372036854775808]", "[9223372036854775808.0]", "[\"7x\"]"}) {
        EXPECT_FALSE(TryParseUidResponse(text)) << text;
        EXPECT_FALSE(TryParseSeedResponse(text)) << text;
    }
    EXPECT_EQ(TryParseUidResponse("[\"9223372036854775807\"]"), INT64_MAX);
    EXPECT_FALSE(TryParseSeedResponse("[4294967296]"));
    // Only the first three entries are wanted, so the zero behind them does no harm. Too few
    // entries, or a zero among the wanted ones, void the whole list.
    EXPECT_THAT(TryParseSeedResponseList("[4294967295, 7.9, \"5\", 0]", 3).value(),
                ElementsAre(UINT32_MAX, 7, 5));
    EXPECT_FALSE(TryParseSeedResponseList("[1,2]", 3));
    EXPECT_FALSE(TryParseSeedResponseList("[1,0,3]", 3));
}

TEST(RequestSigner, SignsTheCompactTextWithTheRoundedTime) {
    const Config::Assignment config = AssignmentPeer::ConfigFor("");
    // Halves round to the even second: this time gives 1700000000, and one second later
    // 1700000001.5 gives 1700000002.
    ManualClock clock(1'700'000'000.5);
    const RequestSigner signer(config, clock);

    // Blanks go outside strings, the no-break space included, and stay inside. The pair of
    // backslashes is one escaped character, so the quote after it does end the key.
    const std::string json = RequestSigner::CompactSignedJson("{ \"a\\\\\" :\u00A0\"b \\\" c\"\n}");
    EXPECT_EQ(json, R"({"a\\":"b \" c"})");
    EXPECT_EQ(signer.TextFromDataQuery("{}"), "prefix-phrase<>{}[]ending{}1700000000()peer-access-key!");
    EXPECT_EQ(signer.PackData("{}"), "{}\nb6023528a420a0a6d912ca255f5d55db");
    clock.Advance(1);
    EXPECT_EQ(signer.TimeIntervalSince1970(), 1'700'000'002);
    // 3e9 seconds exceed 32 signed bits and are held at the maximum instead of wrapping.
    clock.SetUnixSeconds(3e9);
    EXPECT_EQ(signer.TimeIntervalSince1970(), INT32_MAX);
}

TEST(Credit, IsSummedOverEveryPathFromEveryTarget) {
    const std::vector diamond{Activation("1", {}), Activation("2", {"1"}), Activation("3", {"1"}),
                              Activation("4", {"2", "3"})};
    // Node 1 is reached from 4 through both 2 and 3, and each path brings 0.9 * 0.9, so the two
    // are added.
    EXPECT_THAT(Credit(diamond, {"4"}, 1), ElementsAre(2 * (0.9f * 0.9f), 0.9f, 0.9f, 1));
    // Each target gets the full 4, so node 1 receives 3.6 twice. Node 4 lies below the targets and
    // gets nothing.
    EXPECT_THAT(Credit(diamond, {"2", "3"}, 4), ElementsAre(8 * 0.9f, 4, 4, 0));
}

TEST(Credit, CopesWithAVeryLongChainThatDamageClosedIntoARing) {
    constexpr int kLength = 200'000;
    std::vector<ActivationRecord> ring;
    for (int i = 0; i < kLength; ++i) {
        // Each node has the next one as its parent and the last leads back to 0. A recursive walk
        // could run out of stack, and one that ignored visited nodes would not end.
        ring.push_back(Activation(std::to_string(i), {std::to_string((i + 1) % kLength)}));
    }
    EXPECT_EQ(Credit(ring, {"0"}, 1)[2], 0.9f * 0.9f);
}

TEST(Credit, AdditionalOutputsMustBeIndependentAndOfTheSameGraphAndUid) {
    // Activation 3 has another uid and 5 has none. Activation 4 is linked to target 2 only by way
    // of 3, and 6 merely shares the parent 1 with it.
    const std::vector records{Activation("1", {}),    Activation("2", {"1"}), Activation("3", {"2"}, 41),
                              Activation("4", {"3"}), Activation("5", {}, 0), Activation("6", {"1"})};
    std::vector<VantroActivatedNode> candidates{{"6", "other"}};
    // The empty id, target 2 itself and the second 6 are passed over without a log line, which
    // leaves six lines for ten candidates.
    for (const char* id : {"", "2", "1", "3", "4", "5", "99", "6", "6"}) candidates.push_back({id, "g"});

    const LogCapture log;
    Ids targets{"2"};
    AddEligibleValueOutputs(targets, candidates, "g", records, 42);

    EXPECT_THAT(targets, ElementsAre("2", "6"));
    EXPECT_THAT(log.lines, ElementsAre(testing::EndsWith("from another graph: 6"),
                                       testing::EndsWith("ancestry path with another output: 1"),
                                       testing::EndsWith("ineligible additional value output: 3"),
                                       testing::EndsWith("ancestry path with another output: 4"),
                                       testing::EndsWith("ineligible additional value output: 5"),
                                       testing::EndsWith("missing from local graph state: 99")));
}

}  // namespace
}  // namespace brivolt::QZ
