// One preference text per graph, with one record per activation:
//   {"records":[{"activationId":"7","nodeName":"aos_level_1","seed":7,"variantIndex":-1,"variantId":null,
//                "uid":"42","hasServerAssignment":true,"isPassthrough":false,"hasSentReg":true,
//                "hasSentEnd":false,"parentActivationIds":["6"]}]}
// The seed of a passthrough is "-". A record without an id, a name or a seed is dropped on reading, and so
// is gone after the next write.
#include "remote_assignment/ActivationStore.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/Preferences.h"
#include "platform/Strings.h"
#include "remote_assignment/JsonWriter.h"
#include "remote_assignment/LenientValues.h"
#include "remote_assignment/RecordCache.h"

namespace brivolt::QZ {
namespace {

// Indexes both kMembers and the values passed to ReadRecord, so the two lists must keep the same
// order. A new member needs an entry at the same place in each.
enum Member {
    kActivationId,
    kNodeName,
    kSeed,
    kVariantIndex,
    kVariantId,
    kUid,
    kHasServerAssignment,
    kIsPassthrough,
    kHasSentReg,
    kHasSentEnd,
    kParentActivationIds
};
constexpr std::string_view kMembers[] = {
    "activationId",        "nodeName",      "seed",       "variantIndex", "variantId",          "uid",
    "hasServerAssignment", "isPassthrough", "hasSentReg", "hasSentEnd",   "parentActivationIds"};

// Turns the values of one stored record, in the order of Member, into a record, or into nothing if
// it lacks what a record must have.
std::optional<ActivationRecord> ReadRecord(std::span<const nlohmann::json> values) {
    // The token is kept beside the number because a passthrough has no number: "7" gives seed 7,
    // whereas "-" gives seed 0 and only the token tells it apart.
    const std::string seedToken = GetSeedTokenValue(values[kSeed]);
    ActivationRecord record{.ActivationId = GetStringValue(values[kActivationId]),
                            .NodeName = GetStringValue(values[kNodeName]),
                            .Seed = ParseInteger<uint32_t>(seedToken).value_or(0),
                            .SeedToken = seedToken,
                            .VariantIndex = GetIntValue(values[kVariantIndex], -1),
                            .VariantId = GetStringValue(values[kVariantId]),
                            .Uid = GetLongValue(values[kUid]),
                            .HasServerAssignment = GetBoolValue(values[kHasServerAssignment]),
                            .IsPassthrough = GetBoolValue(values[kIsPassthrough]),
                            .HasSentReg = GetBoolValue(values[kHasSentReg]),
                            .HasSentEnd = GetBoolValue(values[kHasSentEnd]),
                            .ParentActivationIds = GetStringListValue(values[kParentActivationIds])};
    if (record.ActivationId.empty() || record.NodeName.empty() || record.SeedToken.empty())
        return std::nullopt;
    return record;
}

// Writes the members that ReadRecord reads, under the same names. A member added to one must be
// added to the other, or it is lost on the next save.
void WriteRecord(JsonWriter& json, const ActivationRecord& record) {
    json.BeginObject();
    json.Key(kMembers[kActivationId]).Text(record.ActivationId);
    json.Key(kMembers[kNodeName]).Text(record.NodeName);
    // A numeric seed goes out as a number and "-" as text, so both read back to the same token.
    WriteSeedValue(json.Key(kMembers[kSeed]), GetSeedObjectValue(record));
    json.Key(kMembers[kVariantIndex]).Integer(record.VariantIndex);
    json.Key(kMembers[kVariantId]).TextOrNull(record.VariantId);
    // Written as text, unlike the seed: 42 becomes "42".
    json.Key(kMembers[kUid]).Text(fmt::to_string(record.Uid));
    json.Key(kMembers[kHasServerAssignment]).Bool(record.HasServerAssignment);
    json.Key(kMembers[kIsPassthrough]).Bool(record.IsPassthrough);
    json.Key(kMembers[kHasSentReg]).Bool(record.HasSentReg);
    json.Key(kMembers[kHasSentEnd]).Bool(record.HasSentEnd);
    json.Key(kMembers[kParentActivationIds]).Texts(record.ParentActivationIds);
    json.EndObject();
}

// Ties the names to the reader and writer, so that loading and saving share one format.
constexpr RecordFormat<ActivationRecord> kFormat{kMembers, ReadRecord, WriteRecord};

}  // namespace

// The id is used as given, so it must already be normalized, or the store would use another key.
// The preferences are held by reference and must outlive the store.
ActivationStore::ActivationStore(Preferences& preferences, std::string_view normalizedGraphId)
    : _preferences(preferences), _key(GetGraphStorageKey(normalizedGraphId)) {}

std::string ActivationStore::GetGraphStorageKey(std::string_view normalizedGraphId) {
    return std::string(kGraphKeyPrefix).append(normalizedGraphId);
}

// A missing or unreadable counter counts as 0, and so does a negative one: "-5" gives 0, and the
// next id tried is 1.
int64_t ActivationStore::LoadActivationCounter(const Preferences& preferences) {
    return std::max<int64_t>(0,
                             ParseInteger<int64_t>(preferences.GetString(kActivationCounterKey)).value_or(0));
}

std::vector<ActivationRecord> ActivationStore::LoadActivationRecords() const {
    return CacheOf(kFormat, _key).Read(_preferences.GetString(_key));
}

// Replaces the whole text of the graph. A list loaded earlier must not be saved after another
// write, or the records added in between are lost.
void ActivationStore::SaveActivationRecords(std::span<const ActivationRecord> records) {
    _preferences.SetString(_key, CacheOf(kFormat, _key).Write(records));
    _preferences.Flush();
}

// Loads, extends and saves the full list, and leaves the new id in the caller's record, replacing
// any it had.
void ActivationStore::Append(ActivationRecord& record) {
    std::vector<ActivationRecord> records = LoadActivationRecords();
    // The id must be set before the record is copied into the list, since reading drops records
    // without one.
    record.ActivationId = CreateNextActivationId(records);
    records.push_back(record);
    SaveActivationRecords(records);
}

// Flags can only be set here, not cleared. The flag is passed as a member pointer, such as
// &ActivationRecord::HasSentReg.
void ActivationStore::UpdateActivationState(std::string_view activationId, bool ActivationRecord::*flag) {
    std::vector<ActivationRecord> records = LoadActivationRecords();
    const auto index = FindActivationRecordIndex(records, activationId);
    // Without a match nothing is written.
    if (!index) return;
    records[*index].*flag = true;
    SaveActivationRecords(records);
}

std::string ActivationStore::CreateNextActivationId(std::span<const ActivationRecord> records) {
    // A counter that was lost, or has run out, starts again from 1 and steps over the ids in use.
    std::unordered_set<std::string_view> taken(records.size());
    // The set holds views into the records, which must stay unchanged while it is in use.
    for (const ActivationRecord& record : records) taken.insert(record.ActivationId);

    int64_t counter = LoadActivationCounter(_preferences);
    std::string id;
    do {
        // The limit is checked before adding, as going past it would overflow. With the counter at
        // 6 and "7" in use, the loop tries 7 and settles on 8.
        counter = counter == std::numeric_limits<int64_t>::max() ? 1 : counter + 1;
        id = fmt::to_string(counter);
    } while (taken.contains(id));

    // Append saves the record only after this, so a stop in between skips an id and does not hand
    // it out twice. The counter is shared by all graphs, while the check above covers this graph's
    // ids only.
    _preferences.SetString(kActivationCounterKey, id);
    _preferences.Flush();
    return id;
}

}  // namespace brivolt::QZ
