/*
 * Runs the shop's offer of free gems for a rewarded video. UpdateContent sets the button by
 * whether the reward is available, and runs on enable, on a locale change and after a reward. A
 * press starts the video, whose callback ends in ProcessReward if the shop still exists and
 * credits DataManager directly if it does not.
 */
#include "ui/popups/PopupShopController.h"

#include <array>
#include <string>

#include "animation/Animation2DThread.h"
#include "core/DataManager.h"
#include "core/RSettings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Text.h"
#include "game/GameController.h"
#include "services/ads/AdsManager.h"
#include "ui/blocks/ButtonExt.h"
#include "ui/localization/LocalizationService.h"
#include "ui/popups/PopupContanerController.h"

namespace brivolt {

void PopupShopController::Describe(Fields& fields) {
    PopupController::Describe(fields);
    fields("separator_top", _separator_top);
    fields("btnFreeGemsBlock", _btnFreeGemsBlock);
    fields("btnFreeGems", _btnFreeGems);
    fields("btnFreeGemsValue", _btnFreeGemsValue);
    fields("freeGemsIconTransform", _freeGemsIconTransform);
    DescribeButton(fields, "btnFreePressed", [this] { btnFreePressed(); });
}

void PopupShopController::OnEnable() {
    Listen(LocalizationService::LocaleChanged, [this] { UpdateContent(); });
    UpdateContent();
}

void PopupShopController::Start() {
    // Read once here and kept, so the amount on the button is also the amount paid out.
    _freeGemsReward = RSettings::GetAmount("dm.FreeGemsCount");
    _btnFreeGemsValue->SetText(std::to_string(_freeGemsReward));
    Open().PerformAction([] { GameController::Instance()->PopupWasShown(); });
}

void PopupShopController::UpdateContent() {
    const bool available = AdsManager::Instance()->isRewardFreeCoinsAvailable();
    _separator_top->SetActive(true);
    _btnFreeGems->SetState(available ? ButtonState::Normal : ButtonState::Disabled);
    _btnFreeGemsBlock->SetActive(true);
    if (available) LogOffer(RewardType::FreeGems);
}

void PopupShopController::btnFreePressed() {
    // The amount is copied into the callback because _freeGemsReward cannot be read once the shop
    // is gone. The handle tells the two cases apart.
    const auto onReward = [shop = Handle(this), reward = _freeGemsReward] {
        if (shop) {
            shop->ProcessReward();
        } else {
            // The reward came after the shop had closed. The video was watched all the same.
            DataManager::Instance()->IncreaseGemsCountBy(reward, true);
        }
    };
    // A false result means that no video was started, so the button is disabled until
    // UpdateContent next sets its state.
    if (!AdsManager::Instance()->ShowRewardedVideo(onReward, RewardType::FreeGems))
        _btnFreeGems->SetState(ButtonState::Disabled);
}

void PopupShopController::ProcessReward() {
    if (DataManager::Instance()->IncreaseGemsCountBy(_freeGemsReward, false)) {
        // Three copies of the icon, made under the same parent, are handed over to be collected;
        // the original stays in the button. They stand for the whole amount, not for one gem each.
        std::array<Handle<SceneObject>, 3> copies;
        for (auto& copy : copies)
            copy = Scene::Instantiate(*_freeGemsIconTransform, _freeGemsIconTransform->Parent());
        GameController::Instance()->popupContainerController().CollectGems(copies, _freeGemsReward);
    }
    UpdateContent();
}

}  // namespace brivolt
