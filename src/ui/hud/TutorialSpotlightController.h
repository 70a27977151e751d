#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Graphic.h"

namespace brivolt {

class Image;
class Material;

/// A dark veil over the screen with a soft round hole over one button. It closes in on the button, lets
/// touches through inside it once it has settled, and follows it while it slides. The hole is drawn by the
/// shader "Shaders/TutorialSpotlight"; without it the veil does nothing at all.
class TutorialSpotlightController final : public Component, public TouchFilter {
public:
    static constexpr float kAnimationDuration = 0.3f;
    static constexpr float kOverlayOpacity = 0.65f;
    static constexpr float kHolePadding = 54;  // around the button, in the veil's units
    static constexpr float kEdgeSoftness = 0.008f;
    static constexpr std::string_view kShaderResourcePath = "Shaders/TutorialSpotlight";

    /// Covers `parent`, drawn just below the hand; inactive.
    static TutorialSpotlightController& Create(RectTransform& parent, const RectTransform& tutorialHand);

    bool HasMaterial() const { return _material != nullptr; }

    /// Shows nothing yet, with the hole as large as the screen, but takes every touch.
    void Prepare(RectTransform& target);
    void AnimateToTarget(RectTransform& target);
    void HideAnimated();
    void HideImmediate();

    bool IsInputBlocking() const { return Object().IsActiveInScene(); }
    bool AllowsTargetInput() const { return IsInputBlocking() && _allowTargetInput; }
    bool IsRaycastLocationValid(Vec2 screenPoint, const Canvas& canvas) const override;

    /// What the shader is given; null without the shader.
    const Material* material() const { return _material.get(); }

private:
    struct Geometry {
        Vec2 center{};           // in shares of the veil
        float targetRadius = 0;  // in shares of the veil's height
        float screenRadius = 0;  // the hole that uncovers all
        float aspectRatio = 1;
    };

    void Initialize();
    void LateUpdate(float dt) override;
    void OnDisable() override;
    void OnDestroy() override;

    Geometry ComputeGeometry();
    void SetCenter(const Geometry& geometry);
    void SetRadius(float radius);
    void TweenRadius(float to, TweenCurve curve, std::function<void()> onComplete);
    void ClearFlags();

    Handle<RectTransform> _rectTransform;
    Handle<RectTransform> _target;
    Handle<Image> _image;
    std::shared_ptr<Material> _material;
    Tween _radiusTween;
    float _currentRadius = 0;
    bool _allowTargetInput = false;
    bool _stableAtTarget = false;
    std::array<Vec2, 4> _targetWorldCorners{};
    std::array<Vec2, 4> _overlayLocalCorners{};
};

}  // namespace brivolt
