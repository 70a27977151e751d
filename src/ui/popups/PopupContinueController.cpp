/*
 * Hands out extra shots of one weapon, or records that the player turned them down. The weapon and
 * the amount have to be set before a grant, which passes both to the game controller, closes the
 * popup and logs the event.
 */
#include "ui/popups/PopupContinueController.h"

#include <cstdint>
#include <string>

#include "core/DataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "game/GameController.h"
#include "services/analytics/AnalyticsManager.h"

namespace brivolt {

void PopupContinueController::Describe(Fields& fields) {
    RescuePopupController::Describe(fields);
    fields("lblBulletsValue", _lblBulletsValue);
    fields("weaponTypeObjects", _weaponTypeObjects);
}

void PopupContinueController::SetWeaponType(WeaponType weaponType) {
    _weaponType = weaponType;
    // The object at the index of the weapon's enum value is the one left active, so the list has
    // to follow the order of WeaponType.
    for (int i = 0; i < std::ssize(_weaponTypeObjects); ++i)
        _weaponTypeObjects[i]->SetActive(i == static_cast<int>(weaponType));
}

void PopupContinueController::SetBulletsCount(int bulletsCount) {
    _bulletsCount = bulletsCount;
    _lblBulletsValue->GetComponent<Text>().SetText("+" + std::to_string(bulletsCount));
}

void PopupContinueController::AddBulletsAndClose(bool free) {
    // The count is turned into an unsigned number and must not be negative: -1 would become
    // 4294967295.
    GameController::Instance()->AddExtraBullets(_weaponType, static_cast<std::uint32_t>(_bulletsCount),
                                                false);
    Close();
    LogGranted(AnalyticsKeys::continue_pressed, free);
}

void PopupContinueController::btnClosePressed() {
    DataManager::Instance()->levelNotContinued = true;
    Close();
    AnalyticsManager::Instance()->LogQZLevelEvent(AnalyticsKeys::continue_rejected);
}

}  // namespace brivolt
