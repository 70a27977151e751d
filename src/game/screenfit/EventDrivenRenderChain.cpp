/*
 * Switches a chain of off-screen cameras on for a requested frame and off again afterwards.
 * `OnCreate` checks the chain and puts it in depth order, `RequestRender` only sets a flag, and
 * `LateUpdate` acts on it. A chain that fails the check is never touched, so its cameras go on as
 * they were.
 */
#include "game/screenfit/EventDrivenRenderChain.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Time.h"
#include "platform/DeviceLog.h"

namespace brivolt {

void EventDrivenRenderChain::Describe(Fields& fields) {
    fields("cameras", cameras);
}

void EventDrivenRenderChain::RequestRender() {
    if (_isConfigured && IsRunning()) _renderRequested = true;
}

void EventDrivenRenderChain::OnCreate() {
    const auto isOffScreen = [](const Camera* camera) { return camera && camera->HasTargetTexture(); };
    _isConfigured = !cameras.empty() && std::ranges::all_of(cameras, isOffScreen);
    if (!_isConfigured) {
        DeviceLog::Error(
            "EventDrivenRenderChain has an invalid camera chain; leaving cameras under continuous rendering "
            "control.");
        return;
    }

    // Depths must rise along the list to keep the render order. Only those too low are lifted: 3,
    // 1, 2 becomes 3, 4, 5, while 0, 2, 5 stays.
    for (std::size_t i = 1; i < cameras.size(); ++i) {
        const float previous = cameras[i - 1]->depth();
        if (cameras[i]->depth() <= previous) cameras[i]->SetDepth(previous + 1);
    }
    SetCamerasEnabled(false);
}

void EventDrivenRenderChain::OnEnable() {
    RequestRender();
}

void EventDrivenRenderChain::OnDisable() {
    if (_isConfigured) SetCamerasEnabled(false);
}

void EventDrivenRenderChain::LateUpdate(float) {
    if (_renderRequested) {
        _renderRequested = false;
        SetCamerasEnabled(true);
        _lastRenderFrame = Time::Frame();
    } else if (_lastRenderFrame >= 0 && Time::Frame() > _lastRenderFrame) {
        SetCamerasEnabled(false);
    }
}

void EventDrivenRenderChain::SetCamerasEnabled(bool enabled) {
    for (Camera* camera : cameras) {
        if (camera) camera->SetEnabled(enabled);
    }
}

}  // namespace brivolt
