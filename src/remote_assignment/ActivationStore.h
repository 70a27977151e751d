#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "remote_assignment/ActivationRecord.h"

namespace brivolt {
class Preferences;
}

namespace brivolt::QZ {

/// The activations of one graph, oldest first. It only ever grows. Every call goes to the preferences; what
/// their text was last found to hold is kept beside it, for all stores of the graph.
class ActivationStore {
public:
    static constexpr std::string_view kGraphKeyPrefix = "VantroPluginLudra_Graph_";
    /// The last id handed out, in any graph.
    static constexpr std::string_view kActivationCounterKey = "VantroPluginLudra_ActivationCounter";

    ActivationStore(Preferences& preferences, std::string_view normalizedGraphId);

    static std::string GetGraphStorageKey(std::string_view normalizedGraphId);
    static int64_t LoadActivationCounter(const Preferences& preferences);

    /// Damage yields fewer records, never an error.
    std::vector<ActivationRecord> LoadActivationRecords() const;
    void SaveActivationRecords(std::span<const ActivationRecord> records);

    /// Gives the record its id and stores it.
    void Append(ActivationRecord& record);

    /// Sets a flag of the stored record, if there still is one.
    void UpdateActivationState(std::string_view activationId, bool ActivationRecord::*flag);

private:
    std::string CreateNextActivationId(std::span<const ActivationRecord> records);

    Preferences& _preferences;
    std::string _key;
};

}  // namespace brivolt::QZ
