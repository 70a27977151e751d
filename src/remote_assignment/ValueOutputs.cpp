/*
 * Extends a list of report targets with further activations, taking the candidates in order. Each
 * one accepted joins the list at once and is part of what the next is checked against, so of two
 * related candidates the earlier wins. Relations are found by walking parent ids through an index
 * of the records, which is built once per call. An empty id or one already listed is skipped
 * silently, while the other refusals are logged.
 */
#include "remote_assignment/ValueOutputs.h"

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/DeviceLog.h"
#include "remote_assignment/Nodes.h"

namespace brivolt::QZ {
namespace {

using RecordsById = std::unordered_map<std::string_view, const ActivationRecord*>;

/// The given ids and all that lead to them, whatever their uid.
std::unordered_set<std::string_view> CollectAncestry(const RecordsById& records,
                                                     std::span<const std::string> ids) {
    // The set holds views of the ids inside the records, so the records must outlive it.
    std::unordered_set<std::string_view> ancestry;
    std::vector<std::string_view> pending(ids.begin(), ids.end());
    while (!pending.empty()) {
        const auto found = records.find(pending.back());
        pending.pop_back();
        // An id without a record is left out, even a given one. An id already in the set is not
        // expanded again, so shared ancestors are walked once and a cycle cannot keep the loop
        // going.
        if (found == records.end() || !ancestry.insert(found->first).second) continue;
        const std::vector<std::string>& parents = found->second->ParentActivationIds;
        pending.insert(pending.end(), parents.begin(), parents.end());
    }
    return ancestry;
}

bool IsIndependentValueOutput(const RecordsById& records, const std::string& id,
                              std::span<const std::string> targets) {
    // Both directions are needed. In a chain A, B, C from parent to child, target A refuses C
    // through the first walk, and target C refuses A through the second. Two children of the same
    // parent are both allowed, as neither leads to the other.
    const auto ancestry = CollectAncestry(records, {&id, 1});
    return std::ranges::none_of(targets,
                                [&](const std::string& target) { return ancestry.contains(target); }) &&
           !CollectAncestry(records, targets).contains(id);
}

void WarnIgnoring(std::string_view what, std::string_view id) {
    DeviceLog::Warning(fmt::format("[VantroPluginLudra] Ignoring {}: {}", what, id));
}

}  // namespace

void AddEligibleValueOutputs(std::vector<std::string>& targets,
                             std::span<const VantroActivatedNode> candidates, std::string_view graphId,
                             std::span<const ActivationRecord> records, int64_t uid) {
    if (candidates.empty()) return;
    RecordsById byId;
    for (const ActivationRecord& record : records) byId.emplace(record.ActivationId, &record);

    for (const VantroActivatedNode& candidate : candidates) {
        const std::string& id = candidate.ActivationId;
        if (id.empty() || std::ranges::find(targets, id) != targets.end()) continue;
        // The result may be the end iterator. The branch that tests for it must stay ahead of the
        // one that reads `found->second`.
        const auto found = byId.find(id);
        if (GraphIdOf(candidate) != graphId) {
            WarnIgnoring("additional value output from another graph", id);
        } else if (found == byId.end()) {
            WarnIgnoring("additional value output missing from local graph state", id);
        } else if (!found->second->isReportable() || found->second->Uid != uid) {
            WarnIgnoring("ineligible additional value output", id);
        } else if (!IsIndependentValueOutput(byId, id, targets)) {
            WarnIgnoring("additional value output that shares an ancestry path with another output", id);
        } else {
            targets.push_back(id);
        }
    }
}

}  // namespace brivolt::QZ
