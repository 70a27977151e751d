/*
 * Plays each preset as one rumble of fixed strength and length on a device found by a search that
 * runs at most once, at the first need.
 */
#include "platform/desktop/RumbleHaptics.h"

#include <utility>

#include <SDL.h>

namespace brivolt {

RumbleHaptics::~RumbleHaptics() {
    if (_device) SDL_HapticClose(_device);
    if (_searched) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

bool RumbleHaptics::IsSupported() {
    if (_supported) return *_supported;
    Initialize();
    return _device != nullptr;
}

void RumbleHaptics::Initialize() {
    if (std::exchange(_searched, true) || SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) return;
    for (int index = 0; index < SDL_NumHaptics() && !_device; ++index) {
        _device = SDL_HapticOpen(index);
        // A device that opens but cannot rumble is closed and forgotten, which lets the loop try
        // the next.
        if (_device && SDL_HapticRumbleInit(_device) != 0) SDL_HapticClose(std::exchange(_device, nullptr));
    }
}

void RumbleHaptics::Vibrate(HapticPreset preset) {
    if (!IsSupported()) return;
    // `IsSupported` may have answered from `_supported` without any search, so the device is
    // looked for here.
    Initialize();
    if (!_device) return;

    const auto rumble = [this](float strength, Uint32 milliseconds) {
        SDL_HapticRumblePlay(_device, strength, milliseconds);
    };
    switch (preset) {
        case HapticPreset::LightImpact: return rumble(0.3f, 40);
        case HapticPreset::MediumImpact: return rumble(0.6f, 80);
        case HapticPreset::HeavyImpact: return rumble(1.0f, 160);
    }
}

}  // namespace brivolt
