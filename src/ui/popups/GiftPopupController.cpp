/*
 * Keeps a gem reward, shows it as localized text and hands the icons to the popup container for
 * their flight. The amount is stored, so the label can be written anew when the language changes.
 */
#include "ui/popups/GiftPopupController.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "game/GameController.h"
#include "ui/localization/LocalizationService.h"
#include "ui/popups/PopupContanerController.h"

namespace brivolt {

void GiftPopupController::Describe(Fields& fields) {
    PopupController::Describe(fields);
    fields("lblRewardValue", _lblRewardValue);
    fields("gems", gems);
}

void GiftPopupController::OnEnable() {
    Listen(LocalizationService::LocaleChanged, [this] { UpdateLocalizedReward(); });
}

void GiftPopupController::SetRewardValue(int rewardValue) {
    _rewardValue = rewardValue;
    UpdateLocalizedReward();
}

void GiftPopupController::UpdateLocalizedReward() {
    // The number goes in as argument {0}, so each translation can place it where its grammar wants
    // it.
    _lblRewardValue->GetComponent<Text>().SetText(LocalizationService::Get("gems_count", _rewardValue));
}

void GiftPopupController::FlyGems() {
    GameController::Instance()->popupContainerController().CollectGems(gems, _rewardValue);
}

}  // namespace brivolt
