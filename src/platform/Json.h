#pragma once

#include <optional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace brivolt {

/// Deeper texts do not parse: copying or printing a value recurses once per level.
inline constexpr int kMaxJsonDepth = 64;

/// Parses a text that came from outside the program. Nothing when it is not one whole JSON value in UTF-8.
std::optional<nlohmann::json> ParseJson(std::string_view text);

}  // namespace brivolt
