/*
 * Writes the current level into the play button and shows a badge if BulletsInLevels counts that
 * level as hard. It redraws on enable, on start and on a locale change, and leaves the button as
 * it is while there is no DataManager.
 */
#include "ui/screens/BtnPlayController.h"

#include "core/DataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "ui/localization/LocalizationService.h"
#include "weapons/BulletsInLevels.h"

namespace brivolt {

void BtnPlayController::Describe(Fields& fields) {
    fields("lblLevelValue", lblLevelValue);
    fields("hardBadge", _hardBadge);
}

void BtnPlayController::UpdateLevelValue() {
    const DataManager* data = DataManager::Instance();
    if (!data) return;
    lblLevelValue->GetComponent<Text>().SetText(
        LocalizationService::Get("level_value", data->currentLevelNumber()));
    // The lookup takes currentLevel(), not the currentLevelNumber() shown in the label.
    _hardBadge->SetActive(BulletsInLevels::Instance().IsHardLevel(data->currentLevel()));
}

void BtnPlayController::OnEnable() {
    Listen(LocalizationService::LocaleChanged, [this] { UpdateLevelValue(); });
    UpdateLevelValue();
}

}  // namespace brivolt
