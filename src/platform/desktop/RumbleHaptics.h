#pragma once

#include <optional>

#include "platform/Haptics.h"

// NOLINTNEXTLINE(bugprone-reserved-identifier): the name is SDL's own, declared here to keep SDL out.
struct _SDL_Haptic;

namespace brivolt {

/// Plays on the first device that can rumble: a phone's motor, or a gamepad.
class RumbleHaptics final : public Haptics {
public:
    /// `supported`, when it has a value, is reported in place of what the machine says.
    explicit RumbleHaptics(std::optional<bool> supported) : _supported(supported) {}
    ~RumbleHaptics() override;
    RumbleHaptics(const RumbleHaptics&) = delete;
    RumbleHaptics& operator=(const RumbleHaptics&) = delete;

    bool IsSupported() override;
    void Initialize() override;

private:
    void Vibrate(HapticPreset preset) override;

    std::optional<bool> _supported;
    bool _searched = false;
    _SDL_Haptic* _device = nullptr;
};

}  // namespace brivolt
