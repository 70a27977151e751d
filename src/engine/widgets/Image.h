#pragma once

#include <memory>

#include "engine/render/Sprite.h"
#include "engine/widgets/Graphic.h"

namespace brivolt {

class Material;

/// A sprite stretched over the rectangle, sliced if it has borders. Without one, the plain colour.
///
/// In data: `sprite`, `fillAmount`.
class Image final : public Graphic {
public:
    void Describe(Fields& fields) override;

    const SpritePtr& sprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }

    /// The share of the width that is shown, from the left. A sliced sprite keeps both of its ends.
    float fillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    /// On an image without a sprite, the shader's `uv` runs from (0, 0), bottom left, to (1, 1).
    void SetMaterial(std::shared_ptr<const Material> material) { _material = std::move(material); }

    void Draw(DrawList& list) const override;

private:
    SpritePtr _sprite;
    std::shared_ptr<const Material> _material;
    float _fillAmount = 1;
};

}  // namespace brivolt
