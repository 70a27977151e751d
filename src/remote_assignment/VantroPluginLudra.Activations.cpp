/*
 * Creates activations, writes them to the store of their graph and loads them back as nodes. Both
 * kinds of activation, assigned and passthrough, are built as a record and go through Store, which
 * adds the parents and appends it. The graph id selects the store, so saving and loading must
 * derive it the same way. In this code only ActivateNode also starts a routine for its node; the
 * passthrough methods just store.
 */
#include "remote_assignment/VantroPluginLudra.h"

#include <fmt/format.h>

#include "platform/Preferences.h"
#include "remote_assignment/ActivationStore.h"
#include "remote_assignment/Nodes.h"

namespace brivolt::QZ {
namespace {

VantroActivatedNode Store(ActivationRecord record, const std::string& graphId,
                          std::span<const VantroActivatedNode> parents) {
    // The parents are set before the append so that they are saved with the record. Later graph
    // walks follow these ids.
    record.ParentActivationIds = NormalizeParentIds(graphId, parents);
    ActivationStore(Service<Preferences>(), graphId).Append(record);
    // Built after the append from the same record object, so the node and the record handed to the
    // store agree.
    return CreateActivatedNodeFromRecord(graphId, record);
}

}  // namespace

std::optional<VantroActivatedNode> VantroPluginLudra::ActivateNode(
    const std::optional<VantroNodeAssignment>& assignment, Parents parents, ResultCallback callback) {
    std::optional<VantroActivatedNode> node;
    // The activation is stored before the routine starts. Without an assignment nothing is stored,
    // but the routine still runs with an empty node and receives the callback.
    if (assignment) node = CreateAndStoreActivation(*assignment, parents);
    StartRoutine(SendActivationRegRoutine(node, std::move(callback)));
    return node;
}

VantroActivatedNode VantroPluginLudra::ActivatePassthroughNode(std::string_view nodeKey,
                                                               std::string_view graphId, Parents parents) {
    // Wraps the two names in options, so both overloads create their record in the same way.
    return ActivatePassthroughNode({.NodeKey = std::string(nodeKey), .GraphId = std::string(graphId)},
                                   parents);
}

VantroActivatedNode VantroPluginLudra::ActivatePassthroughNode(const VantroNodeOptions& options,
                                                               Parents parents) {
    return CreateAndStorePassthroughActivation(options, parents);
}

VantroActivatedNode VantroPluginLudra::CreateAndStoreActivation(const VantroNodeAssignment& assignment,
                                                                Parents parents) {
    // Without a server assignment the uid is written as 0, whatever the assignment holds.
    // CollectGraphStateForUid passes over such records, so they take no part in a credit graph.
    return Store({.NodeName = assignment.NodeName,
                  .Seed = assignment.Seed,
                  .SeedToken = fmt::to_string(assignment.Seed),
                  .VariantIndex = assignment.VariantIndex,
                  .VariantId = assignment.VariantId,
                  .Uid = assignment.HasServerAssignment ? assignment.Uid : 0,
                  .HasServerAssignment = assignment.HasServerAssignment},
                 GraphIdOf(assignment), parents);
}

VantroActivatedNode VantroPluginLudra::CreateAndStorePassthroughActivation(const VantroNodeOptions& options,
                                                                           Parents parents) {
    // There is no seed to draw on, so the token is a fixed marker. The uid comes from LoadUid
    // instead of an assignment, so when it is positive the record joins that uid's graph and can
    // pass credit on to its parents.
    return Store({.NodeName = NormalizeNodePart(BuildNodeName(options), "node"),
                  .SeedToken = std::string(kPassthroughSeed),
                  .Uid = LoadUid(),
                  .IsPassthrough = true},
                 NormalizeGraphId(options.GraphId, options.NodeKey), parents);
}

std::optional<VantroActivatedNode> VantroPluginLudra::TryLoadActivatedNode(
    std::string_view graphId, std::string_view activationId) const {
    // The id is normalized as it is on saving. A raw id could select a different store and miss
    // the record.
    const std::string normalizedId = NormalizeGraphId(graphId);
    const auto records = ActivationStore(Service<Preferences>(), normalizedId).LoadActivationRecords();
    const auto index = FindActivationRecordIndex(records, activationId);
    if (!index) return std::nullopt;
    // The node is made with the normalized id, the one its store was opened with.
    return CreateActivatedNodeFromRecord(normalizedId, records[*index]);
}

std::optional<VantroActivatedNode> VantroPluginLudra::TryLoadLatestActivatedNode(
    const VantroNodeAssignment& assignment) const {
    const std::string graphId = GraphIdOf(assignment);
    const auto records = ActivationStore(Service<Preferences>(), graphId).LoadActivationRecords();
    // Searched from the back, so if the same seed and node name were activated several times, the
    // last record in store order is taken. The uid and variant are not compared.
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        if (record->Seed == assignment.Seed && record->NodeName == assignment.NodeName) {
            return CreateActivatedNodeFromRecord(graphId, *record);
        }
    }
    return std::nullopt;
}

}  // namespace brivolt::QZ
