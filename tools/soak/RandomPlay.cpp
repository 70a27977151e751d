#include "soak/RandomPlay.h"

#include <array>
#include <chrono>
#include <numbers>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace brivolt::soak {
namespace {

using nlohmann::json;
using Behaviour = AssignmentPeer::Behaviour;

constexpr std::array kAdsModes{"fill", "no-fill", "fail-show", "fail-start", "silent"};
constexpr std::array kServers{"none", "peer", "dead"};
// Phones tall and short, and a tablet.
constexpr std::array kWindows{glm::ivec2(540, 960), glm::ivec2(720, 1560), glm::ivec2(480, 800),
                              glm::ivec2(768, 1024), glm::ivec2(1080, 2400)};
// Ways the peer answers, those that take no time among them more often.
constexpr std::array kBehaviours{Behaviour::Answer,  Behaviour::Answer,      Behaviour::Flaky,
                                 Behaviour::Flaky,   Behaviour::ErrorStatus, Behaviour::HangUp,
                                 Behaviour::NotUtf8, Behaviour::Silent,      Behaviour::Drip};

constexpr int kMostSavedLevel = 120;  // well past the predefined levels, where the seed draws them
constexpr int kMostSavedGems = 600;
constexpr int kFirstLevelAfterTutorial = 3;
constexpr std::int64_t kFramesPerInstall = 60'000;  // some twenty minutes of play
constexpr float kLongestPull = 3.5f;                // world units; past the longest that counts

enum class Action { Button, Throw, Wait, Anywhere, DoubleTap, Back, Pause, Restart, Service };

struct Weighted {
    Action action;
    int weight;
};

// Mostly what moves the game on, so that every screen comes up again and again. Quitting is rare enough
// for most levels to be played to their end first.
constexpr std::array<Weighted, 9> kActions{{{Action::Button, 300},
                                            {Action::Throw, 300},
                                            {Action::Wait, 140},
                                            {Action::Anywhere, 80},
                                            {Action::DoubleTap, 50},
                                            {Action::Back, 60},
                                            {Action::Pause, 30},
                                            {Action::Restart, 2},
                                            {Action::Service, 10}}};
constexpr int kThrowsInPlay = 2;  // in three, while a throw can be made

}  // namespace

RandomPlay::RandomPlay(std::uint64_t seed, AssignmentPeer* peer) : _dice(seed), _peer(peer) {}

void RandomPlay::NewInstall() {
    // Now and then a new player, who meets the tutorial first.
    const int level = Between(0, 5) == 0 ? Between(0, kFirstLevelAfterTutorial) : Between(0, kMostSavedLevel);
    _install = {.level = level,
                .gems = Between(0, kMostSavedGems),
                .ads = kAdsModes[Between<std::size_t>(0, kAdsModes.size() - 1)],
                .server = _peer ? kServers[Between<std::size_t>(0, kServers.size() - 1)] : "none",
                .clock = 1.8e9 + Between(0.0, 2e8),  // before the game's clock stops in 2038
                .size = kWindows[Between<std::size_t>(0, kWindows.size() - 1)],
                .frames = Between(kFramesPerInstall / 2, kFramesPerInstall * 3 / 2)};
    json config = {{"standIns", {{"ads", _install.ads}}}};
    if (_install.server != "none") {
        const std::string url = _install.server == "peer" ? _peer->url() : AssignmentPeer::DeadUrl();
        config.update(json::parse(AssignmentPeer::ConfigTextFor(url)));
    }
    _game.reset();
    _game.emplace(Game::Options{.level = _install.level,
                                .gems = _install.gems,
                                .config = config.dump(),
                                .size = _install.size,
                                .seed = _dice(),
                                .clock = _install.clock,
                                .firstReward = Between(0, 1) == 0});
    if (_install.server == "peer") ChangeService();
}

void RandomPlay::Act() {
    int total = 0;
    for (const Weighted& weighted : kActions) total += weighted.weight;
    int roll = Between(0, total - 1);
    Action action = kActions.front().action;
    const Snapshot now = game().Look();
    if (now.playable && Between(0, 2) < kThrowsInPlay) return Throw();
    for (const Weighted& weighted : kActions) {
        if (roll < weighted.weight) {
            action = weighted.action;
            break;
        }
        roll -= weighted.weight;
    }
    switch (action) {
        case Action::Button: {
            if (now.buttons.empty()) return Frames(Between(1, 30));
            const Snapshot::Button& button = now.buttons[Between<std::size_t>(0, now.buttons.size() - 1)];
            _pressed = {.action = button.action, .frame = _frames + 1};
            return Tap(button.at);
        }
        case Action::Throw: return Throw();
        case Action::Wait: return Frames(Between(1, 240));
        case Action::Anywhere: return Tap(Anywhere());
        case Action::DoubleTap: {
            const Vec2 at = now.buttons.empty() || Between(0, 1) == 0
                                ? Anywhere()
                                : now.buttons[Between<std::size_t>(0, now.buttons.size() - 1)].at;
            Tap(at);
            return Tap(at);
        }
        case Action::Back: game().driver().Back(); return Frame();
        case Action::Pause: return Pause();
        case Action::Restart: return Restart();
        case Action::Service: return ChangeService();
    }
}

void RandomPlay::Frame() {
    const std::string before = game().State();
    const auto start = std::chrono::steady_clock::now();
    game().Step();
    if (const auto took = std::chrono::steady_clock::now() - start; took > _longestFrame) {
        _longestFrame = took;
        _longestFrameWhat = fmt::format("frame {}, from {} to {}", _frames + 1, before, game().State());
    }
    ++_frames;
    if (_afterFrame) _afterFrame();
}

void RandomPlay::Frames(int count) {
    for (int frame = 0; frame < count; ++frame) Frame();
}

void RandomPlay::Tap(Vec2 at) {
    game().driver().Down(at);
    Frames(Between(1, 3));
    game().driver().Up();
    Frame();
}

void RandomPlay::Throw() {
    const Snapshot now = game().Look();
    // Mostly from the anchor, as a player aims; sometimes from anywhere, which must aim nothing.
    const Vec2 from = now.playable && Between(0, 9) != 0 ? now.anchor : Anywhere();
    float angle = Between(0.0f, 2 * std::numbers::pi_v<float>);
    // Often straight at a lit lamp, so that levels are won too: the line is pulled away from the aim.
    std::vector<Vec2> lit;
    for (const Snapshot::Lamp& lamp : now.lamps) {
        if (lamp.state == "On") lit.push_back(lamp.at);
    }
    if (!lit.empty() && Between(0, 1) == 0) {
        const Vec2 away = from - lit[Between<std::size_t>(0, lit.size() - 1)];
        angle = std::atan2(away.y, away.x);
    }
    const float pull = Between(0.0f, kLongestPull) * std::max(now.unit, 1.0f);
    const Vec2 to = from + Vec2(std::cos(angle), std::sin(angle)) * pull;
    Driver& driver = game().driver();
    driver.Down(from);
    Frame();
    const int steps = Between(1, 12);
    for (int step = 1; step <= steps; ++step) {
        driver.Move(from + (to - from) * (static_cast<float>(step) / static_cast<float>(steps)));
        Frame();
    }
    Frames(Between(0, 60));  // the pistols fire while they are held
    driver.Up();
    Frame();
}

void RandomPlay::Pause() {
    Driver& driver = game().driver();
    driver.Pause();
    _paused = true;
    // The clocks go on while no frame runs: from a moment to more than a day away.
    driver.clock().Advance(Between(0, 3) == 0 ? Between(20.0, 100'000.0) : Between(0.0, 10.0));
    driver.Step();
    _paused = false;
    driver.Resume();
    Frame();
}

void RandomPlay::Restart() {
    // Quitting drops the finger that may be down.
    const std::array<double, 4> kAway{0, 30, 3600, 2 * 86400};
    const auto start = std::chrono::steady_clock::now();
    game().Restart(kAway[Between<std::size_t>(0, kAway.size() - 1)]);
    _longestRestart = std::max(_longestRestart, std::chrono::steady_clock::now() - start);
    ++_restarts;
    Frame();
}

void RandomPlay::ChangeService() {
    if (_peer) _peer->SetBehaviour(kBehaviours[Between<std::size_t>(0, kBehaviours.size() - 1)]);
}

Vec2 RandomPlay::Anywhere() {
    const glm::vec2 size = _install.size;
    return {Between(0.0f, size.x), Between(0.0f, size.y)};
}

}  // namespace brivolt::soak
