#pragma once

#include <glm/vec2.hpp>

namespace brivolt {

/// What the device tells the application between frames. Positions are window pixels from the top left.
class DeviceListener {
public:
    virtual ~DeviceListener() = default;

    virtual void FingerDown(glm::vec2 position, long finger) = 0;
    virtual void FingerMoved(glm::vec2 position, long finger) = 0;
    virtual void FingerUp(long finger) = 0;
    virtual void Back() = 0;

    virtual void SetFocused(bool focused) = 0;
    virtual void SetPaused(bool paused) = 0;

    /// The window has a new size, or has lost what it showed.
    virtual void WindowChanged(glm::ivec2 size) = 0;
};

}  // namespace brivolt
