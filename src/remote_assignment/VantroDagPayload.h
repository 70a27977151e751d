#pragma once

#include <span>
#include <string>
#include <vector>

#include "remote_assignment/ActivationRecord.h"

namespace brivolt::QZ {

/// The share of a node's credit that each of its parents gets.
inline constexpr float kDagDecay = 0.9f;

struct VantroDagVar {
    std::string Id;
    float Data = 0;  // its credit: the reported value times its share
    float Grad = 0;  // minus its share
    std::string Step;
    SeedValue Seed;
};

/// What an "end" or "val" report carries: every activation of the uid, with the credit it has earned.
struct VantroDagPayload {
    std::vector<VantroDagVar> Vars;
    /// The parents and the children of each of `Vars`, as positions in `Vars`.
    std::vector<std::vector<size_t>> Inputs;
    std::vector<std::vector<size_t>> Outputs;
    float Decay = kDagDecay;

    /// {"vars":{id:{...}},"inputs":{id:[...]},"outputs":{id:[...]},"decay":0.9}
    std::string ToPayloadObject() const;
};

/// The activations of one uid, in store order, each id once.
using GraphState = std::vector<const ActivationRecord*>;
GraphState CollectGraphStateForUid(std::span<const ActivationRecord> records, int64_t uid);

/// Each target earns `value`, and passes it back to its ancestors, decayed at every step and summed over
/// every path.
VantroDagPayload BuildDagPayload(std::span<const std::string> targets, const GraphState& graphState,
                                 float value);

}  // namespace brivolt::QZ
