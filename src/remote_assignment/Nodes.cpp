/*
 * Brings node and graph names into one normal form and picks a variant from a seed. Every name
 * part goes through NormalizeNodePart, and BuildNodeName joins the parts into the name by which
 * batch requests are compared. Normalizing a part twice does no harm, since its result comes out
 * unchanged. CreateAssignment puts a name, a graph and a seed together with the variant that
 * ResolveVariant finds.
 */
#include "remote_assignment/Nodes.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/Strings.h"

namespace brivolt::QZ {
namespace {

// The result may be a view into `options`, which must outlive it.
std::string_view ResolvePlatformKey(const VantroNodeOptions& options) {
    return options.PlatformOverride.empty() ? kPlatformKey : options.PlatformOverride;
}

// An empty part adds no underscore. Parts may hold underscores of their own, so a name cannot be
// split back into its parts reliably.
void AppendNodePart(std::string& name, std::string_view part) {
    if (part.empty()) return;
    if (!name.empty()) name += '_';
    name += part;
}

std::string DefaultVariantId(size_t index) {
    return fmt::format("v{}", index);
}

}  // namespace

// "Level 5!" becomes "level-5-" and then "level-5". Dashes inside are kept, one for each character
// replaced. If nothing but dashes is left, or the value is empty, the fallback is returned as
// given, so it should be normalized already.
std::string NormalizeNodePart(std::string_view value, std::string_view fallback) {
    std::string part;
    while (!value.empty()) {
        const char32_t c = ToLower(TakeCharacter(value));
        const bool allowed = (c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9') || c == U'_';
        part += allowed ? static_cast<char>(c) : '-';
    }
    const size_t first = part.find_first_not_of('-');
    if (first == std::string::npos) return std::string(fallback);
    return part.substr(first, part.find_last_not_of('-') - first + 1);
}

// Falls back twice: an empty graph id with the key "Level 5" gives "level-5", and with both empty
// the result is "graph".
std::string NormalizeGraphId(std::string_view graphId, std::string_view fallbackNodeKey) {
    return NormalizeNodePart(graphId, NormalizeNodePart(fallbackNodeKey, "graph"));
}

std::string GraphIdOf(const VantroNodeAssignment& assignment) {
    return NormalizeGraphId(assignment.GraphId, assignment.NodeName);
}

std::string GraphIdOf(const VantroActivatedNode& node) {
    return NormalizeGraphId(node.GraphId, node.Assignment.NodeName);
}

VantroNodeOptions NormalizeNodeOptions(const VantroNodeOptions& options) {
    return {.NodeKey = NormalizeNodePart(options.NodeKey, "node"),
            .GraphId = NormalizeGraphId(options.GraphId, options.NodeKey),
            .PlatformOverride = NormalizeNodePart(options.PlatformOverride),
            .CountryCode = NormalizeNodePart(options.CountryCode),
            .LanguageCode = NormalizeNodePart(options.LanguageCode),
            .Segment = NormalizeNodePart(options.Segment)};
}

VantroNodeMetadata NormalizeNodeMetadata(const VantroNodeMetadata& metadata) {
    VantroNodeMetadata normal{.VariantCount = std::max(0, metadata.VariantCount),
                              .Path = std::string(Trim(metadata.Path))};
    for (const VantroVariantDefinition& variant : metadata.Variants) {
        const std::string id(Trim(variant.Id));
        // The size before the push is the variant's own position, so a blank second id becomes
        // "v1". No variant is dropped, because the seed picks by position.
        normal.Variants.push_back({.Id = id.empty() ? DefaultVariantId(normal.Variants.size()) : id,
                                   .Label = std::string(Trim(variant.Label))});
    }
    return normal;
}

// Normalizes the options itself, so raw ones may be passed. Country "US" and key "Level 5" give
// "aos_us_level-5".
std::string BuildNodeName(const VantroNodeOptions& options) {
    const VantroNodeOptions normal = NormalizeNodeOptions(options);
    std::string name;
    AppendNodePart(name, ResolvePlatformKey(normal));
    AppendNodePart(name, normal.CountryCode);
    AppendNodePart(name, normal.LanguageCode);
    AppendNodePart(name, normal.Segment);
    AppendNodePart(name, normal.NodeKey);
    return name;
}

std::vector<BatchRequestData> NormalizeBatchRequests(const std::string& graphId,
                                                     std::span<const VantroAssignmentBatchRequest> requests) {
    std::vector<BatchRequestData> entries;
    for (const VantroAssignmentBatchRequest& request : requests) {
        BatchRequestData entry{.Options = NormalizeNodeOptions(request.Options),
                               .Metadata = NormalizeNodeMetadata(request.Metadata),
                               .NodeName = BuildNodeName(request.Options)};
        // The graph id is no part of the node name, so replacing it does not affect the search for
        // duplicates below.
        entry.Options.GraphId = graphId;
        // Names are compared after normalizing, so the keys "Level_5" and "level_5" count as one
        // node, and the later request's metadata is lost with it.
        if (std::ranges::find(entries, entry.NodeName, &BatchRequestData::NodeName) == entries.end()) {
            entries.push_back(std::move(entry));
        }
    }
    return entries;
}

// Seed 7 with three variants gives index 1, as 7 % 3 is 1: the second listed id, or "v1" when
// there is only a count. Reordering the variants or changing their number therefore changes what a
// seed picks. With neither list nor count, the index is -1 and the id empty.
Variant ResolveVariant(uint32_t seed, const VantroNodeMetadata& metadata) {
    if (!metadata.Variants.empty()) {
        const size_t index = seed % metadata.Variants.size();
        return {static_cast<int32_t>(index), metadata.Variants[index].Id};
    }
    // Also keeps the remainder below from dividing by zero, and the cast from turning a negative
    // count into a huge one.
    if (metadata.VariantCount <= 0) return {};
    const uint32_t index = seed % static_cast<uint32_t>(metadata.VariantCount);
    return {static_cast<int32_t>(index), DefaultVariantId(index)};
}

VantroNodeAssignment CreateAssignment(std::string nodeName, std::string graphId, uint32_t seed, int64_t uid,
                                      bool hasServerAssignment, const VantroNodeMetadata& metadata) {
    Variant variant = ResolveVariant(seed, metadata);
    return {.Seed = seed,
            .VariantIndex = variant.index,
            .VariantId = std::move(variant.id),
            .NodeName = std::move(nodeName),
            .GraphId = std::move(graphId),
            .Uid = uid,
            .HasServerAssignment = hasServerAssignment};
}

}  // namespace brivolt::QZ
