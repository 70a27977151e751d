#pragma once

#include <vector>

#include "ui/screens/ResultMenuController.h"

namespace brivolt {

/// The win screen: the streak bar grows by one step, and at the tenth its gems fly to the counter.
class PassMenuController final : public ResultMenuController {
public:
    void Describe(Fields& fields) override;
    void ResetContent() override;

    void SetAnimateGemsBar(bool animate) { _animateGemsBar = animate; }

private:
    void Update(float dt) override;

    void PutGemsBack();
    void HandOutReward();

    Handle<RectTransform> _gemsBar;
    std::vector<Handle<SceneObject>> gems;
    std::vector<Vec2> gemsPositions;
    bool _animateGemsBar = false;
    Vec2 _gemsBarCircleTargetPosition{};
};

}  // namespace brivolt
