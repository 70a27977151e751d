#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/scene/Scene.h"
#include "engine/widgets/Text.h"
#include "game/GameController.h"
#include "game/levels/LevelController.h"
#include "support/Game.h"

namespace brivolt {

/// As a last, late explosion would.
inline void BreakEveryLamp() {
    for (const auto& lamp : GameController::Instance()->levelController()->lampControllers())
        lamp->BreakLamp();
}

inline void WinLevel(Game& game) {
    game.StartLevel();
    BreakEveryLamp();
    game.RunUntilState("Pass");
}

/// Until the screen has come in, and whatever it hands out has opened.
inline void RunUntilScreenSettles(Game& game) {
    game.RunUntil([&] { return game.FindButton("BtnPlayPressed") || !game.Look().popups.empty(); });
    game.RunFor(1);
}

/// What the shop button shows, which lags behind the wallet while gems are flying.
inline std::string GemCounter() {
    return Scene::Root().Find("BtnShop/Value")->GetComponent<Text>().text();
}

/// The parameters of each game event of that name.
inline std::vector<std::string> GameEvents(Game& game, std::string_view name) {
    std::vector<std::string> found;
    for (const std::string& call : game.Journal().Calls("analytics.secondary", "reportEvent")) {
        const auto event = nlohmann::json::parse(call);
        if (event["name"] == name)
            found.push_back(event.contains("json") && event["json"].is_string() ? event["json"] : "");
    }
    return found;
}

}  // namespace brivolt
