#include "remote_assignment/VantroPluginLudra.h"

#include <algorithm>

#include "core/RandomGenerator.h"
#include "platform/DeviceLog.h"
#include "platform/Preferences.h"
#include "remote_assignment/AssignmentStore.h"
#include "remote_assignment/Messages.h"
#include "remote_assignment/Nodes.h"

namespace brivolt::QZ {
namespace {

AssignmentStore StoreOf(std::string_view graphId) {
    return {Service<Preferences>(), graphId};
}

VantroAssignmentBatch CreateAssignmentBatch(std::string graphId, std::span<const BatchRequestData> entries) {
    VantroAssignmentBatch batch{.GraphId = std::move(graphId)};
    for (const BatchRequestData& entry : entries) {
        if (entry.Assignment) batch.Assignments.push_back(*entry.Assignment);
    }
    return batch;
}

}  // namespace

/// What asking the service came to. `error` says why there are no seeds.
struct VantroPluginLudra::SeedAnswer {
    int64_t uid = 0;
    std::vector<uint32_t> seeds;
    std::string error;
};

void VantroPluginLudra::RequestNodeAssignmentAsync(const VantroNodeOptions& options,
                                                   const VantroNodeMetadata& metadata,
                                                   AssignmentCallback callback) {
    StartRoutine(RequestNodeAssignmentRoutine(options, metadata, /*allowLocalFallback=*/true,
                                              /*forceRefresh=*/false, std::move(callback)));
}

void VantroPluginLudra::RequestServerNodeAssignmentAsync(const VantroNodeOptions& options,
                                                         const VantroNodeMetadata& metadata,
                                                         AssignmentCallback callback, bool forceRefresh) {
    StartRoutine(RequestNodeAssignmentRoutine(options, metadata, /*allowLocalFallback=*/false, forceRefresh,
                                              std::move(callback)));
}

void VantroPluginLudra::RequestNodeAssignmentsAsync(std::string_view graphId,
                                                    std::vector<VantroAssignmentBatchRequest> requests,
                                                    BatchCallback callback) {
    StartRoutine(
        RequestNodeAssignmentsRoutine(NormalizeGraphId(graphId), std::move(requests), std::move(callback)));
}

std::optional<VantroNodeAssignment> VantroPluginLudra::TryLoadStoredNodeAssignment(
    const VantroNodeOptions& options) const {
    BatchRequestData entry{.NodeName = BuildNodeName(options)};
    FillStoredAssignments(NormalizeGraphId(options.GraphId, options.NodeKey), {&entry, 1});
    return entry.Assignment;
}

std::optional<VantroAssignmentBatch> VantroPluginLudra::TryLoadStoredNodeAssignments(
    std::string_view graphId, std::span<const VantroNodeOptions> nodes) const {
    const std::string normalizedId = NormalizeGraphId(graphId);
    std::vector<VantroAssignmentBatchRequest> requests;
    for (const VantroNodeOptions& options : nodes) requests.push_back({.Options = options});
    std::vector<BatchRequestData> entries = NormalizeBatchRequests(normalizedId, requests);
    FillStoredAssignments(normalizedId, entries);

    VantroAssignmentBatch batch = CreateAssignmentBatch(normalizedId, entries);
    if (batch.Assignments.size() < entries.size()) return std::nullopt;
    return batch;
}

void VantroPluginLudra::FillStoredAssignments(const std::string& graphId,
                                              std::span<BatchRequestData> entries) const {
    const std::vector<NodeRecord> records = StoreOf(graphId).LoadAssignmentRecords();
    for (BatchRequestData& entry : entries) {
        if (const auto index = FindNodeRecordIndex(records, entry.NodeName)) {
            entry.Assignment = CreateAssignmentFromRecord(records[*index], graphId, LoadUid());
        }
    }
}

Routine VantroPluginLudra::RequestNodeAssignmentRoutine(VantroNodeOptions options,
                                                        VantroNodeMetadata metadata, bool allowLocalFallback,
                                                        bool forceRefresh, AssignmentCallback callback) {
    if (!forceRefresh) {
        const auto stored = TryLoadStoredNodeAssignment(options);
        if (stored && (allowLocalFallback || stored->HasServerAssignment)) {
            if (callback) callback(stored);
            co_return;
        }
    }

    metadata = NormalizeNodeMetadata(metadata);
    const std::string nodeName = BuildNodeName(options);
    const std::string graphId = NormalizeGraphId(options.GraphId, options.NodeKey);
    SeedAnswer answer;
    co_await ResolveUid(answer);
    if (answer.uid > 0) {
        answer.error = "Assignment request did not complete.";
        const auto onAnswer = [&](const std::string& response, const std::string& error) {
            if (const auto seed = TryParseSeedResponse(response)) answer.seeds.push_back(*seed);
            answer.error = error.empty() ? "Server returned an invalid assignment response." : error;
        };
        co_await SendRequestRoutine(BuildVarRequestJson(_currentGameName, answer.uid, nodeName, metadata),
                                    onAnswer);
    }

    std::optional<VantroNodeAssignment> assignment;
    if (!answer.seeds.empty()) {
        assignment = CreateAssignment(nodeName, graphId, answer.seeds.front(), answer.uid, true, metadata);
    } else if (allowLocalFallback) {
        DeviceLog::Warning("[VantroPluginLudra] Falling back to a local assignment. Reason: " + answer.error);
        assignment = CreateAssignment(nodeName, graphId, GenerateFallbackSeed(), 0, false, metadata);
    } else {
        DeviceLog::Warning("[VantroPluginLudra] Server-only assignment is unavailable. Reason: " +
                           answer.error);
    }
    if (assignment) StoreOf(graphId).MergeAssignmentIntoStoredRecords(*assignment);
    if (callback) callback(assignment);
}

Routine VantroPluginLudra::RequestNodeAssignmentsRoutine(std::string graphId,
                                                         std::vector<VantroAssignmentBatchRequest> requests,
                                                         BatchCallback callback) {
    std::vector<BatchRequestData> entries = NormalizeBatchRequests(graphId, requests);
    FillStoredAssignments(graphId, entries);

    const auto isMissing = [](const BatchRequestData& entry) { return !entry.Assignment; };
    std::vector<BatchRequestData> missing;
    std::ranges::copy_if(entries, std::back_inserter(missing), isMissing);
    if (!missing.empty()) co_await RequestMissingBatchAssignments(graphId, missing);
    auto answered = missing.begin();
    for (BatchRequestData& entry : entries) {
        if (isMissing(entry)) entry = *answered++;
    }

    const VantroAssignmentBatch batch = CreateAssignmentBatch(graphId, entries);
    StoreOf(graphId).MergeAssignmentsIntoStoredRecords(batch.Assignments);
    if (callback) callback(batch);
}

Routine VantroPluginLudra::RequestMissingBatchAssignments(std::string graphId,
                                                          std::span<BatchRequestData> missing) {
    SeedAnswer answer;
    co_await ResolveUid(answer);
    if (answer.uid > 0) {
        answer.error = "Batch assignment request did not complete.";
        const auto onAnswer = [&](const std::string& response, const std::string& error) {
            if (const auto seeds = TryParseSeedResponseList(response, missing.size())) answer.seeds = *seeds;
            answer.error = error.empty() ? "Server returned an invalid batch assignment response." : error;
        };
        co_await SendRequestRoutine(BuildVarBatchRequestJson(_currentGameName, answer.uid, missing),
                                    onAnswer);
    }

    const bool fromServer = !answer.seeds.empty();
    if (!fromServer) {
        DeviceLog::Warning("[VantroPluginLudra] Falling back to local batch assignments. Reason: " +
                           answer.error);
    }
    for (size_t i = 0; i < missing.size(); ++i) {
        const uint32_t seed = fromServer ? answer.seeds[i] : GenerateFallbackSeed();
        missing[i].Assignment = CreateAssignment(
            missing[i].NodeName, graphId, seed, fromServer ? answer.uid : 0, fromServer, missing[i].Metadata);
    }
}

Routine VantroPluginLudra::ResolveUid(SeedAnswer& answer) {
    if (!CanUseServer()) {
        answer.error = WhyServerIsUnusable();
        co_return;
    }
    const auto onUid = [&](int64_t uid, const std::string& error) {
        answer.uid = uid;
        answer.error = error;
    };
    co_await EnsureUidRoutine(onUid);
}

uint32_t VantroPluginLudra::GenerateFallbackSeed() {
    return RandomGenerator::Instance()->Range(uint32_t{1}, UINT32_MAX);
}

}  // namespace brivolt::QZ
