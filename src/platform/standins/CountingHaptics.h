#pragma once

#include <array>
#include <optional>

#include "platform/Haptics.h"

namespace brivolt {

/// A motor that only counts what it was asked to play, and keeps which came last.
class CountingHaptics final : public Haptics {
public:
    explicit CountingHaptics(bool supported = true) : _supported(supported) {}

    bool IsSupported() override { return _supported; }
    void Initialize() override {}

    int Count(HapticPreset preset) const { return _counts.at(static_cast<size_t>(preset)); }
    std::optional<HapticPreset> Last() const { return _last; }

private:
    void Vibrate(HapticPreset preset) override {
        ++_counts.at(static_cast<size_t>(preset));
        _last = preset;
    }

    bool _supported;
    std::array<int, 3> _counts{};
    std::optional<HapticPreset> _last;
};

}  // namespace brivolt
