#pragma once

#include <array>
#include <deque>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/PerWorld.h"

namespace brivolt {

class Clock;
class ComponentRegistry;

/// The places in a frame where an engine facility can do its work. See World::Step for the whole order.
enum class Phase { Input, Answers, DelayedCalls, Tweens, Particles, Layout, Commit };

/// One run of the game, from launch to quit. There is one at a time; when it ends, so does everything in
/// the scene and everything made through PerWorld.
class World {
public:
    /// `assets` is the folder of baked assets.
    World(Clock& clock, std::filesystem::path assets);
    ~World();

    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current();

    /// Makes a platform facility reachable as Service<Interface>(). It must outlive the world.
    template <class Interface>
    void Provide(std::type_identity_t<Interface>& service) {
        detail::provided<Interface> = &service;
        _withdrawals.push_back([] { detail::provided<Interface> = nullptr; });
    }

    ComponentRegistry& Components();
    const std::filesystem::path& Assets() const { return _assets; }

    /// The scenes' resource names, in the order of the indexes that Scene::Load takes.
    void SetScenes(std::vector<std::string> scenes) { _scenes = std::move(scenes); }

    /// Runs the hooks in order, then opens the first scene.
    void Launch(const std::vector<void (*)()>& startUpHooks);

    /// Adds work to every frame from now on. A facility calls this from its PerWorld constructor.
    void EachFrame(Phase phase, std::function<void()> work);

    /// Runs one frame, up to but not including drawing.
    void Step();

    /// Tell every running component, when there is a change.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return _paused; }

private:
    friend void detail::AtWorldEnd(void (*cleanUp)());

    void Run(Phase phase);

    std::filesystem::path _assets;
    std::vector<std::string> _scenes;
    std::array<std::deque<std::function<void()>>, static_cast<int>(Phase::Commit) + 1> _work;
    std::vector<void (*)()> _cleanUps;
    std::vector<void (*)()> _withdrawals;
    bool _paused = false;
    bool _focused = true;
};

}  // namespace brivolt
