#pragma once

#include <vector>

#include "ui/popups/PopupController.h"

namespace brivolt {

class SceneObject;

/// What the daily reward and the free chest share: a number of gems, and icons that carry them to the
/// counter.
class GiftPopupController : public PopupController {
public:
    void Describe(Fields& fields) override;

    int rewardValue() const { return _rewardValue; }
    void SetRewardValue(int rewardValue);

protected:
    /// Once only: the icons leave the popup.
    void FlyGems();

private:
    void OnEnable() override;

    void UpdateLocalizedReward();

    Handle<SceneObject> _lblRewardValue;
    std::vector<Handle<SceneObject>> gems;
    int _rewardValue = 0;
};

}  // namespace brivolt
