/*
 * Shows the gem count and switches between a button look and a plain counter by tinting two
 * images. OnCreate must save their colors before ResetView first runs, since leaving the gameplay
 * view writes the saved colors back.
 */
#include "ui/screens/BtnShopController.h"

#include "core/DataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "ui/blocks/ButtonExt.h"

namespace brivolt {

void BtnShopController::Describe(Fields& fields) {
    fields("contentImage", contentImage);
    fields("lblValueText", lblValueText);
    fields("iconPlusImage", iconPlusImage);
}

void BtnShopController::UpdateGemsValue(int gemsCount) {
    // The text stays at three characters or fewer: 99 shows as 99, while 100 and above show as
    // 99+.
    lblValueText->SetText(gemsCount >= 100 ? "99+" : std::to_string(gemsCount));
}

void BtnShopController::SetDisabled(bool disabled) {
    // Looked up on first use and kept for later calls.
    if (!_buttonExt) _buttonExt = Object().GetComponent<ButtonExt>();
    _buttonExt->SetState(disabled ? ButtonState::Disabled : ButtonState::Normal);
}

void BtnShopController::SetGameplayView(bool gameplay) {
    // Only the color changes, so the object stays active. Either image may be missing.
    if (contentImage) contentImage->SetColor(gameplay ? kClear : _contentImageVisibleColor);
    if (iconPlusImage) iconPlusImage->SetColor(gameplay ? kClear : _iconPlusVisibleColor);
}

void BtnShopController::OnCreate() {
    if (contentImage) _contentImageVisibleColor = contentImage->color();
    if (iconPlusImage) _iconPlusVisibleColor = iconPlusImage->color();
}

void BtnShopController::OnEnable() {
    ResetView();
    Listen(DataManager::OnGemsValueChanged, [this](int gemsCount) { UpdateGemsValue(gemsCount); });
}

void BtnShopController::ResetView() {
    SetGameplayView(false);
    if (const DataManager* data = DataManager::Instance()) UpdateGemsValue(data->gemsCount());
}

}  // namespace brivolt
