#pragma once

#include <functional>
#include <span>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace brivolt::QZ {

/// Reads a store, {"records":[{...},...]}, without building a tree of it, which would take most of a
/// frame once a player has a thousand levels behind them.
///
/// `onRecord` gets each object's values in the order of `members`, null for one that is missing.
/// False when the text turns out not to be JSON: the records seen until then do not count.
bool ReadRecords(std::string_view text, std::span<const std::string_view> members,
                 const std::function<void(std::span<const nlohmann::json>)>& onRecord);

}  // namespace brivolt::QZ
