/*
 * Offers a gem chest that pays out directly when it is the bait chest and after a rewarded video
 * otherwise. Both ways meet in ProcessReward, which adds the gems, lets them fly if that
 * succeeded, and closes through ClosePopup with the stored close callback.
 */
#include "ui/popups/PopupFreeGemsController.h"

#include "core/DataManager.h"
#include "engine/scene/Fields.h"
#include "services/ads/AdsManager.h"
#include "ui/blocks/ButtonExt.h"

namespace brivolt {

void PopupFreeGemsController::Describe(Fields& fields) {
    GiftPopupController::Describe(fields);
    fields("imgVideoIcon", _imgVideoIcon);
    fields("btnClose", _btnClose);
    fields("btnGet", _btnGet);
    DescribeButton(fields, "btnFreePressed", [this] { btnFreePressed(); });
}

void PopupFreeGemsController::SetIsBaitChest(bool isBaitChest) {
    _isBaitChest = isBaitChest;
    _btnClose->SetActive(!isBaitChest);
    _imgVideoIcon->SetActive(!isBaitChest);
}

void PopupFreeGemsController::Start() {
    Open();
    LogOffer(RewardType::FreeGems);
}

void PopupFreeGemsController::btnFreePressed() {
    if (_isBaitChest) {
        ProcessReward();
        return;
    }
    // Holds a handle, not a raw this, because the popup can be destroyed before the video ends.
    const auto onReward = [popup = Handle(this)] {
        if (popup && !popup->closed()) popup->ProcessReward();
    };
    AdsManager::Instance()->ShowRewardedVideo(onReward, RewardType::FreeGems);
}

void PopupFreeGemsController::ProcessReward() {
    if (DataManager::Instance()->IncreaseGemsCountBy(rewardValue(), false)) FlyGems();
    ClosePopup();
}

void PopupFreeGemsController::ClosePopup() {
    _btnGet->GetComponent<ButtonExt>().SetState(ButtonState::Disabled);
    Close(_closeCallback);
}

}  // namespace brivolt
