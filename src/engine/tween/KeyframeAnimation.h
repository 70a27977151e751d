#pragma once

#include <optional>
#include <vector>

#include "engine/render/Curve.h"
#include "engine/scene/ActionRef.h"
#include "engine/scene/Component.h"

namespace brivolt {

class SpriteRenderer;

/// A template's own animation, which runs once each time it is enabled. Times are seconds of game time.
///
///     KeyframeAnimation:
///       duration: 0.3
///       onEnd: RemoveSelf
///       tracks:
///         - {target: Ring, scale: [[0, 0.2], [0.3, 1]], color: [[0, "#ffffff"], [0.3, "#ffffff00"]]}
class KeyframeAnimation final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    struct Track {
        Handle<SpriteRenderer> target;
        std::optional<Curve<Vec2>> scale;
        std::optional<Curve<Color>> color;

        void Describe(Fields& fields);
    };

    void OnEnable() override;
    void Update(float dt) override;

    void ShowPose();

    float _duration = 1;
    std::vector<Track> _tracks;
    ActionRef _onEnd;

    float _time = 0;
    bool _ended = false;
};

}  // namespace brivolt
