#pragma once

#include "engine/scene/Component.h"

namespace brivolt {

/// Dims an obstacle as the lamps go out.
class ObstacleController : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateColor(float colorMultValue);

private:
    void OnEnable() override;

    /// Starts from white instead of the theme's colour.
    bool _notReflectColor = false;
};

}  // namespace brivolt
