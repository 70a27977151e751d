#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <string>

#include "support/AssignmentPeer.h"
#include "support/Game.h"

namespace brivolt::soak {

/// How one install is set up: its saved progress and the outside world that it meets.
struct Install {
    int level = 0;
    int gems = 0;
    std::string ads;     // a mode of `standIns.ads`
    std::string server;  // "none", "peer" or "dead"
    double clock = 0;
    glm::ivec2 size{};        // of the window
    std::int64_t frames = 0;  // how long it is played before the next
};

/// A player who does anything at all, drawn from one seed: touches on the buttons offered and anywhere,
/// throws, double taps, back keys, pauses, quitting and launching again. The same seed plays the same,
/// except for the timing of the assignment service's answers, which come from threads of their own.
class RandomPlay {
public:
    using AfterFrame = std::function<void()>;

    /// Without a peer, no assignment service is asked.
    RandomPlay(std::uint64_t seed, AssignmentPeer* peer);

    /// A fresh install at a random saved level, with a random ads mode and assignment service.
    void NewInstall();
    /// One random action of the player, some frames long. `afterFrame` runs after each of them.
    void Act();

    void SetAfterFrame(AfterFrame afterFrame) { _afterFrame = std::move(afterFrame); }
    Game& game() { return *_game; }
    const Install& install() const { return _install; }
    std::int64_t frames() const { return _frames; }
    int restarts() const { return _restarts; }

    struct Press {
        std::string action;
        std::int64_t frame = 0;
    };
    /// The button that was pressed last, on purpose.
    const Press& pressed() const { return _pressed; }
    /// Wall time, which the sanitizers stretch: for a frame that waits on something it should not.
    std::chrono::steady_clock::duration longestFrame() const { return _longestFrame; }
    const std::string& longestFrameWhat() const { return _longestFrameWhat; }
    std::chrono::steady_clock::duration longestRestart() const { return _longestRestart; }
    /// While the game is paused, no frame runs, so no frame counts.
    bool paused() const { return _paused; }

private:
    void Frame();
    void Frames(int count);
    void Tap(Vec2 at);
    void Throw();
    void Pause();
    void Restart();
    void ChangeService();
    Vec2 Anywhere();

    template <class T>
    T Between(T low, T high) {
        if constexpr (std::is_integral_v<T>) {
            return std::uniform_int_distribution<T>(low, high)(_dice);
        } else {
            return std::uniform_real_distribution<T>(low, high)(_dice);
        }
    }

    std::mt19937_64 _dice;
    AssignmentPeer* _peer;
    Install _install;
    std::optional<Game> _game;
    AfterFrame _afterFrame;
    std::int64_t _frames = 0;
    int _restarts = 0;
    Press _pressed;
    std::chrono::steady_clock::duration _longestFrame{};
    std::string _longestFrameWhat;
    std::chrono::steady_clock::duration _longestRestart{};
    bool _paused = false;
};

}  // namespace brivolt::soak
