#pragma once

#include "ui/popups/GiftPopupController.h"

namespace brivolt {

/// Shows the daily reward, which is in the wallet before it opens.
class PopupRewardController final : public GiftPopupController {
public:
    PopupType type() const override { return PopupType::Reward; }

    void btnClosePressed() override {
        FlyGems();
        Close();
    }
};

}  // namespace brivolt
