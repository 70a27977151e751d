/*
 * Runs a popup from its entrance to its destruction. Start fades the backdrop in and settles the
 * panel; Close plays this backwards, tells the game controller, runs the callback and destroys the
 * object. The first Close sets _closed, which turns away later closes, the described buttons and
 * the back key.
 */
#include "ui/popups/PopupController.h"

#include <utility>

#include "animation/Animator2D.h"
#include "core/DataManager.h"
#include "engine/input/Input.h"
#include "engine/scene/Fields.h"
#include "engine/scene/PerWorld.h"
#include "engine/widgets/Graphic.h"
#include "game/GameController.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace brivolt {
namespace {

using QZ::Animator2D;
using QZ::Easing;

constexpr float kBackdropOpacity = 0.8f;
constexpr float kFarScale = 1.5f;
constexpr float kDipScale = 0.9f;

}  // namespace

void PopupController::Describe(Fields& fields) {
    fields("contentTransform", _contentTransform);
    DescribeButton(fields, "btnClosePressed", [this] { btnClosePressed(); });
}

void PopupController::DescribeButton(Fields& fields, std::string_view name, std::function<void()> action) {
    // The flag is tested when the button is pressed, not when the action is registered.
    fields.Action(name, [this, action = std::move(action)] {
        if (!_closed) action();
    });
}

QZ::Animation2DThread& PopupController::Open() {
    Animator2D::Of(*this).SetOpacity(0).StartAnimation().FadeTo(kBackdropOpacity, 0.2f);
    // The panel shrinks from 1.5 to 0.9 and then settles at 1, in 0.3 seconds altogether.
    return Animator2D::Of(*_contentTransform)
        .SetScale(kFarScale)
        .StartAnimation()
        .ScaleTo(kDipScale, 0.2f, Easing::easeOut)
        .ScaleTo(1, 0.1f);
}

void PopupController::Close(std::function<void()> closeCallback) {
    // A second call ends here, and its closeCallback is dropped without being run.
    if (std::exchange(_closed, true)) return;
    // The backdrop goes on catching touches, so that a second tap does not reach the screen below.
    for (Graphic* graphic : _contentTransform->Object().FindComponentsBelow<Graphic>())
        graphic->SetCatchesTouches(false);

    // Closing may begin during the entrance, so that is stopped first. The steps are queued in
    // order: the callback follows PopupWillClose and runs before this object is destroyed.
    Animator2D::Of(*this)
        .StopAllAnimations()
        .StartAnimation()
        .FadeTo(0, 0.2f)
        .PerformAction([game = Handle(GameController::Instance())] { game->PopupWillClose(); }, 0.1f)
        .PerformAction(std::move(closeCallback))
        .Destroy();
    Animator2D::Of(*_contentTransform)
        .StopAllAnimations()
        .StartAnimation()
        .ScaleTo(kDipScale, 0.1f)
        .ScaleTo(kFarScale, 0.2f, Easing::easeIn);
}

void PopupController::LogOffer(RewardType rewardType) {
    AnalyticsManager::Instance()->LogRewardedOffer(DataManager::Instance()->currentLevelNumber(),
                                                   NameOf(rewardType));
}

void PopupController::Update(float /*dt*/) {
    if (_closed || !PerWorld<Input>().backPressed() || AdsManager::Instance()->isFullScreenAdsShowing())
        return;
    // One press must close one popup, so only the top one answers. It goes through
    // btnClosePressed, not Close, so that a derived class can treat the key as a refusal.
    if (GameController::Instance()->isTopPopup(*this)) btnClosePressed();
}

}  // namespace brivolt
