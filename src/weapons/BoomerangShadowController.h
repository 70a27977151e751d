#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace brivolt {

class SpriteRenderer;

/// One fading mark of a boomerang's wake.
class BoomerangShadowController : public Component {
public:
    /// Takes a mark from the pool, to which it returns by itself. Without the pool there is no wake.
    static void Place(Vec3 position, float rotation);

    void Describe(Fields& fields) override;

private:
    static constexpr std::string_view kPoolName = "BoomerangShadow";

    void Fade();

    Handle<SpriteRenderer> _spriteRenderer;
};

}  // namespace brivolt
