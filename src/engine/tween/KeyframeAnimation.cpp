/*
 * Plays a set of scale and colour curves against one clock, starting over whenever the component
 * is enabled. Both OnEnable and Update show the pose, so the first one is there before any time
 * has passed.
 */
#include "engine/tween/KeyframeAnimation.h"

#include "engine/render/SpriteRenderer.h"

namespace brivolt {

void KeyframeAnimation::Track::Describe(Fields& fields) {
    fields("target", target);
    fields("scale", scale);
    fields("color", color);
}

void KeyframeAnimation::Describe(Fields& fields) {
    fields("duration", _duration);
    fields("tracks", _tracks);
    fields("onEnd", _onEnd);
}

void KeyframeAnimation::OnEnable() {
    _time = 0;
    _ended = false;
    ShowPose();
}

void KeyframeAnimation::Update(float dt) {
    if (_ended) return;
    _time += dt;
    ShowPose();
    // Set before the action runs, so an action that enables this again can reset the flag without
    // having it overwritten.
    _ended = _time >= _duration;
    if (_ended) _onEnd.Invoke();
}

void KeyframeAnimation::ShowPose() {
    for (const Track& track : _tracks) {
        if (!track.target) continue;
        if (track.scale) track.target->Object().SetLocalScale(track.scale->At(_time));
        if (track.color) track.target->SetColor(track.color->At(_time));
    }
}

}  // namespace brivolt
