/*
 * Puts its sprite on the draw list under the object's transform: sliced to the chosen size when
 * one was set, plain otherwise.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/Fields.h"

namespace brivolt {

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sprite", _sprite);
    fields("color", _color);
    fields("size", _size);
}

void SpriteRenderer::Draw(DrawList& list) const {
    // Both calls below dereference the sprite.
    if (!_sprite) return;
    if (_size) {
        list.AddSliced(*_sprite, _sprite->BoundsAt(*_size), 1, Object().LocalToWorld(), _color);
    } else {
        list.AddSprite(*_sprite, Object().LocalToWorld(), _color);
    }
}

}  // namespace brivolt
