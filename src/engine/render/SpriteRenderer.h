#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/render/Drawable.h"
#include "engine/render/Sprite.h"

namespace brivolt {

/// Shows a sprite, multiplied by a colour, with its pivot at the object's position.
class SpriteRenderer : public Drawable {
public:
    const SpritePtr& sprite() const { return _sprite; }
    void SetSprite(SpritePtr sprite) { _sprite = std::move(sprite); }
    Color color() const { return _color; }
    void SetColor(Color color) { _color = color; }

    /// As drawn, before the object's scale: the sprite's own unless one was set, which stretches it between
    /// its slice borders.
    Vec2 size() const { return _size.value_or(_sprite ? _sprite->size : Vec2{}); }
    void SetSize(Vec2 size) { _size = size; }

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

private:
    SpritePtr _sprite;
    Color _color;
    std::optional<Vec2> _size;
};

}  // namespace brivolt
