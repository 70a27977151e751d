#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/QZSingleton.h"
#include "platform/Config.h"
#include "remote_assignment/VantroRecords.h"

namespace brivolt {
struct HttpRequest;
struct HttpResponse;
}  // namespace brivolt

namespace brivolt::QZ {

struct ActivationRecord;
struct BatchRequestData;

/// The client of the remote assignment service, which gives every node of a graph (a level, a start-up
/// option) its seed and is told which of them the player met and finished. Without the service, seeds are
/// drawn on the device and nothing is reported.
///
/// Callbacks are optional and run exactly once: inside the call when no request is needed, otherwise in a
/// later frame.
class VantroPluginLudra final : public QZSingleton<VantroPluginLudra> {
public:
    using AssignmentCallback = std::function<void(const std::optional<VantroNodeAssignment>&)>;
    using BatchCallback = std::function<void(const VantroAssignmentBatch&)>;
    using ResultCallback = std::function<void(const VantroRequestResult&)>;
    /// Exactly one of the two is set.
    using ResponseCallback = std::function<void(const std::string& response, const std::string& error)>;
    using UidCallback = std::function<void(int64_t uid, const std::string& error)>;
    using Parents = std::span<const VantroActivatedNode>;

    // The connection and the uid.

    /// May the service be contacted at all? A request already sent still delivers its answer.
    static bool IsNetworkEnabled();
    static void SetNetworkEnabled(bool enabled);
    bool CanUseServer() const;

    Routine SendRequestRoutine(std::string requestJson, ResponseCallback callback);
    /// Routines that ask while a uid is being fetched share that request and its outcome.
    Routine EnsureUidRoutine(UidCallback callback);

    /// Only a value above 0 is a uid.
    int64_t LoadUid() const;
    void SaveUid(int64_t uid);
    void ResetUid();
    void ClearGraph(std::string_view graphId);

    // Assignments. A stored one answers every later request, even if it was drawn on the device.

    /// Always answers with an assignment.
    void RequestNodeAssignmentAsync(const VantroNodeOptions& options, const VantroNodeMetadata& metadata,
                                    AssignmentCallback callback);
    /// Passes over a local seed, and answers with nothing when the service gives none.
    void RequestServerNodeAssignmentAsync(const VantroNodeOptions& options,
                                          const VantroNodeMetadata& metadata, AssignmentCallback callback,
                                          bool forceRefresh);
    /// Asks for all nodes that are not stored in one request: they all come from the service, or none does.
    void RequestNodeAssignmentsAsync(std::string_view graphId,
                                     std::vector<VantroAssignmentBatchRequest> requests,
                                     BatchCallback callback);

    std::optional<VantroNodeAssignment> TryLoadStoredNodeAssignment(const VantroNodeOptions& options) const;
    /// Nothing unless every node is stored.
    std::optional<VantroAssignmentBatch> TryLoadStoredNodeAssignments(
        std::string_view graphId, std::span<const VantroNodeOptions> nodes) const;

    // Activations. They are always stored, whatever becomes of their reports.

    std::optional<VantroActivatedNode> ActivateNode(const std::optional<VantroNodeAssignment>& assignment,
                                                    Parents parents, ResultCallback callback = {});
    VantroActivatedNode ActivatePassthroughNode(std::string_view nodeKey, std::string_view graphId,
                                                Parents parents);
    VantroActivatedNode ActivatePassthroughNode(const VantroNodeOptions& options, Parents parents);

    std::optional<VantroActivatedNode> TryLoadActivatedNode(std::string_view graphId,
                                                            std::string_view activationId) const;
    std::optional<VantroActivatedNode> TryLoadLatestActivatedNode(
        const VantroNodeAssignment& assignment) const;

    // Reports. An end is sent once; a value as often as it is reported.

    void ReportEnd(const std::optional<VantroActivatedNode>& node, ResultCallback callback = {});
    void ReportValue(const std::optional<VantroActivatedNode>& node, float value,
                     ResultCallback callback = {});
    void ReportValueWithAdditionalOutputs(const std::optional<VantroActivatedNode>& primaryNode,
                                          std::vector<VantroActivatedNode> additionalOutputNodes, float value,
                                          ResultCallback callback = {});

private:
    struct UidFetch;
    struct SeedAnswer;

    static constexpr std::string_view kUidKey = "VantroPluginLudra_Uid";
    static constexpr std::chrono::seconds kServerTimeout{5};

    void OnCreate() override;

    std::string WhyServerIsUnusable() const;
    HttpRequest CreateRequest(std::string body) const;
    static std::string BuildRequestError(const HttpResponse& response);
    Routine FetchUidRoutine(std::shared_ptr<UidFetch> fetch);

    Routine RequestNodeAssignmentRoutine(VantroNodeOptions options, VantroNodeMetadata metadata,
                                         bool allowLocalFallback, bool forceRefresh,
                                         AssignmentCallback callback);
    Routine RequestNodeAssignmentsRoutine(std::string graphId,
                                          std::vector<VantroAssignmentBatchRequest> requests,
                                          BatchCallback callback);
    Routine RequestMissingBatchAssignments(std::string graphId, std::span<BatchRequestData> missing);
    Routine ResolveUid(SeedAnswer& answer);
    void FillStoredAssignments(const std::string& graphId, std::span<BatchRequestData> entries) const;
    static uint32_t GenerateFallbackSeed();

    VantroActivatedNode CreateAndStoreActivation(const VantroNodeAssignment& assignment, Parents parents);
    VantroActivatedNode CreateAndStorePassthroughActivation(const VantroNodeOptions& options,
                                                            Parents parents);
    Routine SendActivationRegRoutine(std::optional<VantroActivatedNode> node, ResultCallback callback);
    Routine ReportDagRoutine(std::string command, std::optional<VantroActivatedNode> node, float value,
                             ResultCallback callback, std::vector<VantroActivatedNode> additionalOutputNodes);
    std::optional<VantroRequestResult> WhyNotReport(const ActivationRecord& record) const;
    std::optional<VantroRequestResult> WhyNotRegister(const ActivationRecord& record) const;
    std::optional<VantroRequestResult> WhyNotSendDagEvent(const ActivationRecord& record, bool isEnd) const;
    void ClearInFlightTelemetry(std::string_view graphId);

    Config::Assignment _config;
    std::string _currentGameName;
    std::weak_ptr<UidFetch> _uidFetch;
    /// Telemetry keys: the graph id, "|", the activation id.
    std::set<std::string> _regEventsInFlight;
    std::set<std::string> _endEventsInFlight;
};

}  // namespace brivolt::QZ
