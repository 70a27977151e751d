#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/Mesh.h"

namespace brivolt {

class SceneObject;

/// The shapes over which the lamps of one level burst. The bake writes one beside each level.
class LampBreakMeshCatalog {
public:
    struct Entry {
        std::string hierarchyPath;
        std::string shapeHash;
        Mesh normalMesh;
        Mesh mirroredMesh;
    };

    static std::unique_ptr<LampBreakMeshCatalog> LoadResource(std::string_view name);

    /// The sibling indexes from below `root` down to `target`, as "0/3/2". Empty unless it lies below.
    static std::string GetHierarchyPath(const SceneObject* root, const SceneObject* target);

    bool TryGetMesh(const SceneObject* levelRoot, const SceneObject* lamp, bool mirrored,
                    const Mesh*& mesh) const;
    bool TryGetEntry(const std::string& hierarchyPath, const Entry*& entry) const;

    std::vector<Entry> entries;

private:
    void EnsureLookup() const;

    mutable std::unordered_map<std::string, const Entry*> _entriesByPath;
};

}  // namespace brivolt
