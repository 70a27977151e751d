/*
 * A rescue popup that adds shots of a chosen weapon. The two setters supply what is given, and the
 * inherited Grant hook leads to AddBulletsAndClose, which gives it.
 */
#pragma once

#include <vector>

#include "ui/popups/RescuePopupController.h"
#include "weapons/WeaponType.h"

namespace brivolt {

/// Offers extra shots of one weapon when all have been spent.
class PopupContinueController final : public RescuePopupController {
public:
    void Describe(Fields& fields) override;
    PopupType type() const override { return PopupType::Continue; }
    void btnClosePressed() override;

    void SetWeaponType(WeaponType weaponType);
    void SetBulletsCount(int bulletsCount);

private:
    // The flag only changes what is logged; the bullets are the same either way.
    void Grant(bool free) override { AddBulletsAndClose(free); }
    RewardType rewardType() const override { return RewardType::ContinueGame; }

    void AddBulletsAndClose(bool free);

    Handle<SceneObject> _lblBulletsValue;
    std::vector<Handle<SceneObject>> _weaponTypeObjects;  // by WeaponType
    WeaponType _weaponType = WeaponType::Ball;
    // Stays zero until SetBulletsCount, which also writes the label.
    int _bulletsCount = 0;
};

}  // namespace brivolt
