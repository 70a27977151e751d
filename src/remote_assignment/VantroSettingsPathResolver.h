#pragma once

#include <optional>
#include <vector>

#include "core/QZSingleton.h"
#include "remote_assignment/VantroRecords.h"

namespace brivolt {

/// The start-up options: asks the assignment service for all of them at once, and joins their activations
/// under one node, so that they share in the credit of every level played after them.
class VantroSettingsPathResolver final : public QZSingleton<VantroSettingsPathResolver> {
public:
    /// Also the graph of every level.
    static constexpr const char* MainGraphId = "main_gameflow_brv3";
    static constexpr const char* StartupSettingsAppliedNodeKey = "startup_settings_applied";

    /// This installation may not contact the service: no option is requested, stored or activated.
    static bool UsesLocalDefaults();

    /// Only the first call does anything.
    void InitializeNodes();
    bool IsReady() const { return _ready; }

    /// False until the options have arrived.
    bool BlockTutorialShot() const;

    /// The parents of the first level's node; none until the options have arrived.
    std::vector<VantroActivatedNode> GetLevelStartRootParents() const;

private:
    using Answer = std::optional<VantroNodeAssignment>;

    struct Option {
        const char* nodeKey;
        std::vector<VantroVariantDefinition> variants;
        Answer VantroSettingsPathResolver::*answer;
    };

    static const std::vector<Option>& Options();

    void Start() override { InitializeNodes(); }

    void RestoreStoredAnswers();
    void RequestAnswers();
    void Adopt(const VantroAssignmentBatch& batch);
    void EnsureRootNodes();

    std::vector<VantroActivatedNode> _rootConfigNodes;
    Answer _bannerAssignment;
    Answer _interstitialAssignment;
    Answer _showInterstitialOnBgReturnAssignment;
    Answer _showCoffeeBreakAssignment;
    Answer _blockTutorialShotAssignment;
    std::optional<VantroActivatedNode> _rootConfigOutputNode;
    bool _initialized = false;
    bool _ready = false;
};

}  // namespace brivolt
