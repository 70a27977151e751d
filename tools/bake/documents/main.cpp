// Scenes, templates and settings are written in YAML, which has comments, and read by the game as JSON,
// which loads within a frame; the weapon catalogue is checked on the way. Shaders and the configuration are
// copied as they are.

#include <nlohmann/json.hpp>

#include "bake/common/Bake.h"
#include "bake/documents/Catalogue.h"

namespace brivolt::bake {
namespace {

void BakeDocuments(const Path& assets, const Path& baked) {
    // Each folder is cleared first, so that a file that was renamed does not live on under its old name.
    for (const char* folder : {"scenes", "templates", "settings"}) {
        std::filesystem::remove_all(baked / folder);
        for (const Path& file : FilesIn(assets / folder, ".yaml")) {
            const Path target = baked / file.lexically_relative(assets).replace_extension(".json");
            const Json document = ReadYaml(file);
            if (file.filename() == "BulletsInLevels.yaml") CheckCatalogue(file, document, assets);
            WriteFile(target, document.dump());
        }
    }

    std::filesystem::remove_all(baked / "Shaders");
    for (const Path& file : FilesIn(assets / "Shaders", ".glsl")) {
        WriteFile(baked / file.lexically_relative(assets), ReadFile(file));
    }
    for (const Path& file : FilesIn(assets, ".json")) {
        WriteFile(baked / file.lexically_relative(assets), ReadFile(file));
    }
}

}  // namespace
}  // namespace brivolt::bake

int main(int argc, char** argv) {
    return brivolt::bake::Run(argc, argv, brivolt::bake::BakeDocuments);
}
