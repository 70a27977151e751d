#pragma once

#include "ui/screens/ResultMenuController.h"

namespace brivolt {

/// The lose screen: it shows the streak that was lost, and drains it.
class LoseMenuController final : public ResultMenuController {
public:
    void ResetContent() override;

    void SetAnimateGemsBarToZero(bool animate) { _animateGemsBarToZero = animate; }

private:
    void Update(float dt) override;

    bool _animateGemsBarToZero = false;
};

}  // namespace brivolt
