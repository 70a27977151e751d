#pragma once

#include "ui/popups/PopupController.h"

namespace brivolt {

class ButtonExt;
class SceneObject;
class Text;

/// Gives a few gems for a video, with a cooldown between two.
class PopupShopController final : public PopupController {
public:
    void Describe(Fields& fields) override;
    PopupType type() const override { return PopupType::Shop; }
    void btnFreePressed();

private:
    void OnEnable() override;
    void Start() override;

    void UpdateContent();
    void ProcessReward();

    Handle<SceneObject> _separator_top;
    Handle<SceneObject> _btnFreeGemsBlock;
    Handle<ButtonExt> _btnFreeGems;
    Handle<Text> _btnFreeGemsValue;
    Handle<SceneObject> _freeGemsIconTransform;
    int _freeGemsReward = 0;
};

}  // namespace brivolt
