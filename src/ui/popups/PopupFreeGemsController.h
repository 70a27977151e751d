#pragma once

#include <functional>

#include "ui/popups/GiftPopupController.h"

namespace brivolt {

/// A chest of gems, which reach the wallet only if the player claims them.
class PopupFreeGemsController final : public GiftPopupController {
public:
    void Describe(Fields& fields) override;
    PopupType type() const override { return PopupType::FreeGems; }
    void btnClosePressed() override { ClosePopup(); }
    void btnFreePressed();

    /// The bait chest asks for no video and has no close button.
    void SetIsBaitChest(bool isBaitChest);
    void SetCloseCallback(std::function<void()> closeCallback) { _closeCallback = std::move(closeCallback); }

private:
    void Start() override;

    void ProcessReward();
    void ClosePopup();

    Handle<SceneObject> _imgVideoIcon;
    Handle<SceneObject> _btnClose;
    Handle<SceneObject> _btnGet;
    std::function<void()> _closeCallback;
    bool _isBaitChest = false;
};

}  // namespace brivolt
