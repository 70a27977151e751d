#pragma once

#include <cstdint>

namespace brivolt {

/// The game's sound events. AudioSettings::PlayGameEffect knows the clip, gain and pitch of each.
enum class GameEffect : std::uint8_t {
    ButtonPress,
    PassLevel,
    LoseLevel,
    PopupOn,
    PopupOff,
    GemAdded,
    LampBreak,
    BulletBounceScreen,
    BulletBounceMetal,
    BulletBounceWood,
    ShurikenWood,
    WoodCrash,
    PickupGem,
    LampsSwitchOn0,
    LampsSwitchOn1,
    LampBlink,
    LampSwitchOff,
    BallChoice,
    ShurikenChoice,
    BombExplosion,
    BombChoice,
    PistolsChoice,
    PistolsShot,
    BoomerangChoice,
    MineBeep,
    Laser,
    BoomerangThrow,
    Crossbow,
    MineDeploy,
    BombFuse,
};

}  // namespace brivolt
