#pragma once

#include <optional>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace brivolt {

/// Shrinks a label that has grown wider than a maximum.
class LabelScaler final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override { UpdateLayout(); }
    void OnRectChanged() override { UpdateLayout(); }

    void UpdateLayout();

    float _maxWidth = 0;
    std::optional<Vec2> _authoredScale;  // kept while the label is shrunk
};

}  // namespace brivolt
