/*
 * Pins down how node names and variants are derived, and how assignment and activation records
 * survive a trip through the preferences as JSON text. The tests write raw text under the storage
 * keys, read it through a store, and compare either the records or the exact text written back.
 * Damaged input matters most here: a fault in the outline loses the whole list, while an unusable
 * record loses only itself.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/Preferences.h"
#include "remote_assignment/ActivationStore.h"
#include "remote_assignment/AssignmentStore.h"
#include "remote_assignment/Nodes.h"

namespace brivolt::QZ {
namespace {

// These keys are spelled out because installed data depends on them. The ending g is the graph id
// that the tests pass to the stores.
constexpr char kAssignments[] = "VantroPluginLudra_Assignments_g";
constexpr char kGraph[] = "VantroPluginLudra_Graph_g";
// Carries no graph id, so one counter numbers the activations of all graphs.
constexpr char kCounter[] = "VantroPluginLudra_ActivationCounter";

TEST(Nodes, NamesAreNormalised) {
    // Letters are lowered, other characters become dashes, and dashes at the ends are cut, so the
    // space inside stays as a dash while the exclamation mark vanishes.
    EXPECT_EQ(BuildNodeName({.NodeKey = " Level 5! "}), "aos_level-5");
    // Nothing usable is left of this key, so a fixed word takes its place.
    EXPECT_EQ(BuildNodeName({.NodeKey = "?!"}), "aos_node");
    // The space, é and € give one dash each, although the last two take several bytes. Empty parts
    // are skipped, the graph id stays out of the name, and the key comes last.
    EXPECT_EQ(BuildNodeName({"a é€b", "graph", "iOS", "DE", "", "-new-"}), "ios_de_new_a---b");
    // The second argument steps in when the first has no usable character, and a fixed word when
    // neither has.
    EXPECT_EQ(NormalizeGraphId("...", "Key"), "key");
    EXPECT_EQ(NormalizeGraphId("...", "!"), "graph");
}

TEST(Nodes, TheSeedPicksTheVariant) {
    const auto pick = [](uint32_t seed, const VantroNodeMetadata& metadata) {
        // The metadata is normalised first, because the pick relies on a settled list of variants
        // with trimmed or filled-in ids.
        const Variant variant = ResolveVariant(seed, NormalizeNodeMetadata(metadata));
        return fmt::format("{} {}", variant.index, variant.id);
    };
    // The list outweighs the count of 9, so the seed is taken modulo 3: 7 % 3 = 1 gives " b ",
    // trimmed to "b".
    const VantroNodeMetadata three{.VariantCount = 9, .Variants = {{"a"}, {" b "}, {""}}};
    EXPECT_EQ(pick(7, three), "1 b");
    // 4294967294 % 3 = 2 holds only in unsigned arithmetic. The blank id at index 2 is replaced by
    // one made from the index.
    EXPECT_EQ(pick(4294967294, three), "2 v2");
    EXPECT_EQ(pick(7, {.VariantCount = 4}), "3 v3");
    // A negative count means no variants, which shows as index -1 and an empty id.
    EXPECT_EQ(pick(7, {.VariantCount = -4}), "-1 ");
}

TEST(AssignmentStore, AMergeReplacesInPlaceOrAppends) {
    MemoryPreferences preferences;
    AssignmentStore store(preferences, "g");
    // Merging nothing must not create the key.
    store.MergeAssignmentsIntoStoredRecords({});
    EXPECT_FALSE(preferences.HasKey(kAssignments));

    store.MergeAssignmentIntoStoredRecords(CreateAssignment("a", "g", 1, 0, false, {}));
    store.MergeAssignmentIntoStoredRecords(CreateAssignment("b", "g", 2, 0, false, {}));
    // Replaces the first record at its place instead of moving it behind "b". 4294967295 % 2 = 1
    // picks v1. The uid 42 does not reach the stored text.
    store.MergeAssignmentIntoStoredRecords(
        CreateAssignment("a", "g", 4294967295, 42, true, {.VariantCount = 2}));
    EXPECT_EQ(preferences.GetString(kAssignments),
              R"({"records":[{"nodeName":"a","seed":4294967295,"variantIndex":1,"variantId":"v1",)"
              R"("hasServerAssignment":true},{"nodeName":"b","seed":2,"variantIndex":-1,"variantId":null,)"
              R"("hasServerAssignment":false}]})");
}

TEST(AssignmentStore, DamageYieldsFewerRecords) {
    const auto read = [](const std::string& text) {
        MemoryPreferences preferences;
        preferences.SetString(kAssignments, text);
        std::string summary;
        for (const NodeRecord& r : AssignmentStore(preferences, "g").LoadAssignmentRecords()) {
            summary += fmt::format("{} {} {} {};", r.NodeName, r.Seed, r.VariantIndex, r.HasServerAssignment);
        }
        return summary;
    };
    const std::string good = R"({"nodeName":"a","seed":1})";
    // Gives that many arrays inside one another. The root object, the records list and the record
    // add three levels, so 61 more make 64 and are still read, while 62 make 65 and are not.
    const auto nested = [](size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::string deep = nested(70);
    // Each text holds a good record, apart from the empty one, but is broken as a whole: a wrong
    // root, a list that is not an array, a cut end, text after the end, or a syntax error in a
    // neighbour. Nothing may be rescued from it.
    for (const std::string& text :
         {std::string(), "[" + good + "]", R"({"records":)" + good + "}", R"({"records":[)" + good + ",",
          R"({"other":{"records":[)" + good + "]}}", R"({"records":[)" + good + R"(],"records":5})",
          R"({"records":[)" + good + "]} x", R"({"records":[)" + good + R"(,{"nodeName":"b","seed":01}]})",
          R"({"records":[)" + good + R"(,{"nodeName":"b\x"}]})"}) {
        EXPECT_EQ(read(text), "") << text;
    }

    // Here the text is sound and records are judged one by one. A name and a seed from 1 to
    // 4294967295 are required. Other types are converted where possible: the name 5 becomes "5", "
    // +7 " becomes 7, and 7.9 is cut to 7. The variant index 4294967299 wraps to 3, as it is 3
    // above 2^32, while 1e30 falls back to -1. A number does not count as true.
    const std::pair<std::string, const char*> records[] = {
        {R"({"nodeName":"a","seed":0},{"nodeName":"a","seed":-1},{"seed":1},7,[{"nodeName":"a","seed":1}])",
         ""},
        {R"({"nodeName":"a","seed":4294967296},{"nodeName":"a","seed":1e30},{"nodeName":"a"})", ""},
        {R"({"nodeName":5,"seed":" +7 ","variantIndex":"2","hasServerAssignment":" True"})", "5 7 2 true;"},
        {R"({"seed":7.9,"nodeName":"a","variantIndex":4294967299,"hasServerAssignment":1})", "a 7 3 false;"},
        {R"({"nodeName":"a","seed":1,"variantIndex":1e30,"extra":{"seed":2,"x":[3]}})", "a 1 -1 false;"},
        {R"({"nodeName":"a","seed":1} , {"nodeName":"\u00e9\"","seed":2,"variantIndex":-0})",
         "a 1 -1 false;\u00e9\" 2 0 false;"},
        // Nested deeper than any other text may be: only the record that holds it is lost.
        {R"({"nodeName":"a","seed":1},{"nodeName":"b","seed":2,"extra":)" + nested(62) + "}," + deep +
             R"(,{"nodeName":"c","seed":3,"extra":)" + nested(61) + "}",
         "a 1 -1 false;c 3 -1 false;"},
    };
    for (const auto& [text, expected] : records) {
        EXPECT_EQ(read(fmt::format(R"({{"records":[{}]}})", text)), expected) << text;
    }
    // When the key occurs twice, the later list replaces the earlier one.
    EXPECT_EQ(read(R"({"records":[)" + good + R"(],"records":[{"nodeName":"b","seed":2}]})"),
              "b 2 -1 false;");
    // Excess depth beside the list costs no record.
    EXPECT_EQ(read(R"({"records":[)" + good + "]," + R"("other":)" + deep + "}"), "a 1 -1 false;");
}

TEST(ActivationStore, ReadsLenientlyAndRepairsTheTextAtTheNextWrite) {
    MemoryPreferences preferences;
    // The second record goes because its seed is blank. In the third, the uid 1e19 is too large
    // for 64 signed bits and becomes 0, the index 1.9 is cut to 1, and only the parents 1 and "2"
    // are usable ids.
    preferences.SetString(kGraph, R"({"records":[
        {"activationId":1,"nodeName":"root","seed":" - ","uid":42,"isPassthrough":"TRUE"},
        {"activationId":"2","nodeName":"dropped","seed":""},
        {"activationId":"3","nodeName":"n","seed":"7","uid":1e19,"variantId":"x","variantIndex":1.9,
         "hasServerAssignment":true,"parentActivationIds":[1,null,"",["9"],"2"]}]})");

    // Changing one flag rewrites the whole list, so record 1 comes out repaired although only
    // record 3 was named.
    ActivationStore(preferences, "g").UpdateActivationState("3", &ActivationRecord::HasSentEnd);

    EXPECT_EQ(preferences.GetString(kGraph),
              R"({"records":[{"activationId":"1","nodeName":"root","seed":"-","variantIndex":-1,)"
              R"("variantId":null,"uid":"42","hasServerAssignment":false,"isPassthrough":true,)"
              R"("hasSentReg":false,"hasSentEnd":false,"parentActivationIds":[]},)"
              R"({"activationId":"3","nodeName":"n","seed":7,"variantIndex":1,"variantId":"x","uid":"0",)"
              R"("hasServerAssignment":true,"isPassthrough":false,"hasSentReg":false,"hasSentEnd":true,)"
              R"("parentActivationIds":["1","2"]}]})");
}

TEST(ActivationStore, AReadGivesWhatTheStoredTextHoldsAfterEveryWrite) {
    MemoryPreferences preferences;
    ActivationStore store(preferences, "g");
    // Prints each field of the record, so that a difference in any of them shows up when two
    // summaries are compared.
    const auto summary = [](std::span<const ActivationRecord> records) {
        std::string text;
        for (const ActivationRecord& r : records) {
            text += fmt::format("{} {} {} {} {} {} {} {} {} {} {} {};", r.ActivationId, r.NodeName, r.Seed,
                                r.SeedToken, r.VariantIndex, r.VariantId, r.Uid, r.HasServerAssignment,
                                r.IsPassthrough, r.HasSentReg, r.HasSentEnd,
                                fmt::join(r.ParentActivationIds, ","));
        }
        return text;
    };
    // What a store that has never seen the text makes of it.
    const auto parsed = [&] {
        // Copies the text to the key of another graph, so the new store has to parse it from
        // scratch.
        preferences.SetString("VantroPluginLudra_Graph_fresh", preferences.GetString(kGraph));
        return summary(ActivationStore(preferences, "fresh").LoadActivationRecords());
    };
    // Reads through the one store that lives for the whole test. Anything it remembers between
    // calls must still agree with the text.
    const auto read = [&] { return summary(store.LoadActivationRecords()); };

    // Records that do not come back as they went in: dropped, a seed in other words, a name that is not
    // UTF-8.
    std::vector<ActivationRecord> records{
        {.ActivationId = "1", .NodeName = "a", .SeedToken = " 7 ", .ParentActivationIds = {"0"}},
        {.ActivationId = "", .NodeName = "dropped", .SeedToken = "1"},
        {.ActivationId = "3", .NodeName = "b\xff", .Seed = 5, .HasServerAssignment = true},
        {.ActivationId = "4", .NodeName = "c", .SeedToken = "-", .IsPassthrough = true}};
    // The caller's vector keeps the record without an id, but the stored list does not. The seed "
    // 7 " returns as 7 both as number and as token.
    store.SaveActivationRecords(records);
    const std::string written = preferences.GetString(kGraph);
    EXPECT_EQ(read(), parsed());
    EXPECT_EQ(read(),
              "1 a 7 7 -1  0 false false false false 0;3 b\uFFFD 5 5 -1  0 true false false false ;"
              "4 c 0 - -1  0 false true false false ;");

    // Each kind of change: in place, at the end, a record gone, one that reading drops.
    records[0].HasSentReg = true;
    records.push_back({.ActivationId = "5", .NodeName = "d", .SeedToken = "9"});
    store.SaveActivationRecords(records);
    EXPECT_EQ(read(), parsed());
    // Index 2 is activation 3. With the id of the first record cleared as well, only 4 and 5
    // remain readable.
    records.erase(records.begin() + 2);
    records[0].ActivationId.clear();
    store.SaveActivationRecords(records);
    EXPECT_EQ(read(), parsed());
    EXPECT_EQ(read(), "4 c 0 - -1  0 false true false false ;5 d 9 9 -1  0 false false false false ;");
    store.UpdateActivationState("5", &ActivationRecord::HasSentEnd);
    EXPECT_EQ(read(), parsed());

    // Text that changed under the store.
    preferences.SetString(kGraph, written.substr(0, written.size() - 1));
    // The closing brace is missing, so the text is damaged as a whole, and the records read before
    // must not be returned in its place.
    EXPECT_EQ(read(), "");
    preferences.SetString(kGraph, written);
    EXPECT_EQ(read(), parsed());
    preferences.SetString(kGraph, R"({"records":[{"activationId":"1","nodeName":"a","seed":2}]})");
    EXPECT_EQ(read(), "1 a 2 2 -1  0 false false false false ;");
    // Append needs a record it can change, because it writes the new id into it. The reference
    // from emplace_back provides one.
    store.Append(records.emplace_back(ActivationRecord{.NodeName = "e", .SeedToken = "3"}));
    EXPECT_EQ(read(), parsed());
    preferences.DeleteKey(kGraph);
    EXPECT_EQ(read(), "");
}

TEST(ActivationStore, IdsCountOverAllGraphsAndNeverRepeatWithinOne) {
    MemoryPreferences preferences;
    const auto append = [&](const char* graphId) {
        ActivationRecord record{.NodeName = "n", .SeedToken = "-"};
        ActivationStore(preferences, graphId).Append(record);
        return record.ActivationId;
    };
    // This graph uses up id 1, so the first id in "g" is already 2.
    EXPECT_EQ(append("other"), "1");
    EXPECT_EQ(append("g"), "2");

    std::set<std::string> ids{"2"};
    // Covers a counter that is unreadable, empty, negative, behind the ids in use, and at the
    // upper end of 64 signed bits, where counting on would overflow.
    for (const char* counter : {"damaged", "", "-5", "1", "9223372036854775806", "9223372036854775807"}) {
        preferences.SetString(kCounter, counter);
        // The first append has to recover from the counter set above, and the second has to go on
        // from what the first one stored.
        for (int i = 0; i < 2; ++i) {
            const std::string id = append("g");
            // An id that is already in the set makes insert report false, so a repeat fails here.
            EXPECT_TRUE(ids.insert(id).second && std::stoll(id) > 0) << counter << " gave " << id;
            EXPECT_EQ(preferences.GetString(kCounter), id);
        }
    }
}

}  // namespace
}  // namespace brivolt::QZ
