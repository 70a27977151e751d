#pragma once

#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace brivolt {

class SpriteRenderer;

/// One straight stretch of a laser beam: it breaks what it crosses, fades and removes itself.
class LaserRayController : public Component {
public:
    void Describe(Fields& fields) override;
    void Perform(Vec3 from, Vec3 to, float duration);

private:
    Handle<SpriteRenderer> _spriteRenderer;
    std::vector<Handle<SpriteRenderer>> _capsRenderers;
};

}  // namespace brivolt
