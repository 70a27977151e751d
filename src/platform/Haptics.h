#pragma once

namespace brivolt {

enum class HapticPreset { LightImpact, MediumImpact, HeavyImpact };

class Haptics {
public:
    virtual ~Haptics() = default;

    virtual bool IsSupported() = 0;

    /// Readies the motor, so that the first preset does not come late. Playing works without it.
    virtual void Initialize() = 0;

    /// Does nothing while switched off.
    void Play(HapticPreset preset) {
        if (_enabled) Vibrate(preset);
    }

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

private:
    virtual void Vibrate(HapticPreset preset) = 0;

    bool _enabled = true;
};

}  // namespace brivolt
