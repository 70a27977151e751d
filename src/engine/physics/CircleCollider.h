#pragma once

#include "engine/physics/Collider.h"

namespace brivolt {

/// Stays round under an uneven scale, by the larger of the two.
class CircleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    void AddPieces(Shape& shape, const Affine& placement) const override;

    float _radius = 0.5f;
    Vec2 _offset{};
};

}  // namespace brivolt
