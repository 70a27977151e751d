#pragma once

#include <functional>
#include <span>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace brivolt::QZ {

/// Reads a store, {"records":[{...},...]}, without building a tree of it, which would take most of a
/// frame once a player has a thousand levels behind them.
///
/// `onRecord` gets each object's values in the order of `members`, null for one that is missing. It reads
/// as a JSON reader does: of a "records" given twice, the last counts. A record that nests deeper than any
/// other text may be is dropped, like any other damaged one. False, and no record, when the text is not
/// JSON.
bool ReadRecords(std::string_view text, std::span<const std::string_view> members,
                 const std::function<void(std::span<const nlohmann::json>)>& onRecord);

}  // namespace brivolt::QZ
