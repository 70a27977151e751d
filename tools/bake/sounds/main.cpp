// Synthesises each recipe in assets/sounds (see Recipe.h) into NAME.ogg, and notes its length in NAME.json
// so that the game knows it without opening a decoder.

#include <future>

#include <nlohmann/json.hpp>

#include "bake/common/Bake.h"
#include "bake/sounds/Mix.h"
#include "bake/sounds/Vorbis.h"

namespace brivolt::bake {
namespace {

namespace fs = std::filesystem;

void BakeSound(const Path& recipe, const Path& folder) {
    const Path facts = folder / recipe.filename().replace_extension(".json");
    // The program's own file counts as a source too, so rebuilding the tool bakes every sound
    // again.
    const auto changed = std::max(fs::last_write_time(recipe), fs::last_write_time("/proc/self/exe"));
    if (fs::exists(facts) && fs::last_write_time(facts) > changed) return;

    const Channels channels = Mix(ReadRecipe(recipe));
    WriteFile(Path(facts).replace_extension(".ogg"), EncodeVorbis(channels));
    // Written last, because its time marks the sound as done: if mixing or encoding throws, the
    // next run tries again.
    WriteFile(facts, Json{{"seconds", static_cast<double>(channels.front().size()) / kSampleRate}}.dump());
}

// Removes results whose recipe is gone, then bakes each recipe in a task of its own.
void BakeSounds(const Path& assets, const Path& baked) {
    const Path recipes = assets / "sounds";
    const Path folder = baked / "sounds";
    for (const char* extension : {".ogg", ".json"}) {
        for (const Path& file : FilesIn(folder, extension)) {
            if (!fs::exists(recipes / file.filename().replace_extension(".yaml"))) fs::remove(file);
        }
    }

    std::vector<std::future<void>> jobs;
    for (const Path& recipe : FilesIn(recipes, ".yaml")) {
        jobs.push_back(std::async(std::launch::async, BakeSound, recipe, folder));
    }
    // Waits for the tasks in order and rethrows the first failure met; the remaining futures still
    // wait for their tasks when they are destroyed.
    for (std::future<void>& job : jobs) job.get();
}

}  // namespace
}  // namespace brivolt::bake

int main(int argc, char** argv) {
    return brivolt::bake::Run(argc, argv, brivolt::bake::BakeSounds);
}
