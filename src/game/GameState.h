#pragma once

#include <array>
#include <cstdint>

#include "engine/scene/EnumNames.h"

namespace brivolt {

enum class GameState : std::uint8_t {
    Undefined = 0,  // start-up has not finished
    Logo = 1,       // the start screen
    Game = 2,       // a level in play
    Lose = 3,
    Pass = 4,
};

inline auto EnumNames(GameState) {
    using enum GameState;
    return std::to_array<Named<GameState>>(
        {{Undefined, "Undefined"}, {Logo, "Logo"}, {Game, "Game"}, {Lose, "Lose"}, {Pass, "Pass"}});
}

}  // namespace brivolt
