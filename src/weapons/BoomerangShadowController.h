#pragma once

#include <string_view>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace brivolt {

class SpriteRenderer;

/// One fading mark of a boomerang's wake.
class BoomerangShadowController : public Component {
public:
    /// Takes a mark from the pool, to which it returns by itself. Without the pool there is no wake.
    static void Place(Vec3 position, float rotation);
    /// Every mark still fading, as when the scene is torn down.
    static void ReleaseAll();

    void Describe(Fields& fields) override;

private:
    static constexpr std::string_view kPoolName = "BoomerangShadow";

    void OnDisable() override { _fade.Kill(); }
    void Fade();

    Handle<SpriteRenderer> _spriteRenderer;
    Tween _fade;  // or a mark taken again would go back early
};

}  // namespace brivolt
