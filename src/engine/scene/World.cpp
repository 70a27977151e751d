/*
 * Runs one game from launch to quit. Facilities register work for the phases of a frame, and Step
 * runs these phases in a fixed order, interleaved with the components, routines and scene changes.
 * Services are provided first and withdrawn last, so everything in between can reach them.
 */
#include "engine/scene/World.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/ComponentScheduler.h"
#include "engine/scene/MainThreadDispatcher.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "platform/Clock.h"

namespace brivolt {

void detail::AtWorldEnd(void (*cleanUp)()) {
    World::Current()._cleanUps.push_back(cleanUp);
}

World::World(Clock& clock, std::filesystem::path assets) : _assets(std::move(assets)) {
    BRIVOLT_ASSERT(!FindService<World>());
    Provide<World>(*this);
    Provide<Clock>(clock);
}

World::~World() {
    // Objects go first, while the facilities they may use still exist.
    Scene::Clear();
    // Last registered, first cleaned up. Each entry is popped before it runs, so one that is added
    // meanwhile is handled too.
    while (!_cleanUps.empty()) {
        const auto cleanUp = _cleanUps.back();
        _cleanUps.pop_back();
        cleanUp();
    }
    for (const auto withdraw : _withdrawals) withdraw();
}

World& World::Current() {
    return Service<World>();
}

ComponentRegistry& World::Components() {
    return PerWorld<ComponentRegistry>();
}

void World::Launch(const std::vector<void (*)()>& startUpHooks) {
    for (const auto hook : startUpHooks) hook();
    Scene::Load(0);
    // Load only leaves a request, which is met at once here so that the first frame already has
    // its scene.
    Scene::LoadRequested(_scenes);
}

void World::EachFrame(Phase phase, std::function<void()> work) {
    _work[static_cast<int>(phase)].push_back(std::move(work));
}

void World::Step() {
    ComponentScheduler& components = PerWorld<ComponentScheduler>();
    // Comes before all other work, so the whole frame sees the same time and the first frame is
    // number 1.
    Time::Advance();
    const float dt = Time::Delta();

    Run(Phase::Input);
    PerWorld<MainThreadDispatcher>().RunQueued();
    Run(Phase::Answers);
    components.RunStarts();
    components.RunUpdates(dt);
    PerWorld<RoutineScheduler>().Step();
    Run(Phase::DelayedCalls);
    Run(Phase::Tweens);
    // What was made in this frame starts in it, so that nothing is ever drawn before its Start.
    components.RunStarts();
    Run(Phase::Particles);
    components.RunLateUpdates(dt);
    Scene::RemoveDoomed();
    Scene::LoadRequested(_scenes);
    // Gives the components of a newly loaded scene their Start before layout and commit.
    components.RunStarts();
    Run(Phase::Layout);
    Run(Phase::Commit);
}

void World::Run(Phase phase) {
    // A deque leaves its elements where they are when one is added at the end, so the function
    // being run is not moved under itself.
    const auto& work = _work[static_cast<int>(phase)];
    // By index: work may bring a facility to life, which adds its own.
    for (std::size_t i = 0; i < work.size(); ++i) work[i]();
}

void World::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) != paused) Scene::NotifyPause(paused);
}

void World::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) != focused) Scene::NotifyFocus(focused);
}

}  // namespace brivolt
