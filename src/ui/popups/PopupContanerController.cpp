/*
 * Flies gem icons to the shop button and lets the counter there rise as they land. AnimateGems
 * sets the displayed count back by the amount, gives each icon a share and queues its animations;
 * UpdateGemsValue runs at each landing, adds the share and calls the batch's callback after the
 * last one. Overlapping flights share the displayed count and the number of icons in flight.
 */
#include "ui/popups/PopupContanerController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "animation/Animator2D.h"
#include "audio/AudioSettings.h"
#include "core/DataManager.h"
#include "engine/scene/Fields.h"
#include "ui/screens/BtnShopController.h"

namespace brivolt {
namespace {

using QZ::Easing;

constexpr float kFanRadius = 50;
constexpr float kSpacingTime = 0.1f;
constexpr float kFanTime = 0.2f;
constexpr float kFallTime = 1;

/// The icons spread over the lower half of a circle, from left to right.
Vec2 FanOffset(int index, int count) {
    // A lone icon goes straight down, which also avoids a division by zero. Three icons get the
    // angles -pi/2, 0 and pi/2, and so the offsets (-50, 0), (0, -50) and (50, 0).
    const float angle =
        count == 1 ? 0 : -kPi / 2 + static_cast<float>(index) * kPi / static_cast<float>(count - 1);
    return kFanRadius * Vec2(std::sin(angle), -std::cos(angle));
}

}  // namespace

void PopupContanerController::Describe(Fields& fields) {
    fields("btnShop", _btnShop);
    fields("btnShopIconTransform", _btnShopIconTransform);
}

void PopupContanerController::AnimateGems(std::span<const Handle<SceneObject>> gems, int gemsValue,
                                          float deltaScale, bool destroy, std::function<void()> onComplete) {
    // Without icons the counter is left alone and the callback runs at once. Below this point
    // count is at least 1, as the divisions need.
    if (gems.empty()) {
        if (onComplete) onComplete();
        return;
    }
    const Affine& iconToWorld = _btnShopIconTransform->Object().LocalToWorld();
    const Vec2 target = ToLocal(iconToWorld.Point(_btnShopIconTransform->LocalRect().Center()));

    // With 120 gems in the wallet and 20 of them about to fly, the counter starts from 100. A
    // flight that joins another leaves the count as it is.
    if (_gemsInFlight == 0) _displayedGemsCount = DataManager::Instance()->gemsCount() - gemsValue;
    const int count = static_cast<int>(gems.size());
    _gemsInFlight += count;
    // The action of each icon holds the batch, which thus outlives this call.
    const auto batch = std::make_shared<GemAnimationBatch>(GemAnimationBatch{count, std::move(onComplete)});
    ShowCount();

    for (int i = 0; i < count; ++i) {
        SceneObject& gem = *gems[i];
        gem.SetParent(&Object(), Keep::World);
        // The target is a local point, while MoveTo is given an anchored position. Adding the
        // distance still to go to the present anchored position converts one into the other; both
        // are read after the change of parent.
        const Vec2 landing =
            gem.GetComponent<RectTransform>().AnchoredPosition() + target - ToLocal(gem.Position());
        // The remainder goes to the first icons: 10 gems over 4 icons make 3, 3, 2 and 2.
        const int share = gemsValue / count + (i < gemsValue % count ? 1 : 0);
        const float wait = kSpacingTime * static_cast<float>(i);

        QZ::Animator2D& animator = QZ::Animator2D::Of(gem);
        animator.StartAnimation()
            .Delay(wait)
            .ScaleTo(1.5f - deltaScale, kFanTime, Easing::easeOut)
            .ScaleTo(1 - deltaScale, kFallTime, Easing::easeIn);
        QZ::Animation2DThread& flight =
            animator.StartAnimation()
                .Delay(wait)
                .MoveBy(FanOffset(i, count), kFanTime, Easing::easeOut)
                .MoveTo(landing, kFallTime, Easing::easeIn)
                .PerformAction([this, batch, share] { UpdateGemsValue(*batch, share); });
        if (destroy) {
            flight.Destroy();
        } else {
            flight.Deactivate();
        }
    }
}

void PopupContanerController::UpdateGemsValue(GemAnimationBatch& batch, int arrivedGemValue) {
    if (batch.gemsRemaining <= 0) return;
    --batch.gemsRemaining;
    // The share is cut to the room left below the largest int, so the sum cannot overflow. Taking
    // at least 0 keeps the subtraction itself in range.
    _displayedGemsCount +=
        std::min(arrivedGemValue, std::numeric_limits<int>::max() - std::max(_displayedGemsCount, 0));
    _gemsInFlight = std::max(_gemsInFlight - 1, 0);

    // Gems may have been spent meanwhile: the counter always ends on the true balance.
    if (_gemsInFlight == 0) _displayedGemsCount = DataManager::Instance()->gemsCount();
    ShowCount();
    AudioSettings::PlayGameEffect(GameEffect::GemAdded);

    // The callback is moved out of the batch before it runs, so it cannot run twice.
    if (batch.gemsRemaining == 0 && batch.onComplete) std::exchange(batch.onComplete, nullptr)();
}

void PopupContanerController::ShowCount() const {
    _btnShop->GetComponent<BtnShopController>().UpdateGemsValue(_displayedGemsCount);
}

Vec2 PopupContanerController::ToLocal(Vec2 worldPoint) const {
    return Object().LocalToWorld().InversePoint(worldPoint);
}

}  // namespace brivolt
