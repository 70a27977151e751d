#pragma once

#include <cstdint>

#include "engine/physics/Shape.h"
#include "engine/scene/Component.h"

namespace brivolt {

/// An outline that physics queries find, on its object's layer, for as long as it is running.
class Collider : public Component {
public:
    /// The outline where the object is now; empty while the object is scaled to nothing.
    const Shape& WorldShape() const;
    Rect WorldBounds() const { return WorldShape().bounds(); }

protected:
    virtual void AddPieces(Shape& shape, const Affine& placement) const = 0;

private:
    friend class ColliderTree;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformChanged() override;

    mutable Shape _shape;
    mutable bool _shapeIsStale = true;
    bool _awaitsPlacing = false;
    int _proxy = -1;
    std::uint64_t _serial = 0;  // the order of enabling, which settles ties between hits
};

}  // namespace brivolt
