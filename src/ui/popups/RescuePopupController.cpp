/*
 * Sells a rescue for gems or for a rewarded video. Both payments end in Grant, which the derived
 * popup implements: a video arrives there through ProcessReward with true, a gem payment directly
 * with false. UpdateButtons picks the set of buttons by whether a video is available, and the
 * prices are rewritten when the cost or the locale changes.
 */
#include "ui/popups/RescuePopupController.h"

#include "core/DataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Text.h"
#include "game/GameController.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/localization/LocalizationService.h"

namespace brivolt {

void RescuePopupController::Describe(Fields& fields) {
    PopupController::Describe(fields);
    fields("btnFree", _btnFree);
    fields("btnForGems", _btnForGems);
    fields("btnForGemsBig", _btnForGemsBig);
    fields("lblBtnForGems", _lblBtnForGems);
    fields("lblBtnForGemsBig", _lblBtnForGemsBig);
    DescribeButton(fields, "btnFreePressed", [this] { btnFreePressed(); });
    DescribeButton(fields, "btnForGemsPressed", [this] { btnForGemsPressed(); });
}

void RescuePopupController::OnEnable() {
    Listen(LocalizationService::LocaleChanged, [this] { UpdateLocalizedPrices(); });
}

void RescuePopupController::Start() {
    Open();
    UpdateButtons();
}

void RescuePopupController::SetGemsCost(int gemsCost) {
    _gemsCost = gemsCost;
    // Writes to the labels at once, so the label handles must be bound before the cost is set.
    UpdateLocalizedPrices();
}

void RescuePopupController::UpdateLocalizedPrices() {
    _lblBtnForGems->GetComponent<Text>().SetText(LocalizationService::Get("or_for_price", _gemsCost));
    _lblBtnForGemsBig->GetComponent<Text>().SetText(LocalizationService::Get("for_price", _gemsCost));
}

void RescuePopupController::UpdateButtons() {
    const bool video = AdsManager::Instance()->isRewardedVideoAvailable();
    // With a video, the free button and the small gem button show; without one, only the big gem
    // button does. The offer is logged only in the first case.
    _btnFree->SetActive(video);
    _btnForGems->SetActive(video);
    _btnForGemsBig->SetActive(!video);
    if (video) LogOffer(rewardType());
}

void RescuePopupController::btnFreePressed() {
    const auto onReward = [popup = Handle(this)] {
        if (popup) popup->ProcessReward();
    };
    // If the video could not be started, availability is checked again, which can swap in the big
    // gem button.
    if (!AdsManager::Instance()->ShowRewardedVideo(onReward, rewardType())) UpdateButtons();
}

// A video's reward can come late, when the offer has been answered or the level is over.
void RescuePopupController::ProcessReward() {
    if (!closed()) Grant(true);
}

void RescuePopupController::btnForGemsPressed() {
    // The cost is passed as a negative increase: a cost of 50 asks for -50. If that is refused,
    // nothing is granted and the shop opens, while this popup is not closed here.
    if (DataManager::Instance()->IncreaseGemsCountBy(-_gemsCost, true)) {
        Grant(false);
    } else {
        GameController::Instance()->ShowPopupShop();
    }
}

// Derived popups choose the event name; this adds whether a video or gems paid for it.
void RescuePopupController::LogGranted(std::string_view eventName, bool free) {
    const char* paidWith = free ? AnalyticsKeys::parameter_type_video : AnalyticsKeys::parameter_type_gems;
    AnalyticsManager::Instance()->LogQZLevelEvent(eventName, {{AnalyticsKeys::parameter_key_type, paidWith}});
}

}  // namespace brivolt
