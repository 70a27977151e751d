#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/Math.h"

namespace brivolt {

class Application;
class Letterbox;

/// What a player could see or work out at one moment. Positions are window pixels from the top left.
struct Snapshot {
    struct Lamp {
        Vec2 at;  // on the tube
        std::string state;
    };

    struct Projectile {
        std::string type;
        Vec2 at;
    };

    struct Button {
        std::string action;
        std::optional<int> arg;
        Vec2 at;
    };

    struct Alert {
        std::string title;
        std::string text;
    };

    std::int64_t frame = 0;
    std::string state = "Undefined";
    int level = 0;
    int gems = 0;
    int streak = 0;

    /// A level is in play, a weapon is loaded and a drag from the anchor would start.
    bool playable = false;
    Vec2 anchor{};
    float unit = 0;  // pixels per world unit
    std::optional<std::string> weapon;
    std::vector<std::pair<std::string, std::uint32_t>> ammo;

    std::vector<Lamp> lamps;
    std::vector<Projectile> projectiles;
    std::vector<std::string> popups;  // top first
    std::vector<Button> buttons;      // those that a touch at `at` would press now
    std::vector<std::string> texts;
    std::optional<Alert> alert;

    int objects = 0;
    int drawCalls = 0;
};

/// Only reads: looking never changes what happens next.
Snapshot TakeSnapshot(const Application& application);

/// The share of `TakeSnapshot` that comes from the game controller.
void AddPlay(Snapshot& snapshot, const Letterbox& letterbox);

/// One line.
std::string ToJson(const Snapshot& snapshot);

}  // namespace brivolt
