#pragma once

#include <cstddef>
#include <vector>

#include "game/levels/LampController.h"

namespace brivolt {

/// A lamp that is lit or dark in each frame of a pattern, which its level steps through.
class LampAnimatedController : public LampController {
public:
    void Describe(Fields& fields) override;

    bool ActiveInFirstFrame() const override { return IsLitIn(0); }
    void IncreaseFrame() override;
    void SwithOn(bool animated) override;

private:
    bool IsLitIn(std::size_t frame) const { return frame >= _activeInFrame.size() || _activeInFrame[frame]; }

    std::vector<bool> _activeInFrame;
    std::size_t _frameIndex = 0;
};

}  // namespace brivolt
