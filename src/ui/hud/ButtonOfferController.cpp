/*
 * Offers extra shots for one weapon, paid for with a rewarded video or with gems. SetOffer fills
 * in the weapon, count and price, then ShowButton decides whether the offer is free and slides it
 * in. A press leads to AddBulletsAndClose, at once for gems or from the reward callback for a
 * video. HideButton withdraws an unused offer and logs it as ignored, while ResetOffer parks it
 * without animation. The visible flag and the catching of touches are switched together, and later
 * calls depend on both.
 */
#include "ui/hud/ButtonOfferController.h"

#include <cmath>
#include <string>

#include "animation/Animator2D.h"
#include "core/DataManager.h"
#include "core/RSettings.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Random.h"
#include "engine/scene/RectTransform.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/Text.h"
#include "game/GameController.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/localization/LocalizationService.h"
#include "weapons/WeaponOffer.h"

namespace brivolt {
namespace {

using QZ::Animator2D;
using QZ::Easing;

// Inclusive: level 9 is still free, and from 10 on the chance decides.
constexpr int kLastLevelAlwaysFree = 9;
constexpr float kShowDelay = 0.4f;
constexpr Vec2 kRight{1, 0};

}  // namespace

void ButtonOfferController::Describe(Fields& fields) {
    fields("iconsOffer", _iconsOffer);
    fields("lblOfferValue", _lblOfferValue);
    fields("lblOfferCost", _lblOfferCost);
    fields("iconVideo", _iconVideo);
    fields("iconGem", _iconGem);
    fields("contentTransform", _contentTransform);
    fields("defaultContentWidth", _defaultContentWidth);
    fields("maximumContentWidth", _maximumContentWidth);
    fields.Action("ButtonPressed", [this] { ButtonPressed(); });
}

void ButtonOfferController::OnCreate() {
    // Taken before any text is resized, and rounded because the fitting search tries whole sizes.
    _defaultOfferCostFontSize = static_cast<int>(std::nearbyint(_lblOfferCost->fontSize()));
}

void ButtonOfferController::OnEnable() {
    // Only a showing offer is offered again; a hidden one is refreshed when it next shows.
    Listen(LocalizationService::LocaleChanged, [this] {
        if (_visibleOnScreen) UpdateButtons();
    });
}

void ButtonOfferController::SetOffer(const WeaponOffer& offer) {
    _weaponType = offer.weaponType;
    // The icons are indexed by the weapon type's value, so their order has to follow that enum.
    for (int type = 0; type < std::ssize(_iconsOffer); ++type)
        _iconsOffer[type]->SetActive(type == static_cast<int>(_weaponType));
    _bulletsCount = offer.bulletsCount;
    _lblOfferValue->GetComponent<Text>().SetText("+" + std::to_string(_bulletsCount));
    _gemsCost = offer.gemsCost;
}

void ButtonOfferController::ShowButton(Vec2 position) {
    // Not the game's own generator, whose sequence the level's seed has begun.
    const float chance = RSettings::GetFloat("dm.FreeBulletsChance");
    // A chance of 0.25 accepts draws up to 0.25. The check for a chance above 0 keeps a draw of
    // exactly 0 from making the offer free when the chance is 0.
    _forFree = DataManager::Instance()->currentLevel() <= kLastLevelAlwaysFree ||
               (chance > 0 && Random::Range(0.0f, 1.0f) <= chance);
    UpdateButtons();

    // An offer already on screen has its contents refreshed but does not slide in again.
    if (Object().GetComponent<Image>().catchesTouches()) return;
    _visibleOnScreen = true;
    SetCatchesTouches(true);
    Animator2D::Of(*this)
        .StartAnimation()
        .Delay(kShowDelay)
        .MoveTo(position + kBounds * kRight, 0.2f, Easing::easeOut)
        .MoveTo(position, 0.1f, Easing::easeIn);
}

void ButtonOfferController::UpdateButtons() {
    // Can only turn a free offer into a paid one: once no video is available, the gem price stays
    // until ShowButton decides afresh.
    _forFree = _forFree && AdsManager::Instance()->isRewardedVideoAvailable();
    if (_forFree) {
        AnalyticsManager::Instance()->LogRewardedOffer(DataManager::Instance()->currentLevelNumber(),
                                                       NameOf(RewardType::OfferButton));
    }
    _iconVideo->SetActive(_forFree);
    _iconGem->SetActive(!_forFree);

    if (_forFree) {
        _lblOfferCost->SetText(LocalizationService::Get("free"));
        UpdateFreeOfferContentSize();
    } else {
        _lblOfferCost->SetText(std::to_string(_gemsCost));
        // A free offer may have changed the font size and the width, so both are put back.
        _lblOfferCost->SetFontSize(static_cast<float>(_defaultOfferCostFontSize));
        _contentTransform->SetSize({_defaultContentWidth, _contentTransform->Size().y});
        RebuildLayout(_contentTransform->Object());
    }
}

// A longer word than "FREE" widens the row, up to the room there is, and beyond that the word shrinks.
void ButtonOfferController::UpdateFreeOfferContentSize() {
    const auto fontSize = static_cast<float>(_defaultOfferCostFontSize);
    _lblOfferCost->SetFontSize(fontSize);
    const float referenceWidth = Text::WidthOf(kEnglishFreeText, fontSize);
    const float textWidth = Text::WidthOf(_lblOfferCost->text(), fontSize);

    const SceneObject* parent = _contentTransform->Object().Parent();
    float maxWidth = _maximumContentWidth;
    if (parent && parent->Rectangle()) maxWidth = std::min(maxWidth, parent->Rectangle()->Size().x);

    // Only the excess over the English word is added. With a default width of 100, a reference of
    // 40 and a text of 60, the row becomes 120.
    float width = _defaultContentWidth + std::max(0.0f, textWidth - referenceWidth);
    if (width > maxWidth) {
        // Takes the formula above backwards to find the room for the word: in that example, a
        // maximum of 110 leaves 40 + 110 - 100 = 50.
        _lblOfferCost->SetFontSize(
            static_cast<float>(LargestFittingFontSize(referenceWidth + maxWidth - _defaultContentWidth)));
        width = maxWidth;
    }
    _contentTransform->SetSize({width, _contentTransform->Size().y});
    RebuildLayout(_contentTransform->Object());
}

// Binary search for the largest whole font size whose text fits, which relies on text growing
// wider with its size. Between 10 and 20, where 14 is the largest that fits, it tries 15, 12, 13
// and 14. If nothing fits, the result is the smallest size allowed.
int ButtonOfferController::LargestFittingFontSize(float width) const {
    int low = std::max(1, static_cast<int>(std::ceil(_lblOfferCost->minFontSize())));
    int high = _defaultOfferCostFontSize;
    // The text's minimum can exceed the default size, and then the minimum wins.
    if (low > high) return low;
    int best = low;
    while (true) {
        const int middle = (low + high) / 2;
        if (Text::WidthOf(_lblOfferCost->text(), static_cast<float>(middle)) <= width) {
            best = middle;
            if (middle >= high) return best;
            low = middle + 1;
        } else {
            high = middle - 1;
            // The size that failed was the lowest one left, so the range is empty.
            if (low >= middle) return best;
        }
    }
}

void ButtonOfferController::ResetOffer() {
    // Comes first, or a running move would carry the button away from its parked place.
    Animator2D::Of(*this).StopAllAnimations();
    ParkLeft();
    _visibleOnScreen = false;
    SetCatchesTouches(false);
}

void ButtonOfferController::CloseButton() {
    // Does nothing for an offer already closed, so HideButton may follow a purchase.
    if (!Object().GetComponent<Image>().catchesTouches()) return;
    _visibleOnScreen = false;
    // Touches stop before the exit animation starts, so a second press cannot land while the
    // button slides away.
    SetCatchesTouches(false);
    const RectTransform& rectangle = *Object().Rectangle();
    Animator2D::Of(*this)
        .StopAllAnimations()
        .StartAnimation()
        .MoveTo(rectangle.AnchoredPosition() + kBounds * kRight, 0.1f, Easing::easeOut)
        .MoveTo({-rectangle.Size().x, rectangle.AnchoredPosition().y}, 0.2f, Easing::easeIn);
}

void ButtonOfferController::HideButton() {
    // A bought or claimed offer has already cleared this flag, so it is not counted as ignored.
    if (_visibleOnScreen) {
        AnalyticsManager::Instance()->LogQZGameEvent(
            AnalyticsKeys::bonus_ammo_ignored,
            AnalyticsManager::Parameters{{AnalyticsKeys::parameter_key_level_id,
                                          std::to_string(DataManager::Instance()->activeLevel())}});
    }
    CloseButton();
}

void ButtonOfferController::ButtonPressed() {
    if (!_forFree) {
        // Spends by adding a negative amount. If that is refused, the shop opens and the offer
        // stays.
        if (DataManager::Instance()->IncreaseGemsCountBy(-_gemsCost, true)) {
            AddBulletsAndClose(false);
        } else {
            GameController::Instance()->ShowPopupShop();
        }
        return;
    }
    // A reward that comes when the offer has gone, with its level, would add shots to another level.
    const auto onReward = [self = Handle(this)] {
        if (self && self->_visibleOnScreen) self->AddBulletsAndClose(true);
    };
    // When the video does not start, availability is checked again and the offer may fall back to
    // its gem price.
    if (!AdsManager::Instance()->ShowRewardedVideo(onReward, RewardType::OfferButton)) UpdateButtons();
}

void ButtonOfferController::AddBulletsAndClose(bool free) {
    // Closing first clears the visible flag, so a repeated reward callback adds no more shots.
    CloseButton();
    GameController::Instance()->AddExtraBullets(_weaponType, static_cast<std::uint32_t>(_bulletsCount),
                                                false);
    AnalyticsManager::Instance()->LogQZGameEvent(
        AnalyticsKeys::bonus_ammo_added,
        AnalyticsManager::Parameters{
            {AnalyticsKeys::parameter_key_level_id, std::to_string(DataManager::Instance()->activeLevel())},
            {AnalyticsKeys::parameter_key_type,
             free ? AnalyticsKeys::parameter_type_video : AnalyticsKeys::parameter_type_gems}});
}

void ButtonOfferController::SetCatchesTouches(bool catches) const {
    Object().GetComponent<Image>().SetCatchesTouches(catches);
    Object().GetComponent<Button>().SetInteractable(catches);
}

void ButtonOfferController::ParkLeft() const {
    const RectTransform& rectangle = *Object().Rectangle();
    // One button's width to the left of the anchor, the same place where CloseButton's animation
    // ends.
    Animator2D::Of(*this).SetPosition({-rectangle.Size().x, rectangle.AnchoredPosition().y});
}

}  // namespace brivolt
