#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "animation/Animation2DThread.h"
#include "engine/scene/SceneObject.h"

namespace brivolt {

class Graphic;
class SpriteRenderer;

namespace QZ {

/// Animates its object's position, scale, size, colour and rotation by threads of chained steps:
///
///     Animator2D::Of(panel).SetScale(1.5f).StartAnimation().ScaleTo(0.9f, 0.2f, Easing::easeOut).ScaleTo(1,
///     0.1f);
///
/// Position is the anchored position of a widget and the local position of anything else. Threads wait
/// while the object is inactive.
class Animator2D final : public Component {
public:
    /// The animator that the object must have.
    static Animator2D& Of(const SceneObject& object) { return object.GetComponent<Animator2D>(); }
    static Animator2D& Of(const Component& neighbour) { return Of(neighbour.Object()); }

    void Describe(Fields& fields) override;

    // These act at once, and leave the threads alone.
    Animator2D& Activate(bool activate = true);
    Animator2D& SetPosition(Vec2 position);
    Animator2D& SetScale(float scale) { return SetScale(Vec3(scale)); }
    Animator2D& SetScale(Vec3 scale);
    Animator2D& SetRotation(float degrees);
    Animator2D& SetColor(Color color);
    Animator2D& SetOpacity(float alpha);

    bool IsAnimating() const { return !animationsThreads.empty(); }

    /// Runs no callback, and leaves every value where it is.
    Animator2D& StopAllAnimations();

    /// A new thread beside the others, or instead of them. It starts with the next update.
    Animation2DThread& StartAnimation(bool resetPrevious = false);

private:
    void OnCreate() override;
    void Update(float dt) override;

    void FindGraphics();
    void ReadObjectData();
    void WriteObjectData();
    void UpdateColor(Color newColor);
    void WriteObjectColor(const SceneObject& object) const;
    void Drop(std::size_t threadIndex);

    bool animateChildren = false;
    Color mainColor;
    Handle<Graphic> graphic;  // a widget's image or text
    Handle<SpriteRenderer> spriteRenderer;
    bool uiObject = false;
    Channels _channels;
    int animationThreadID = 1;
    std::vector<std::unique_ptr<Animation2DThread>> animationsThreads;

    bool _graphicsFound = false;
    // Kept between uses, so that a view shaken at every hit allocates nothing.
    std::vector<std::unique_ptr<Animation2DThread>> _spareThreads;
    std::vector<std::function<void()>> _callbacks;
};

}  // namespace QZ
}  // namespace brivolt
