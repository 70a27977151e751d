#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/SceneObject.h"

namespace brivolt {

enum class TweenCurve { Linear, OutQuad, InCubic, OutCubic };

/// Names a running tween or delayed call. Everything is harmless once it has ended, or on an empty one.
///
/// A tween belongs to a scene object and ends silently when that is destroyed; it runs on while the object
/// is merely inactive. It reads its start value when its delay is over, so a sequence is written as tweens
/// with delays. The curve is OutQuad unless set.
class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;

    /// To a place in the world.
    static Tween Move(SceneObject& object, Vec3 to, float seconds);
    static Tween RotateBy(SceneObject& object, float degrees, float seconds);
    static Tween Scale(SceneObject& object, float to, float seconds);
    static Tween Float(SceneObject& owner, std::function<float()> get, std::function<void(float)> set,
                       float to, float seconds);

    /// The opacity of a component that has color() and SetColor().
    template <class Drawn>
    static Tween Fade(Drawn& drawn, float to, float seconds) {
        return Float(
            drawn.Object(), [&drawn] { return drawn.color().a; },
            [&drawn](float alpha) { drawn.SetColor(drawn.color().WithAlpha(alpha)); }, to, seconds);
    }

    /// A delayed call.
    static Tween After(SceneObject& owner, float seconds, Callback call);

    /// Ends every tween and delayed call that belongs to the object.
    static void KillAllOf(const SceneObject& object);

    Tween With(TweenCurve curve) const;
    Tween Delayed(float seconds) const;
    /// Whatever the time scale.
    Tween InRealTime() const;
    Tween OnStep(Callback callback) const;
    Tween OnComplete(Callback callback) const;

    bool IsRunning() const;
    /// Leaves the value where it is and runs no callback.
    void Kill() const;

private:
    explicit Tween(std::uint64_t id) : _id(id) {}

    std::uint64_t _id = 0;
};

}  // namespace brivolt
