/*
 * Holds a rectangle in the object's space, by default a unit square centred on it.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace brivolt {

class BoxCollider : public Collider {
public:
    void Describe(Fields& fields) override;

private:
    void AddPieces(Shape& shape, const Affine& placement) const override;

    Vec2 _size{1, 1};
    Vec2 _offset{};
};

}  // namespace brivolt
