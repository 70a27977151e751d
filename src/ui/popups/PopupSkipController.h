#pragma once

#include "ui/popups/RescuePopupController.h"

namespace brivolt {

/// Offers to skip a level that the player would not continue. Declining it loses the level.
class PopupSkipController final : public RescuePopupController {
public:
    PopupType type() const override { return PopupType::Skip; }
    void btnClosePressed() override;

private:
    void Grant(bool free) override { SkipAndClose(free); }
    RewardType rewardType() const override { return RewardType::SkipLevel; }

    void SkipAndClose(bool free);
};

}  // namespace brivolt
