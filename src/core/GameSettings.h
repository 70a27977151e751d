/*
 * Serves the theme list and the haptics limits as static getters over one settings asset. Each
 * getter goes through Instance(), so the first call may load the asset.
 */
#pragma once

#include <vector>

#include "core/ColorScheme.h"
#include "core/QZScriptableSingleton.h"

namespace brivolt::QZ {

struct GameSettings : QZScriptableSingleton<GameSettings> {
    static const std::vector<ColorScheme>& colorSchemes() { return Instance()._colorSchemes; }
    static bool limitCollisionHaptics() { return Instance()._limitCollisionHaptics; }
    static float collisionHapticCooldownSeconds() { return Instance()._collisionHapticCooldownSeconds; }

    void Describe(Fields& fields) {
        fields("colorSchemes", _colorSchemes);
        fields("limitCollisionHaptics", _limitCollisionHaptics);
        fields("collisionHapticCooldownSeconds", _collisionHapticCooldownSeconds);
    }

    // With no asset this list stays empty, while the two fields below keep usable defaults.
    std::vector<ColorScheme> _colorSchemes;
    bool _limitCollisionHaptics = true;
    float _collisionHapticCooldownSeconds = 0.05f;
};

}  // namespace brivolt::QZ
