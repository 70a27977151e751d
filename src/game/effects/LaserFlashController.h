#pragma once

#include "engine/scene/Component.h"

namespace brivolt {

class SpriteRenderer;

/// A flash of the laser's shot.
class LaserFlashController final : public Component {
public:
    void FadeOutAndDestroy(float duration);

    void Describe(Fields& fields) override;

private:
    Handle<SpriteRenderer> _flash;
};

}  // namespace brivolt
