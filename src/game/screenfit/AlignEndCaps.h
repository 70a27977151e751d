#pragma once

#include "engine/scene/Component.h"

namespace brivolt {

class SpriteRenderer;

/// Keeps two caps at the ends of a middle sprite that is stretched in height.
class AlignEndCaps : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void LateUpdate(float dt) override;

    Handle<SpriteRenderer> _middle;
    Handle<SpriteRenderer> _topCap;
    Handle<SpriteRenderer> _bottomCap;
};

}  // namespace brivolt
