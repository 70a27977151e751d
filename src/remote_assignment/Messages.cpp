/*
 * Builds the texts of the requests and reads the seeds and uids out of the answers. Every request
 * but the one for a uid starts in BeginRequest, which stops right after the key "s"; the builder
 * then writes that value, adds "m" where there is metadata, and closes the object. Answers pass
 * through ParseArray, and one that is unusable gives nothing, without a reason.
 */
#include "remote_assignment/Messages.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/Json.h"
#include "remote_assignment/JsonWriter.h"
#include "remote_assignment/LenientValues.h"
#include "remote_assignment/VantroDagPayload.h"

namespace brivolt::QZ {
namespace {

/// Everything up to the value of "s".
JsonWriter BeginRequest(std::string_view command, int64_t uid, std::string_view gameName) {
    // The uid is sent as a text, not a number. The writer is returned with its object open and a
    // key waiting, so the caller must write one value before anything else.
    JsonWriter json;
    json.BeginObject()
        .Key("q")
        .Text(command)
        .Key("u")
        .Text(fmt::to_string(uid))
        .Key("p")
        .Text(gameName)
        .Key("s");
    return json;
}

// These are the same conditions on which BuildSingleNodeMetadataPayload writes its members. Keep
// them in step, or a node without metadata is sent as an empty object.
bool HasMetadataPayload(const VantroNodeMetadata& metadata) {
    return !metadata.Variants.empty() || metadata.VariantCount > 0 || !metadata.Path.empty();
}

void WriteVariants(JsonWriter& json, std::span<const VantroVariantDefinition> variants) {
    // One label turns the whole list into objects, so the array never mixes forms. Ids a and b
    // without labels give ["a","b"]; a label B on the second gives
    // [{"id":"a"},{"id":"b","label":"B"}].
    const bool labelled =
        !std::ranges::all_of(variants, &std::string::empty, &VantroVariantDefinition::Label);
    json.BeginArray();
    for (const VantroVariantDefinition& variant : variants) {
        if (!labelled) {
            json.Text(variant.Id);
            continue;
        }
        json.BeginObject().Key("id").Text(variant.Id);
        if (!variant.Label.empty()) json.Key("label").Text(variant.Label);
        json.EndObject();
    }
    json.EndArray();
}

std::string BuildSingleNodeMetadataPayload(const VantroNodeMetadata& metadata) {
    JsonWriter json;
    json.BeginObject();
    // A list takes precedence over a count, so "vars" is an array in one case and a number in the
    // other.
    if (!metadata.Variants.empty()) {
        WriteVariants(json.Key("vars"), metadata.Variants);
    } else if (metadata.VariantCount > 0) {
        json.Key("vars").Integer(metadata.VariantCount);
    }
    if (!metadata.Path.empty()) json.Key("path").Text(metadata.Path);
    return json.EndObject().Take();
}

// For the node "aos_level_5" with a count of 3 and no path, this gives {"aos_level_5":{"vars":3}}.
std::string BuildMetadataPayload(std::string_view nodeName, const VantroNodeMetadata& metadata) {
    return JsonWriter()
        .BeginObject()
        .Key(nodeName)
        .Raw(BuildSingleNodeMetadataPayload(metadata))
        .EndObject()
        .Take();
}

std::string BuildBatchMetadataPayload(std::span<const BatchRequestData> entries) {
    JsonWriter json;
    json.BeginObject();
    for (const BatchRequestData& entry : entries) {
        if (!HasMetadataPayload(entry.Metadata)) continue;
        json.Key(entry.NodeName).Raw(BuildSingleNodeMetadataPayload(entry.Metadata));
    }
    return json.EndObject().Take();
}

// The size check is what lets callers take the first `leastSize` elements without checking bounds
// themselves.
std::optional<nlohmann::json> ParseArray(std::string_view text, size_t leastSize) {
    auto answer = ParseJson(text);
    if (!answer || !answer->is_array() || answer->size() < leastSize) return std::nullopt;
    return answer;
}

}  // namespace

std::string BuildUidRequestJson() {
    return R"({"q":"uid"})";
}

std::string BuildVarRequestJson(std::string_view gameName, int64_t uid, std::string_view nodeName,
                                const VantroNodeMetadata& metadata) {
    JsonWriter json = BeginRequest("var", uid, gameName);
    json.Text(nodeName);
    if (HasMetadataPayload(metadata)) json.Key("m").Raw(BuildMetadataPayload(nodeName, metadata));
    return json.EndObject().Take();
}

std::string BuildVarBatchRequestJson(std::string_view gameName, int64_t uid,
                                     std::span<const BatchRequestData> entries) {
    JsonWriter json = BeginRequest("var", uid, gameName);
    json.BeginArray();
    for (const BatchRequestData& entry : entries) json.Text(entry.NodeName);
    json.EndArray();
    // Asked beforehand, because the batch payload would come out as {} when no entry has metadata.
    if (std::ranges::any_of(entries, HasMetadataPayload, &BatchRequestData::Metadata)) {
        json.Key("m").Raw(BuildBatchMetadataPayload(entries));
    }
    return json.EndObject().Take();
}

std::string BuildRegRequestJson(std::string_view gameName, int64_t uid, std::string_view nodeName,
                                uint32_t seed) {
    // The chain works on a temporary writer and passes references to it along, so Take has to be
    // in the same expression.
    return BeginRequest("reg", uid, gameName)
        .BeginArray()
        .Text(nodeName)
        .Integer(seed)
        .EndArray()
        .EndObject()
        .Take();
}

std::string BuildDagEventJson(std::string_view gameName, std::string_view command, int64_t uid,
                              const VantroDagPayload& payload) {
    // The payload goes in unescaped and unchecked, so it must be exactly one complete JSON value.
    return BeginRequest(command, uid, gameName).Raw(payload.ToPayloadObject()).EndObject().Take();
}

std::optional<int64_t> TryParseUidResponse(std::string_view text) {
    const auto answer = ParseArray(text, 1);
    // An unreadable value becomes 0, so the test below refuses it together with zero and negative
    // uids.
    const int64_t uid = answer ? GetLongValue(answer->front()) : 0;
    if (uid <= 0) return std::nullopt;
    return uid;
}

std::optional<uint32_t> TryParseSeedResponse(std::string_view text) {
    // A list that comes back holds exactly one seed here, so front() has an element.
    const auto seeds = TryParseSeedResponseList(text, 1);
    if (!seeds) return std::nullopt;
    return seeds->front();
}

std::optional<std::vector<uint32_t>> TryParseSeedResponseList(std::string_view text, size_t expectedCount) {
    const auto answer = ParseArray(text, expectedCount);
    if (!answer) return std::nullopt;
    std::vector<uint32_t> seeds;
    for (size_t i = 0; i < expectedCount; ++i) {
        seeds.push_back(GetUintValue((*answer)[i]));
        // A seed that could not be read is also 0, so [7,0,9] gives nothing even though two seeds
        // are good.
        if (seeds.back() == 0) return std::nullopt;
    }
    return seeds;
}

}  // namespace brivolt::QZ
