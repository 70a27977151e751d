/*
 * Settles which variant of each start-up option this installation gets and ties the answers to the
 * levels played later. InitializeNodes first tries the stored answers and asks the service when
 * they are missing or incomplete. Both ways end in Adopt, which fills the answer fields and goes
 * on to EnsureRootNodes, where the answered options are activated and joined under one output
 * node. GetLevelStartRootParents then offers that node as a parent. With local defaults none of
 * this runs, and the resolver is ready at once.
 */
#include "remote_assignment/VantroSettingsPathResolver.h"

#include "platform/Preferences.h"
#include "remote_assignment/Nodes.h"
#include "remote_assignment/VantroPluginLudra.h"

namespace brivolt {
namespace {

using QZ::VantroPluginLudra;

constexpr const char* kOptionsPath = "#2";
// The activation id of the output node is kept in the preferences under this key, so that a later
// start can load the same node again.
constexpr std::string_view kRootConfigOutputActivationIdKey =
    "VantroSettingsPathResolver_RootConfigOutputActivationId";

// Loading, requesting and looking up an answer all describe the node through this function. A key
// or graph that differed between them would make the lookup in Adopt miss.
VantroNodeOptions NodeOptions(const char* nodeKey) {
    return {.NodeKey = nodeKey, .GraphId = VantroSettingsPathResolver::MainGraphId};
}

}  // namespace

// The seed picks a variant by its position, so the order within each list is part of the protocol.
const std::vector<VantroSettingsPathResolver::Option>& VantroSettingsPathResolver::Options() {
    using Self = VantroSettingsPathResolver;
    // Position 0 means "true" for opt_4 but "false" for opt_8. The member pointer in each row
    // leads the loops below to the answer field, so a new option needs a field and a row but no
    // change to the loops.
    static const std::vector<Option> kOptions = {
        {"opt_2_banner_start_level", {}, &Self::_bannerAssignment},
        {"opt_3_interstitial_start_level", {}, &Self::_interstitialAssignment},
        {"opt_4_show_interstitial_on_bg_return",
         {{"true"}, {"false"}},
         &Self::_showInterstitialOnBgReturnAssignment},
        {"opt_5_show_coffee_break", {{"true"}, {"false"}}, &Self::_showCoffeeBreakAssignment},
        {"opt_8_block_tutorial_shot", {{"false"}, {"true"}}, &Self::_blockTutorialShotAssignment},
    };
    return kOptions;
}

bool VantroSettingsPathResolver::UsesLocalDefaults() {
    return !VantroPluginLudra::IsNetworkEnabled();
}

void VantroSettingsPathResolver::InitializeNodes() {
    if (std::exchange(_initialized, true)) return;
    if (UsesLocalDefaults()) {
        _ready = true;
        return;
    }
    // Adopt runs inside this call and sets _ready only for a full set, so a partial stored batch
    // still leads to a request.
    RestoreStoredAnswers();
    if (!_ready) RequestAnswers();
}

bool VantroSettingsPathResolver::BlockTutorialShot() const {
    // The network switch is asked on each call, so a restored answer stops counting once the
    // network is disabled. A missing answer reads as false.
    return !UsesLocalDefaults() && _ready && _blockTutorialShotAssignment &&
           _blockTutorialShotAssignment->VariantId == "true";
}

std::vector<VantroActivatedNode> VantroSettingsPathResolver::GetLevelStartRootParents() const {
    if (!_rootConfigOutputNode) return {};
    return {*_rootConfigOutputNode};
}

void VantroSettingsPathResolver::RestoreStoredAnswers() {
    std::vector<VantroNodeOptions> nodes;
    for (const Option& option : Options()) nodes.push_back(NodeOptions(option.nodeKey));
    if (const auto batch = VantroPluginLudra::Instance()->TryLoadStoredNodeAssignments(MainGraphId, nodes)) {
        Adopt(*batch);
    } else {
        // The stored node joins an older set of options.
        Service<Preferences>().DeleteKey(kRootConfigOutputActivationIdKey);
    }
}

void VantroSettingsPathResolver::RequestAnswers() {
    std::vector<VantroAssignmentBatchRequest> requests;
    for (const Option& option : Options()) {
        requests.push_back(
            {NodeOptions(option.nodeKey), {.Variants = option.variants, .Path = kOptionsPath}});
    }
    // The answers may arrive after the resolver is gone, so the callback holds a handle and tests
    // it.
    VantroPluginLudra::Instance()->RequestNodeAssignmentsAsync(
        MainGraphId, std::move(requests), [self = Handle(this)](const VantroAssignmentBatch& batch) {
            if (self) self->Adopt(batch);
        });
}

void VantroSettingsPathResolver::Adopt(const VantroAssignmentBatch& batch) {
    // With five options, a batch of four leaves the resolver not ready, yet the four answers are
    // still taken over and activated.
    _ready = batch.Assignments.size() == Options().size();
    for (const Option& option : Options()) {
        const VantroNodeAssignment* assignment = batch[QZ::BuildNodeName(NodeOptions(option.nodeKey))];
        // An option without an answer is reset, so nothing from an earlier batch lingers.
        this->*option.answer = assignment ? Answer(*assignment) : std::nullopt;
    }
    EnsureRootNodes();
}

void VantroSettingsPathResolver::EnsureRootNodes() {
    VantroPluginLudra& client = *VantroPluginLudra::Instance();
    // Adopt can run twice, for a partial stored batch and then for the requested one. Without
    // clearing, nodes of the first run would be listed again.
    _rootConfigNodes.clear();
    for (const Option& option : Options()) {
        const Answer& assignment = this->*option.answer;
        if (!assignment) continue;
        // With its stored activation reused, a restart registers nothing new.
        auto node = client.TryLoadLatestActivatedNode(*assignment);
        if (!node) node = client.ActivateNode(assignment, {});
        if (node) _rootConfigNodes.push_back(*node);
    }
    // With no active node there is nothing to join, and an output node that is already set stays.
    if (_rootConfigNodes.empty() || _rootConfigOutputNode) return;

    Preferences& preferences = Service<Preferences>();
    _rootConfigOutputNode =
        client.TryLoadActivatedNode(MainGraphId, preferences.GetString(kRootConfigOutputActivationIdKey));
    if (_rootConfigOutputNode) return;
    _rootConfigOutputNode =
        client.ActivatePassthroughNode(StartupSettingsAppliedNodeKey, MainGraphId, _rootConfigNodes);
    // Saved and flushed right away, so that the next start finds the id and loads this node
    // instead of making another.
    preferences.SetString(kRootConfigOutputActivationIdKey, _rootConfigOutputNode->ActivationId);
    preferences.Flush();
}

}  // namespace brivolt
