#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "remote_assignment/ActivationRecord.h"

namespace brivolt::QZ {

/// Adds to `targets` those candidates that can share in a value report of `uid`, and warns of the others.
/// No target may be an ancestor of another: it would be credited twice for the same value.
void AddEligibleValueOutputs(std::vector<std::string>& targets,
                             std::span<const VantroActivatedNode> candidates, std::string_view graphId,
                             std::span<const ActivationRecord> records, int64_t uid);

}  // namespace brivolt::QZ
