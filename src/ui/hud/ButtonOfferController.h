#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "weapons/WeaponType.h"

namespace brivolt {

class Text;
struct WeaponOffer;

/// The weapon offer at the start of a level: extra shots of one weapon, for gems or for a video. It slides in
/// from the left, and leaves when it is taken or when the first shot of the level shows it was not wanted.
class ButtonOfferController final : public Component {
public:
    static constexpr std::string_view kEnglishFreeText = "FREE";
    static constexpr float kBounds = 20;

    void Describe(Fields& fields) override;

    /// What to offer: the weapon's picture, the shots and the price.
    void SetOffer(const WeaponOffer& offer);
    /// Decides whether it is paid with gems or with a video, and slides in to `position` unless it is there.
    void ShowButton(Vec2 position);
    void UpdateButtons();

    /// Out of sight at once.
    void ResetOffer();
    void CloseButton();
    /// Closes an offer that was not taken.
    void HideButton();
    void ButtonPressed();

    WeaponType weaponType() const { return _weaponType; }
    int bulletsCount() const { return _bulletsCount; }
    bool forFree() const { return _forFree; }
    bool visibleOnScreen() const { return _visibleOnScreen; }

private:
    void OnCreate() override;
    void OnEnable() override;

    void SetCatchesTouches(bool catches) const;
    void UpdateFreeOfferContentSize();
    int LargestFittingFontSize(float width) const;
    void AddBulletsAndClose(bool free);
    void ParkLeft() const;

    std::vector<Handle<SceneObject>> _iconsOffer;  // by WeaponType
    Handle<SceneObject> _lblOfferValue;
    Handle<Text> _lblOfferCost;
    Handle<SceneObject> _iconVideo;
    Handle<SceneObject> _iconGem;
    Handle<RectTransform> _contentTransform;
    float _defaultContentWidth = 222;
    float _maximumContentWidth = 340;
    WeaponType _weaponType = WeaponType::Ball;
    int _bulletsCount = 0;
    int _gemsCost = 0;
    bool _forFree = false;
    bool _visibleOnScreen = false;
    int _defaultOfferCostFontSize = 0;
};

}  // namespace brivolt
