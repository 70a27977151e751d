/*
 * Turns the activations of one uid into a graph that shows how much credit each has earned, and
 * writes it as JSON. CollectGraphStateForUid picks the records, BuildDagPayload links them and
 * spreads the credit from the targets up to their ancestors, and ToPayloadObject writes the
 * result. A record's position in the graph state is also its position in Vars, Inputs and Outputs,
 * so none of these may be reordered alone. The graph state only points at the caller's records,
 * which must stay in place until the payload is built.
 */
#include "remote_assignment/VantroDagPayload.h"

#include <algorithm>
#include <unordered_map>

#include "remote_assignment/JsonWriter.h"

namespace brivolt::QZ {
namespace {

using Links = std::vector<std::vector<size_t>>;

/// Appends the node after its ancestors, depth first. The chain of parents is as long as the player's
/// history, so the walk keeps its own stack.
void AddTopologicalNode(size_t start, const Links& inputs, std::vector<bool>& visited,
                        std::vector<size_t>& order) {
    struct Visit {
        size_t node;
        size_t nextInput = 0;
    };
    std::vector<Visit> path;
    const auto enter = [&](size_t node) {
        // Marking a node on entry rather than on leaving means it is never put on the path twice,
        // so a cycle in the links ends too.
        if (visited[node]) return;
        visited[node] = true;
        path.push_back({node});
    };

    enter(start);
    while (!path.empty()) {
        Visit& visit = path.back();
        if (visit.nextInput < inputs[visit.node].size()) {
            // The input counter moves on before the call. `enter` may grow `path` and leave
            // `visit` dangling, so `visit` must not be used after it.
            enter(inputs[visit.node][visit.nextInput++]);
        } else {
            order.push_back(visit.node);
            path.pop_back();
        }
    }
}

/// The targets and their ancestors, each before all of its parents.
std::vector<size_t> BuildReverseTopologicalOrder(std::span<const size_t> targets, const Links& inputs) {
    std::vector<bool> visited(inputs.size());
    std::vector<size_t> order;
    // `visited` and `order` are shared by all targets, so a common ancestor is listed once. If A
    // is the parent of B, and B of targets C and D, the order is A, B, C, D, and reversed D, C, B,
    // A: B has both shares before it passes any on to A.
    for (const size_t target : targets) AddTopologicalNode(target, inputs, visited, order);
    std::ranges::reverse(order);
    return order;
}

void WriteLinks(JsonWriter& json, std::span<const VantroDagVar> vars, const Links& links) {
    json.BeginObject();
    for (size_t i = 0; i < vars.size(); ++i) {
        // A node without links still gets its key, with an empty list.
        json.Key(vars[i].Id).BeginArray();
        for (const size_t linked : links[i]) json.Text(vars[linked].Id);
        json.EndArray();
    }
    json.EndObject();
}

}  // namespace

std::string VantroDagPayload::ToPayloadObject() const {
    JsonWriter json;
    json.BeginObject().Key("vars").BeginObject();
    for (const VantroDagVar& var : Vars) {
        json.Key(var.Id).BeginObject();
        json.Key("id").Text(var.Id).Key("data").Float(var.Data).Key("grad").Float(var.Grad);
        json.Key("step").Text(var.Step);
        WriteSeedValue(json.Key("seed"), var.Seed);
        json.EndObject();
    }
    json.EndObject();
    WriteLinks(json.Key("inputs"), Vars, Inputs);
    WriteLinks(json.Key("outputs"), Vars, Outputs);
    return json.Key("decay").Float(Decay).EndObject().Take();
}

GraphState CollectGraphStateForUid(std::span<const ActivationRecord> records, int64_t uid) {
    GraphState state;
    // Activations made without a server assignment are stored with uid 0, so they belong to no
    // graph.
    if (uid <= 0) return state;
    std::unordered_map<std::string_view, size_t> places(records.size());
    for (const ActivationRecord& record : records) {
        if (record.ActivationId.empty() || record.Uid != uid) continue;
        const auto [place, isNew] = places.emplace(record.ActivationId, state.size());
        if (isNew) state.emplace_back();
        // A later record of the same id replaces the earlier one but keeps its place: ids a, b, a
        // give the third record, then the second.
        state[place->second] = &record;
    }
    return state;
}

VantroDagPayload BuildDagPayload(std::span<const std::string> targets, const GraphState& graphState,
                                 float value) {
    VantroDagPayload payload{.Inputs = Links(graphState.size()), .Outputs = Links(graphState.size())};
    std::vector<VantroDagVar>& vars = payload.Vars;
    std::unordered_map<std::string_view, size_t> places(graphState.size());
    for (const ActivationRecord* record : graphState) {
        places.emplace(record->ActivationId, vars.size());
        vars.push_back(
            {.Id = record->ActivationId, .Step = record->NodeName, .Seed = GetSeedObjectValue(*record)});
    }

    for (size_t child = 0; child < graphState.size(); ++child) {
        for (const std::string& parentId : graphState[child]->ParentActivationIds) {
            const auto parent = places.find(parentId);
            // A parent that is not in the graph state, for instance one of another uid, gets no
            // link, so no credit passes through it.
            if (parent == places.end()) continue;
            std::vector<size_t>& siblings = payload.Outputs[parent->second];
            // Looking at the last sibling is enough, because the outer loop adds all links of one
            // child before it turns to the next.
            if (!siblings.empty() && siblings.back() == child) continue;  // a parent named twice
            siblings.push_back(child);
            payload.Inputs[child].push_back(parent->second);
        }
    }

    std::vector<size_t> targetPlaces;
    for (const std::string& id : targets) {
        if (const auto target = places.find(id); target != places.end())
            targetPlaces.push_back(target->second);
    }
    // Set rather than added, so a target listed twice counts once. This has to precede the walk,
    // which adds to these values.
    for (const size_t target : targetPlaces) vars[target].Grad = -1;
    for (const size_t node : BuildReverseTopologicalOrder(targetPlaces, payload.Inputs)) {
        // With a decay of 0.9 and a chain A, B, C whose target is C, Grad becomes -1 for C, -0.9
        // for B and -0.81 for A. A reported value of 2 then gives Data of 2, 1.8 and 1.62.
        for (const size_t parent : payload.Inputs[node]) vars[parent].Grad += vars[node].Grad * payload.Decay;
    }
    // Subtracted rather than negated, so that no credit is written as 0.0 and not as -0.0.
    for (VantroDagVar& var : vars) var.Data = 0 - var.Grad * value;
    return payload;
}

}  // namespace brivolt::QZ
