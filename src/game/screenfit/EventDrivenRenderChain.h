#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"

namespace brivolt {

class Camera;

/// Off-screen cameras that render, in order, only in a frame in which something asked for it. In between,
/// their textures keep the last picture.
class EventDrivenRenderChain : public Component {
public:
    /// Any number of requests before the next late update give one render.
    void RequestRender();

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate(float dt) override;

    void SetCamerasEnabled(bool enabled);

    std::vector<Handle<Camera>> cameras;
    bool _isConfigured = false;
    bool _renderRequested = false;
    std::int64_t _lastRenderFrame = -1;
};

}  // namespace brivolt
