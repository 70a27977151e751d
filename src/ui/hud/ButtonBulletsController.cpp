/*
 * Shows one weapon button's state and its shot count. SetActivated swaps the two backgrounds,
 * tints the lit one and sets whether the button takes touches, so these change together.
 */
#include "ui/hud/ButtonBulletsController.h"

#include "core/DataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace brivolt {

void ButtonBulletsController::Describe(Fields& fields) {
    fields("activadedBg", _activadedBg);
    fields("deactivadedBg", _deactivadedBg);
    fields("bulletsText", _bulletsText);
}

void ButtonBulletsController::SetActivated(bool activated) {
    _activated = activated;
    _activadedBg->SetActive(activated);
    _deactivadedBg->SetActive(!activated);
    if (activated) {
        // The colour is read at each activation, so a changed scheme shows only after the next
        // call with true.
        _activadedBg->GetComponent<Image>().SetColor(
            DataManager::Instance()->activeColorScheme().buttonsColor);
    }
    // The loaded weapon cannot be loaded again: the tutorial waits for a press that changes the weapon.
    Object().GetComponent<Image>().SetCatchesTouches(!activated);
    Object().GetComponent<Button>().SetInteractable(!activated);
}

void ButtonBulletsController::SetBullets(std::string_view bullets) {
    _bulletsText->SetText(bullets);
}

}  // namespace brivolt
