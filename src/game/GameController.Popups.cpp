// The stack of popups, of which only the newest shows, and what the screens hand out through it.

#include "game/GameController.h"

#include <cstdint>
#include <utility>

#include <fmt/format.h>

#include "audio/AudioSettings.h"
#include "core/DataManager.h"
#include "core/Log.h"
#include "core/RSettings.h"
#include "engine/resources/Template.h"
#include "engine/scene/Scene.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/device/NotificationsHelper.h"
#include "services/device/QZNativeReviewRequest.h"
#include "ui/popups/PopupContanerController.h"
#include "ui/popups/PopupFreeGemsController.h"
#include "ui/popups/PopupRewardController.h"
#include "ui/screens/BtnShopController.h"
#include "ui/screens/LoseMenuController.h"
#include "ui/screens/PassMenuController.h"

namespace brivolt {

const Template* GameController::PopupTemplateForPopupType(PopupType type) const {
    switch (type) {
        case PopupType::Settings: return _popupSettingsTemplate;
        case PopupType::Shop: return _popupShopTemplate;
        case PopupType::Continue: return _popupContinueTemplate;
        case PopupType::Skip: return _popupSkipTemplate;
        case PopupType::Reward: return _popupRewardTemplate;
        case PopupType::FreeGems: return _popupFreeGemsTemplate;
        case PopupType::RateUs: return _popupRateUsTemplate;
        case PopupType::Undefined: break;
    }
    return nullptr;
}

SceneObject* GameController::ShowPopup(PopupType type, SceneObject* parent) {
    const Template* original = PopupTemplateForPopupType(type);
    if (!original) return nullptr;
    Log::Info("ShowPopup: " + original->Name());

    if (popupVisible()) _popups.front()->Object().SetActive(false);
    if (!parent) {
        parent = &_popupContanerTransform->Object();
        parent->SetAsLastSibling();
    }
    SceneObject& popup = Scene::Instantiate(*original, parent);
    _popups.insert(_popups.begin(), popup.GetComponent<PopupController>());

    UpdateBtnShopState();
    AudioSettings::PlayGameEffect(GameEffect::PopupOn);
    return &popup;
}

void GameController::ShowPopupShop() {
    ShowPopup(PopupType::Shop);
    AnalyticsManager::Instance()->LogQZGameEvent(AnalyticsKeys::shop_opened);
}

void GameController::PopupWasShown() const {
    if (popupVisible()) Log::Info("PopupWasShown: " + _popups.front()->Object().Name());
}

void GameController::PopupWillClose() {
    if (!popupVisible()) return;
    Log::Info("PopupWillClose: " + _popups.front()->Object().Name());
    const PopupType closed = CurrentPopupType();
    _popups.erase(_popups.begin());

    if (closed == PopupType::Shop) ProcessRewardGems();
    if (closed == PopupType::Continue) CheckIfCanShowSkip();
    if (closed == PopupType::Skip && DataManager::Instance()->levelSkipped) {
        SkipLevel();
    } else if (closed == PopupType::Skip) {
        FinalLose();
    }

    if (popupVisible()) _popups.front()->Object().SetActive(true);
    UpdateBtnShopState();
    AudioSettings::PlayGameEffect(GameEffect::PopupOff);
}

bool GameController::isTopPopup(const PopupController& popup) const {
    return popupVisible() && _popups.front() == &popup;
}

PopupType GameController::CurrentPopupType() const {
    return popupVisible() ? _popups.front()->type() : PopupType::Undefined;
}

PopupContanerController& GameController::popupContainerController() const {
    return _popupContanerTransform->Object().GetComponent<PopupContanerController>();
}

void GameController::UpdateBtnShopState() {
    using enum PopupType;
    const PopupType top = CurrentPopupType();

    // These are about gems, so the counter shows through their backdrop.
    const bool counterOnTop = top == Continue || top == Skip || top == FreeGems;
    int& savedIndex = _btnShopSiblingIndexBeforeGemsCounter;
    if (counterOnTop) {
        if (savedIndex < 0) savedIndex = _btnShop->SiblingIndex();
        _btnShop->SetAsLastSibling();
    } else if (savedIndex >= 0) {
        _btnShop->SetSiblingIndex(std::exchange(savedIndex, -1));
    }

    auto& button = _btnShop->GetComponent<BtnShopController>();
    button.SetDisabled(popupVisible());
    button.SetGameplayView(_gameState == GameState::Game || counterOnTop || top == Shop);
}

void GameController::ProcessGameResults() {
    Log::Info("[GameOffers] ProcessGameResults");
    if (_gameState == GameState::Lose)
        _menuLose->GetComponent<LoseMenuController>().SetAnimateGemsBarToZero(true);
    if (_gameState == GameState::Pass) _menuPass->GetComponent<PassMenuController>().SetAnimateGemsBar(true);

    // One thing to a visit; the others stay due.
    if (ProcessRewardGems()) return;
    DataManager& data = *DataManager::Instance();
    if (data.suggestRateUs()) {
        Log::Info("[GameOffers] ShowPopup RateUs");
        data.SetSuggestRateUs(false);
        data.SetRateUsActivated(true);
        if (!QZNativeReviewRequest::Instance()->RequestReview()) ShowPopup(PopupType::RateUs);
    } else if (data.suggestBaitChest()) {
        Log::Info("[GameOffers] ShowPopup FreeGems isBait: True");
        data.SetSuggestBaitChest(false);
        if (SceneObject* popup = ShowPopup(PopupType::FreeGems)) {
            auto& chest = popup->GetComponent<PopupFreeGemsController>();
            chest.SetRewardValue(RSettings::GetAmount("dm.FreeGemsCount"));
            chest.SetIsBaitChest(true);
            chest.SetCloseCallback(ClaimBaitGemsCallback);
        }
    }
}

void GameController::ClaimBaitGemsCallback() {
    NotificationsHelper::Instance()->RegisterForNotifications();
}

bool GameController::ProcessRewardGems() {
    DataManager& data = *DataManager::Instance();
    const int days = data.dailyRewardCount();
    Log::Info(fmt::format("[GameOffers] ProcessRewardGems count: {}", days));
    if (days <= 0) return false;

    // Days whose gems the wallet cannot hold stay owed.
    const std::int64_t gems = std::int64_t{days} * RSettings::GetAmount("dm.SubscriptionGems");
    if (!std::in_range<int>(gems) || !data.IncreaseGemsCountBy(static_cast<int>(gems), false)) return false;
    data.ClaimDailyReward(days);

    if (SceneObject* popup = ShowPopup(PopupType::Reward))
        popup->GetComponent<PopupRewardController>().SetRewardValue(static_cast<int>(gems));
    return true;
}

}  // namespace brivolt
