#pragma once

#include <array>

#include "platform/Haptics.h"

namespace brivolt {

/// A motor that only counts what it was asked to play.
class CountingHaptics final : public Haptics {
public:
    explicit CountingHaptics(bool supported = true) : _supported(supported) {}

    bool IsSupported() override { return _supported; }
    void Initialize() override {}

    int Count(HapticPreset preset) const { return _counts.at(static_cast<size_t>(preset)); }

private:
    void Vibrate(HapticPreset preset) override { ++_counts.at(static_cast<size_t>(preset)); }

    bool _supported;
    std::array<int, 3> _counts{};
};

}  // namespace brivolt
