/*
 * Finds the HUD's objects in the scene anew at each call and uses them without a check for null,
 * so a game whose scene holds them must be running.
 */
#pragma once

// The HUD of the running game, by the names its objects have.

#include <string>

#include <fmt/format.h>

#include "engine/scene/Scene.h"
#include "engine/widgets/Text.h"
#include "ui/hud/ButtonOfferController.h"
#include "ui/hud/GameHudController.h"

namespace brivolt {

// The weapon as the number that a press on its button carries.
inline int Arg(WeaponType type) {
    return static_cast<int>(type);
}

inline SceneObject& ButtonOf(WeaponType type) {
    return *Scene::Root().Find(fmt::format("Btn{}", NameOf(type)));
}

// The text as the player sees it, which need not be a number: large counts end in a plus.
inline std::string ShotsOn(WeaponType type) {
    return ButtonOf(type).Find("Content/Shots")->GetComponent<Text>().text();
}

inline GameHudController& Hud() {
    return Scene::Root().Find("MenuGame")->GetComponent<GameHudController>();
}

inline ButtonOfferController& Offer() {
    return Scene::Root().Find("BtnOffer")->GetComponent<ButtonOfferController>();
}

}  // namespace brivolt
