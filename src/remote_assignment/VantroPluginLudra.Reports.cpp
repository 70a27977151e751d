#include "remote_assignment/VantroPluginLudra.h"

#include <fmt/format.h>

#include "platform/Preferences.h"
#include "remote_assignment/ActivationStore.h"
#include "remote_assignment/Messages.h"
#include "remote_assignment/ValueOutputs.h"
#include "remote_assignment/VantroDagPayload.h"

namespace brivolt::QZ {
namespace {

constexpr const char* kEndCommand = "end";
constexpr const char* kValueCommand = "val";

std::string CreateTelemetryKey(std::string_view graphId, std::string_view activationId) {
    return fmt::format("{}|{}", graphId, activationId);
}

/// The node a report is about, among the stored records of its graph.
struct Subject {
    explicit Subject(const std::optional<VantroActivatedNode>& node) {
        if (!node) {
            failure = CreateFailureResult("Activated node is null.");
            return;
        }
        graphId = GraphIdOf(*node);
        records = ActivationStore(Service<Preferences>(), graphId).LoadActivationRecords();
        if (const auto index = FindActivationRecordIndex(records, node->ActivationId)) {
            record = records[*index];
        } else {
            failure = CreateFailureResult("Activated node is missing from local graph state.");
        }
    }

    std::string telemetryKey() const { return CreateTelemetryKey(graphId, record.ActivationId); }

    /// Reads the store afresh, so that activations made while the report was under way survive.
    void Mark(bool ActivationRecord::*flag) const {
        ActivationStore(Service<Preferences>(), graphId).UpdateActivationState(record.ActivationId, flag);
    }

    std::optional<VantroRequestResult> failure;
    std::string graphId;
    std::vector<ActivationRecord> records;
    ActivationRecord record;
};

VantroRequestResult ResultOf(const std::string& transportError) {
    return transportError.empty() ? CreateSuccessResult() : CreateFailureResult(transportError);
}

void Tell(const VantroPluginLudra::ResultCallback& callback, const VantroRequestResult& result) {
    if (callback) callback(result);
}

}  // namespace

void VantroPluginLudra::ReportEnd(const std::optional<VantroActivatedNode>& node, ResultCallback callback) {
    StartRoutine(ReportDagRoutine(kEndCommand, node, 1, std::move(callback), {}));
}

void VantroPluginLudra::ReportValue(const std::optional<VantroActivatedNode>& node, float value,
                                    ResultCallback callback) {
    ReportValueWithAdditionalOutputs(node, {}, value, std::move(callback));
}

void VantroPluginLudra::ReportValueWithAdditionalOutputs(
    const std::optional<VantroActivatedNode>& primaryNode,
    std::vector<VantroActivatedNode> additionalOutputNodes, float value, ResultCallback callback) {
    StartRoutine(ReportDagRoutine(kValueCommand, primaryNode, value, std::move(callback),
                                  std::move(additionalOutputNodes)));
}

Routine VantroPluginLudra::SendActivationRegRoutine(std::optional<VantroActivatedNode> node,
                                                    ResultCallback callback) {
    const Subject subject(node);
    const ActivationRecord& record = subject.record;
    if (const auto refusal = subject.failure ? subject.failure : WhyNotRegister(record)) {
        co_return Tell(callback, *refusal);
    }
    if (!_regEventsInFlight.insert(subject.telemetryKey()).second) {
        co_return Tell(callback,
                       CreateLocalOnlyResult("Activation telemetry is already being sent for this node."));
    }

    // The caller hears of the answer while the key is still taken, so that the same report asked for again
    // from its callback is not sent twice.
    bool answered = false;
    const auto onAnswer = [&](const std::string&, const std::string& error) {
        answered = true;
        if (error.empty()) subject.Mark(&ActivationRecord::HasSentReg);
        Tell(callback, ResultOf(error));
    };
    co_await SendRequestRoutine(
        BuildRegRequestJson(_currentGameName, record.Uid, record.NodeName, record.Seed), onAnswer);

    _regEventsInFlight.erase(subject.telemetryKey());
    if (!answered) Tell(callback, CreateFailureResult("Activation telemetry request did not complete."));
}

Routine VantroPluginLudra::ReportDagRoutine(std::string command, std::optional<VantroActivatedNode> node,
                                            float value, ResultCallback callback,
                                            std::vector<VantroActivatedNode> additionalOutputNodes) {
    const bool isEnd = command == kEndCommand;
    const Subject subject(node);
    const ActivationRecord& record = subject.record;
    if (const auto refusal = subject.failure ? subject.failure : WhyNotSendDagEvent(record, isEnd)) {
        co_return Tell(callback, *refusal);
    }
    if (isEnd && !_endEventsInFlight.insert(subject.telemetryKey()).second) {
        co_return Tell(callback, CreateLocalOnlyResult("End telemetry is already being sent for this node."));
    }

    std::vector<std::string> targets(1, record.ActivationId);
    AddEligibleValueOutputs(targets, additionalOutputNodes, subject.graphId, subject.records, record.Uid);
    std::string request = BuildDagEventJson(
        _currentGameName, command, record.Uid,
        BuildDagPayload(targets, CollectGraphStateForUid(subject.records, record.Uid), value));

    // As with the registration, the key is let go only after the caller has heard.
    bool answered = false;
    const auto onAnswer = [&](const std::string&, const std::string& error) {
        answered = true;
        if (isEnd && error.empty()) subject.Mark(&ActivationRecord::HasSentEnd);
        Tell(callback, ResultOf(error));
    };
    co_await SendRequestRoutine(std::move(request), onAnswer);

    if (isEnd) _endEventsInFlight.erase(subject.telemetryKey());
    if (!answered) Tell(callback, CreateFailureResult("Graph telemetry request did not complete."));
}

std::optional<VantroRequestResult> VantroPluginLudra::WhyNotRegister(const ActivationRecord& record) const {
    if (record.IsPassthrough) {
        return CreateLocalOnlyResult("Passthrough activation telemetry is intentionally not sent.");
    }
    if (!record.HasServerAssignment) {
        return CreateLocalOnlyResult("Fallback activation telemetry is intentionally not sent.");
    }
    if (record.HasSentReg) return CreateLocalOnlyResult("Node activation telemetry was already sent.");
    return WhyNotReport(record);
}

std::optional<VantroRequestResult> VantroPluginLudra::WhyNotSendDagEvent(const ActivationRecord& record,
                                                                         bool isEnd) const {
    if (!record.isReportable())
        return CreateLocalOnlyResult("Fallback graph telemetry is intentionally not sent.");
    if (auto refusal = WhyNotReport(record)) return refusal;
    if (isEnd && record.HasSentEnd) return CreateLocalOnlyResult("Node end telemetry was already sent.");
    return std::nullopt;
}

std::optional<VantroRequestResult> VantroPluginLudra::WhyNotReport(const ActivationRecord& record) const {
    if (!IsNetworkEnabled()) return CreateLocalOnlyResult(WhyServerIsUnusable());
    if (!CanUseServer()) return CreateFailureResult(WhyServerIsUnusable());
    if (record.Uid <= 0) return CreateFailureResult("Activated node uid is invalid.");
    return std::nullopt;
}

void VantroPluginLudra::ClearInFlightTelemetry(std::string_view graphId) {
    const auto isOfGraph = [prefix = CreateTelemetryKey(graphId, "")](const std::string& key) {
        return key.starts_with(prefix);
    };
    std::erase_if(_regEventsInFlight, isOfGraph);
    std::erase_if(_endEventsInFlight, isOfGraph);
}

}  // namespace brivolt::QZ
