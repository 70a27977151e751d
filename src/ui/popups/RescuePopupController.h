#pragma once

#include "ui/popups/PopupController.h"

namespace brivolt {

class SceneObject;

/// What the continue and skip popups share: a way out of a failed level, for gems or for a video.
class RescuePopupController : public PopupController {
public:
    void Describe(Fields& fields) override;

    void SetGemsCost(int gemsCost);

    void btnFreePressed();
    void btnForGemsPressed();

protected:
    /// Gives what was offered and closes. `free` is true when it was paid with a video.
    virtual void Grant(bool free) = 0;
    virtual RewardType rewardType() const = 0;

    static void LogGranted(std::string_view eventName, bool free);

private:
    void OnEnable() override;
    void Start() override;

    void UpdateButtons();
    void UpdateLocalizedPrices();
    void ProcessReward();

    Handle<SceneObject> _btnFree;
    Handle<SceneObject> _btnForGems;
    Handle<SceneObject> _btnForGemsBig;  // stands in for the other two when there are no videos
    Handle<SceneObject> _lblBtnForGems;
    Handle<SceneObject> _lblBtnForGemsBig;
    int _gemsCost = 0;
};

}  // namespace brivolt
