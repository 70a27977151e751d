#pragma once

#include "engine/scene/SceneObject.h"
#include "services/ads/AdsType.h"

namespace brivolt {

/// Covers the game while a video loads and plays. After a while it offers a way out.
class AdsLoaderController final : public Component {
public:
    static inline Event<AdsType> OnClosedManually;

    void Describe(Fields& fields) override;

    void SetAdsType(AdsType type) { _adsType = type; }
    void HideSpinner() { _imgSpinner->SetActive(false); }
    void Close() { Object().Destroy(); }

private:
    void Start() override;
    void Update(float dt) override;

    void ShowBtnClose() { _btnClose->SetActive(true); }
    void BtnClosePressed();

    Handle<SceneObject> _btnClose;
    Handle<SceneObject> _imgSpinner;
    AdsType _adsType = AdsType::Undefined;
};

}  // namespace brivolt
