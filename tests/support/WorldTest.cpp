#include "support/WorldTest.h"

#include <nlohmann/json.hpp>

#include "app/Components.h"
#include "app/standins/ConnectStandIns.h"
#include "bake/common/Bake.h"
#include "engine/resources/Template.h"
#include "engine/scene/Time.h"

namespace brivolt {

// The assets are looked up beside the test's executable, so the working directory does not matter.
WorldTest::WorldTest()
    : world(clock, std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets") {
    world.Provide<Config>(config);
    world.Provide<Preferences>(preferences);
    world.Provide<RemoteSettings>(remoteSettings);
    world.Provide<Haptics>(haptics);
    world.Provide<Reachability>(reachability);
    ConnectStandIns(world, standIns);
    RegisterComponents(world.Components());
}

void WorldTest::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // The clock moves first, so that the world's step already sees the new frame's time.
        clock.Advance(Time::kFrame);
        world.Step();
    }
}

void WorldTest::RunFor(float seconds) {
    Step(static_cast<int>(std::lround(seconds / Time::kFrame)));
}

SceneObject& WorldTest::Spawn(std::string_view yaml, SceneObject* parent) {
    // The YAML is turned into JSON text first, which is what the document is built from.
    return Scene::Instantiate(Template(Document("test", bake::ParseYaml(std::string(yaml)).dump())), parent);
}

}  // namespace brivolt
