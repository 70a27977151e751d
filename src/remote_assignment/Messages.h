#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "remote_assignment/Nodes.h"

// The five kinds of request, and the answers that count. "u" is the uid, "p" the game's name.
//
//   {"q":"uid"}                                              ->  [uid]
//   {"q":"var","u":"42","p":"g","s":name,"m":{name:meta}}    ->  [seed]
//   {"q":"var","u":"42","p":"g","s":[names],"m":{...}}       ->  [seeds]
//   {"q":"reg","u":"42","p":"g","s":[name,seed]}
//   {"q":"end","u":"42","p":"g","s":graph}                   and likewise "val"
//
// "m" lists only nodes that have metadata, and is left out when none has. The answer to a report is not read.
namespace brivolt::QZ {

struct VantroDagPayload;

std::string BuildUidRequestJson();
std::string BuildVarRequestJson(std::string_view gameName, int64_t uid, std::string_view nodeName,
                                const VantroNodeMetadata& metadata);
std::string BuildVarBatchRequestJson(std::string_view gameName, int64_t uid,
                                     std::span<const BatchRequestData> entries);
std::string BuildRegRequestJson(std::string_view gameName, int64_t uid, std::string_view nodeName,
                                uint32_t seed);
std::string BuildDagEventJson(std::string_view gameName, std::string_view command, int64_t uid,
                              const VantroDagPayload& payload);

/// A uid is above 0, and a seed is not 0.
std::optional<int64_t> TryParseUidResponse(std::string_view text);
std::optional<uint32_t> TryParseSeedResponse(std::string_view text);
/// All or nothing. Elements past the expected ones are ignored.
std::optional<std::vector<uint32_t>> TryParseSeedResponseList(std::string_view text, size_t expectedCount);

}  // namespace brivolt::QZ
