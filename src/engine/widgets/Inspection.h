#pragma once

// What a player could see and press at this moment, for the driver and for tests.

#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace brivolt {

struct PressableButton {
    std::string action;
    std::optional<int> argument;
    Vec2 screenPoint;
};

/// The buttons that a touch at their centre would press, back to front.
std::vector<PressableButton> PressableButtons();

/// Back to front, covered by a popup or not.
std::vector<std::string> VisibleTexts();

/// One line for each visible text that sticks out of its rectangle or the screen, or runs into another text
/// that is not behind a backdrop. Ask when nothing is sliding.
std::vector<std::string> TextFaults();

}  // namespace brivolt
