// The file is `{"entries": [{"hierarchyPath": "0/3/2", "shapeHash": "...", "line": [[x, y], ...], "radius":
// R}]}`: each lamp's centre line in its own space, which is widened to a mesh here.

#include "game/levels/LampBreakMeshCatalog.h"

#include "engine/scene/Fields.h"

namespace brivolt {
namespace {

// Each pair of neighbouring points gives a quad of its own, so a line of fewer than two points
// gives an empty mesh. The points are scaled before the sides are worked out, which keeps the
// width and the winding the same when mirrored.
Mesh MeshAlong(const Data& line, float radius, Vec2 scale) {
    Mesh mesh;
    for (std::size_t i = 1; i < line.Size(); ++i) {
        const Vec2 from = line[i - 1].As<Vec2>() * scale;
        const Vec2 to = line[i].As<Vec2>() * scale;
        // From (0, 0) to (2, 0) with a radius of 0.5 the side is (0, 0.5), and the corners are (0,
        // -0.5), (2, -0.5), (2, 0.5) and (0, 0.5).
        const Vec2 side = Normalized(Vec2(from.y - to.y, to.x - from.x)) * radius;
        // The indices go in first, because they count from the number of vertices before this
        // quad.
        for (const unsigned corner : {0, 1, 2, 0, 2, 3}) {
            mesh.indices.push_back(static_cast<std::uint16_t>(mesh.vertices.size() + corner));
        }
        mesh.vertices.insert(mesh.vertices.end(), {from - side, to - side, to + side, from + side});
    }
    return mesh;
}

}  // namespace

std::unique_ptr<LampBreakMeshCatalog> LampBreakMeshCatalog::LoadResource(std::string_view name) {
    const std::optional<Document> document = Resources::ReadDocument(name);
    if (!document) return nullptr;
    auto catalog = std::make_unique<LampBreakMeshCatalog>();
    const Data entries = document->Root()["entries"];
    for (std::size_t i = 0; i < entries.Size(); ++i) {
        const Data entry = entries[i];
        const float radius = entry["radius"].As<float>();
        catalog->entries.push_back({.hierarchyPath = entry["hierarchyPath"].As<std::string>(),
                                    .shapeHash = entry["shapeHash"].As<std::string>(),
                                    .normalMesh = MeshAlong(entry["line"], radius, {1, 1}),
                                    .mirroredMesh = MeshAlong(entry["line"], radius, {-1, 1})});
    }
    return catalog;
}

// Walks up from the target and puts each sibling index in front, so "0/3/2" is child 2 of child 3
// of the root's child 0. The result is empty if the target is the root itself or does not lie
// below it.
std::string LampBreakMeshCatalog::GetHierarchyPath(const SceneObject* root, const SceneObject* target) {
    std::string path;
    for (; target && target != root; target = target->Parent()) {
        path.insert(0, std::to_string(target->SiblingIndex()) + (path.empty() ? "" : "/"));
    }
    return target ? path : "";
}

bool LampBreakMeshCatalog::TryGetMesh(const SceneObject* levelRoot, const SceneObject* lamp, bool mirrored,
                                      const Mesh*& mesh) const {
    mesh = nullptr;
    const Entry* entry = nullptr;
    if (!TryGetEntry(GetHierarchyPath(levelRoot, lamp), entry)) return false;
    const Mesh& found = mirrored ? entry->mirroredMesh : entry->normalMesh;
    // An entry with an empty mesh counts as not found. The pointer leads into this catalog and is
    // valid only as long as its entries are.
    if (!found.indices.empty()) mesh = &found;
    return mesh != nullptr;
}

bool LampBreakMeshCatalog::TryGetEntry(const std::string& hierarchyPath, const Entry*& entry) const {
    EnsureLookup();
    const auto found = _entriesByPath.find(hierarchyPath);
    entry = found != _entriesByPath.end() ? found->second : nullptr;
    return entry != nullptr;
}

void LampBreakMeshCatalog::EnsureLookup() const {
    // Built at the first lookup, with pointers into entries, so entries must not change after
    // that.
    if (!_entriesByPath.empty()) return;
    _entriesByPath.reserve(entries.size());
    for (const Entry& entry : entries) {
        // An empty path is left out, since GetHierarchyPath returns it for failure. Of two entries
        // with the same path, the later one wins.
        if (!entry.hierarchyPath.empty()) _entriesByPath[entry.hierarchyPath] = &entry;
    }
}

}  // namespace brivolt
