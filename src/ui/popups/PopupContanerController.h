#pragma once

#include <functional>
#include <span>

#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"

namespace brivolt {

/// The parent of all popups. It also flies gems to the shop button and counts them in as they land.
class PopupContanerController final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes the icons over and flies them off one by one. `gemsValue`, which they share, is in the wallet
    /// already. `deltaScale` makes them smaller on their way; an icon that is not destroyed is deactivated.
    void AnimateGems(std::span<const Handle<SceneObject>> gems, int gemsValue, float deltaScale, bool destroy,
                     std::function<void()> onComplete = {});

    /// The usual flight: the icons shrink to the counter's own and are gone.
    void CollectGems(std::span<const Handle<SceneObject>> gems, int gemsValue) {
        AnimateGems(gems, gemsValue, 0.3f, true);
    }

private:
    struct GemAnimationBatch {
        int gemsRemaining = 0;
        std::function<void()> onComplete;
    };

    void UpdateGemsValue(GemAnimationBatch& batch, int arrivedGemValue);
    void ShowCount() const;
    Vec2 ToLocal(Vec2 worldPoint) const;

    Handle<SceneObject> _btnShop;
    Handle<RectTransform> _btnShopIconTransform;
    int _displayedGemsCount = 0;
    int _gemsInFlight = 0;  // icons, over all flights
};

}  // namespace brivolt
