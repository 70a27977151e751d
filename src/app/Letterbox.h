#pragma once

#include "engine/math/Math.h"
#include "engine/render/Viewport.h"

namespace brivolt {

/// Where the picture lies in the window. Its shape is fixed at launch, between 9:21 and 3:4: outside that
/// range projectiles would leave the field before they bounce.
class Letterbox {
public:
    explicit Letterbox(glm::ivec2 windowSize);

    void Resize(glm::ivec2 windowSize);

    glm::ivec2 windowSize() const { return _windowSize; }
    const Viewport& viewport() const { return _viewport; }

    /// The picture's size at launch, in which the engine counts screen positions.
    Vec2 screenSize() const { return _screenSize; }

    /// Between window pixels from the top left and screen positions from the picture's bottom left.
    Vec2 ToScreen(Vec2 pixel) const;
    Vec2 ToWindow(Vec2 position) const;

private:
    Vec2 Corner() const { return {_viewport.x, _viewport.y}; }
    Vec2 Zoom() const { return Vec2(_viewport.width, _viewport.height) / _screenSize; }
    Vec2 Flipped(Vec2 pixel) const { return {pixel.x, static_cast<float>(_windowSize.y) - pixel.y}; }

    Vec2 _screenSize;
    glm::ivec2 _windowSize{};
    Viewport _viewport;
};

}  // namespace brivolt
