// The file is `{"reach": R, "shapes": [[x, y, x, y, ...], ...]}`, in thousandths of a world unit. A shape
// lists its ribs all the way round the line, each as a point of the centre line and one of the rim. A profile
// spans the distance `reach`; a shorter rib shows only the start of it.

#include "engine/render/TubeShapes.h"

#include <fmt/format.h>

#include "engine/scene/Fields.h"

namespace brivolt {
namespace {

constexpr float kUnit = 0.001f;
constexpr std::size_t kNumbersPerRib = 4;

Mesh MeshOfRibs(const Data& ribs, float reach) {
    Mesh mesh;
    const auto addVertex = [&](Vec2 point, float distance) {
        mesh.vertices.push_back(point * kUnit);
        mesh.uvs.emplace_back(std::min(distance / reach, 1.0f), 0.5f);
        return static_cast<std::uint16_t>(mesh.vertices.size() - 1);
    };

    std::uint16_t lastCenter = 0;
    std::uint16_t lastRim = 0;
    for (std::size_t i = 0; i + kNumbersPerRib <= ribs.Size(); i += kNumbersPerRib) {
        const Vec2 from(ribs[i].As<float>(), ribs[i + 1].As<float>());
        const Vec2 to(ribs[i + 2].As<float>(), ribs[i + 3].As<float>());
        const bool fan = i > 0 && mesh.vertices[lastCenter] == from * kUnit;
        const std::uint16_t center = fan ? lastCenter : addVertex(from, 0);
        const std::uint16_t rim = addVertex(to, glm::distance(from, to));
        if (i > 0) mesh.indices.insert(mesh.indices.end(), {lastCenter, lastRim, rim});
        if (i > 0 && !fan) mesh.indices.insert(mesh.indices.end(), {lastCenter, rim, center});
        lastCenter = center;
        lastRim = rim;
    }
    return mesh;
}

}  // namespace

std::unique_ptr<TubeShapes> TubeShapes::LoadResource(std::string_view name) {
    const std::optional<Document> document = Resources::ReadDocument(name);
    if (!document) return nullptr;
    const float reach = document->Root()["reach"].As<float>();
    const Data shapes = document->Root()["shapes"];
    auto tubes = std::make_unique<TubeShapes>();
    for (std::size_t i = 0; i < shapes.Size(); ++i) tubes->_shapes.push_back(MeshOfRibs(shapes[i], reach));
    return tubes;
}

Sprite TubeShapes::SpriteFrom(const Data& data) {
    const TubeShapes& tubes = Resources::Require<TubeShapes>(data["tubes"].Text());
    const auto shape = data["shape"].As<std::uint32_t>();
    if (shape >= tubes._shapes.size()) data["shape"].Fail("there is no such shape");
    SpritePtr profile;
    FieldType<SpritePtr>::Read(profile, data["profile"]);
    if (!profile) data["profile"].Fail("must name a sprite");
    return Sprite::FromMesh(fmt::format("tube{}", shape), *profile, tubes._shapes[shape]);
}

}  // namespace brivolt
