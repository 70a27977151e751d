// Turns assets/sprites/**/*.svg into one atlas. A sprite's resource name is its path below that folder
// without the extension. The width and height of the <svg> element are canvas units, 86.96 to a world unit,
// and these attributes may stand beside them:
//
//   data-pivot="0.5 0"      the point that sits at the object's position, from (0, 0), bottom left, to (1, 1)
//   data-slice="40 0 40 0"  left, bottom, right and top margins that keep their size; one number for all four
//   data-blend="add"        adds its light to what is behind it instead of covering it
//   data-density="0.25"     texels to a canvas unit, 1 unless given; soft pictures need far fewer
//   data-edge="clamp"       the picture runs to its edge and must not fade there, as sliced ones do anyway
//
// Written to sprites/: atlas.qoi, premultiplied, and atlas.json:
//
//   {"size": [w, h], "sprites": {name: {"rect": [x, y, w, h], "size": [w, h], "pivot": [x, y], "slice":
//   [...]}}}

#include <nlohmann/json.hpp>

#include "bake/common/Bake.h"
#include "bake/sprites/Atlas.h"
#include "bake/sprites/Drawing.h"

namespace brivolt::bake {
namespace {

void BakeSprites(const Path& assets, const Path& baked) {
    const Path folder = assets / "sprites";
    std::vector<Drawing> drawings;
    for (const Path& file : FilesIn(folder, ".svg")) drawings.push_back(ReadDrawing(file));
    Rasterize(drawings, baked.parent_path() / "sprite-cache");

    const Atlas atlas(drawings);
    Json sprites = Json::object();
    for (std::size_t i = 0; i < drawings.size(); ++i) {
        const Drawing& drawing = drawings[i];
        const glm::ivec2 corner = atlas.CornerOf(i);
        sprites[drawing.file.lexically_relative(folder).replace_extension().generic_string()] = {
            {"rect", {corner.x, corner.y, drawing.texels.x, drawing.texels.y}},
            {"size", {drawing.size.x, drawing.size.y}},
            {"pivot", {drawing.pivot.x, drawing.pivot.y}},
            {"slice", drawing.slice}};
    }
    const Json index = {{"size", {atlas.size().x, atlas.size().y}}, {"sprites", sprites}};
    WriteFile(baked / "sprites/atlas.json", index.dump());
    atlas.Write(baked / "sprites/atlas.qoi");
}

}  // namespace
}  // namespace brivolt::bake

int main(int argc, char** argv) {
    return brivolt::bake::Run(argc, argv, brivolt::bake::BakeSprites);
}
