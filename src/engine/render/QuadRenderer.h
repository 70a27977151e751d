#pragma once

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"

namespace brivolt {

/// A rectangle around the object, painted by a material whose `uv` is the local position.
class QuadRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

private:
    Vec2 _size{1, 1};
    MaterialPtr _material;
};

}  // namespace brivolt
