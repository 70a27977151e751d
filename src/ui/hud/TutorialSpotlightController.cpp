/*
 * Draws a dark veil over the screen with a hole that closes in on one button, and decides which
 * touches get past it. Prepare shows the veil with the hole wide open, AnimateToTarget shrinks it,
 * and HideAnimated widens it again and ends in HideImmediate. The target can be touched only after
 * the shrink has finished; until then the veil takes its touches too. Positions are measured
 * afresh each frame, so the hole follows a button that moves. All of this needs the material, and
 * without it the veil stays hidden.
 */
#include "ui/hud/TutorialSpotlightController.h"

#include <algorithm>

#include "core/Log.h"
#include "engine/render/Material.h"
#include "engine/scene/PerWorld.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Canvases.h"
#include "engine/widgets/Image.h"

namespace brivolt {
namespace {

constexpr std::string_view kHoleCenter = "_HoleCenter";
constexpr std::string_view kHoleRadius = "_HoleRadius";
constexpr std::string_view kAspectRatio = "_AspectRatio";
constexpr std::string_view kEdgeSoftnessProperty = "_EdgeSoftness";

// Where a value lies in a span, from 0 to 1: 50 in a span of 400 from -200 gives 250 / 400 =
// 0.625. An empty span gives 0 instead of a division by zero.
float Share(float value, float from, float size) {
    return size == 0 ? 0 : std::clamp((value - from) / size, 0.0f, 1.0f);
}

// The radius that a circle about the centre needs to cover all four corners: about 58.3 for a
// centred button of 100 by 60.
float FarthestFrom(Vec2 center, const std::array<Vec2, 4>& corners) {
    float farthest = 0;
    for (const Vec2 corner : corners) farthest = std::max(farthest, glm::distance(center, corner));
    return farthest;
}

}  // namespace

TutorialSpotlightController& TutorialSpotlightController::Create(RectTransform& parent,
                                                                 const RectTransform& tutorialHand) {
    SceneObject& object = Scene::Create("TutorialSpotlight");
    auto& rectangle = object.AddComponent<RectTransform>();
    object.AddComponent<Image>();
    auto& spotlight = object.AddComponent<TutorialSpotlightController>();
    object.SetParent(&parent.Object(), Keep::Local);
    // Anchored corner to corner with no offsets, the veil fills its parent whatever the parent's
    // size.
    rectangle.SetAnchors({0, 0}, {1, 1});
    rectangle.SetOffsets({0, 0}, {0, 0});
    // Takes the hand's own place among the siblings, which moves the hand after it, so that the
    // hand is drawn over the veil.
    object.SetSiblingIndex(tutorialHand.Object().SiblingIndex());
    spotlight.Initialize();
    object.SetActive(false);
    return spotlight;
}

void TutorialSpotlightController::Initialize() {
    _rectTransform = Object().Rectangle();
    _image = Object().GetComponent<Image>();
    _image->SetColor(kBlack.WithAlpha(kOverlayOpacity));
    _image->SetCatchesTouches(true);

    const std::shared_ptr<const Shader> shader = Shader::Load(kShaderResourcePath);
    if (!shader) {
        Log::Error("Tutorial spotlight shader was not found at Resources/Shaders/TutorialSpotlight");
        return;
    }
    // A material of its own, since the hole's centre and radius are written into it while the veil
    // is up.
    _material = std::make_shared<Material>(shader, "TutorialSpotlight (Runtime)");
    _material->SetFloat(kEdgeSoftnessProperty, kEdgeSoftness);
    _image->SetMaterial(_material);
}

void TutorialSpotlightController::Prepare(RectTransform& target) {
    if (!_material) return;
    _radiusTween.Kill();
    ClearFlags();
    _target = target;
    Object().SetActive(true);
    // The target's corners must be those of this frame's layout.
    PerWorld<Canvases>().UpdateLayout();
    const Geometry geometry = ComputeGeometry();
    SetCenter(geometry);
    // Wide enough to reach past every corner of the veil, so nothing is dark yet although touches
    // are already taken.
    SetRadius(geometry.screenRadius);
}

void TutorialSpotlightController::AnimateToTarget(RectTransform& target) {
    if (!_material) return;
    // A veil already prepared for this target shrinks from its present radius; otherwise it starts
    // wide open.
    if (!Object().IsActive() || _target != &target) Prepare(target);
    _radiusTween.Kill();
    ClearFlags();
    const Geometry geometry = ComputeGeometry();
    SetCenter(geometry);
    // The end radius is fixed when the tween starts. If the button changes size meanwhile,
    // LateUpdate corrects the radius once the flags are set.
    TweenRadius(geometry.targetRadius, TweenCurve::OutCubic, [this] {
        _allowTargetInput = true;
        _stableAtTarget = true;
    });
}

void TutorialSpotlightController::HideAnimated() {
    if (!Object().IsActive() || !_material) return;
    _radiusTween.Kill();
    // The target is closed to touches again from here, but _target stays set until the end so that
    // the hole keeps its centre while it widens.
    ClearFlags();
    const Geometry geometry = ComputeGeometry();
    SetCenter(geometry);
    TweenRadius(geometry.screenRadius, TweenCurve::InCubic, [this] { HideImmediate(); });
}

void TutorialSpotlightController::HideImmediate() {
    _radiusTween.Kill();
    _radiusTween = {};
    ClearFlags();
    _target = nullptr;
    if (Object().IsActive()) Object().SetActive(false);
}

// True means that the veil takes the touch, false that it falls through to what lies below. The
// button's rectangle is tested, not the round hole, so a touch inside the hole but beside the
// button is still taken.
bool TutorialSpotlightController::IsRaycastLocationValid(Vec2 screenPoint, const Canvas& canvas) const {
    return !(_allowTargetInput && _target && _target->ContainsWorldPoint(canvas.ScreenToCanvas(screenPoint)));
}

void TutorialSpotlightController::LateUpdate(float /*dt*/) {
    if (!_material || !_target) return;
    const Geometry geometry = ComputeGeometry();
    SetCenter(geometry);
    // While a tween runs the radius belongs to it, and only the centre is followed.
    if (_stableAtTarget) SetRadius(geometry.targetRadius);
}

void TutorialSpotlightController::OnDisable() {
    _radiusTween.Kill();
    _radiusTween = {};
    ClearFlags();
}

void TutorialSpotlightController::OnDestroy() {
    _radiusTween.Kill();
    _material.reset();
}

// Measures in the veil's own space, with both radii as shares of its height. On a veil of 1080 by
// 1920 centred on its origin, a button centred at (270, -480) gives the centre (0.75, 0.25) and
// the aspect ratio 0.5625.
TutorialSpotlightController::Geometry TutorialSpotlightController::ComputeGeometry() {
    const Rect& rect = _rectTransform->LocalRect();
    const Vec2 size = rect.Size();
    // At least 1, as the height divides everything below and may be zero before the first layout.
    const float height = std::max(size.y, 1.0f);

    _targetWorldCorners = _target ? _target->WorldCorners() : std::array<Vec2, 4>{};
    const Affine& toWorld = Object().LocalToWorld();
    Vec2 center{};
    for (int corner = 0; corner < 4; ++corner) {
        _overlayLocalCorners[corner] = toWorld.InversePoint(_targetWorldCorners[corner]);
        center += _overlayLocalCorners[corner] / 4.0f;
    }
    // The farthest of these sets the open radius. In the example above it is (-540, 960), about
    // 1652 away, so 0.86 before the padding.
    const std::array<Vec2, 4> overlayCorners{rect.min, Vec2(rect.min.x, rect.max.y), rect.max,
                                             Vec2(rect.max.x, rect.min.y)};
    return {.center = {Share(center.x, rect.min.x, size.x), Share(center.y, rect.min.y, size.y)},
            .targetRadius = (FarthestFrom(center, _overlayLocalCorners) + kHolePadding) / height,
            .screenRadius = (FarthestFrom(center, overlayCorners) + kHolePadding) / height,
            .aspectRatio = size.x / height};
}

void TutorialSpotlightController::SetCenter(const Geometry& geometry) {
    _material->SetVector(kHoleCenter, Vec4(geometry.center, 0, 0));
    _material->SetFloat(kAspectRatio, geometry.aspectRatio);
}

void TutorialSpotlightController::SetRadius(float radius) {
    // Remembered because the next tween starts from it; a radius written to the material alone
    // would make the hole jump.
    _currentRadius = radius;
    _material->SetFloat(kHoleRadius, radius);
}

// Replaces the handle without stopping what it held, so callers kill the running tween first, or
// two would write the radius.
void TutorialSpotlightController::TweenRadius(float to, TweenCurve curve, std::function<void()> onComplete) {
    _radiusTween = Tween::Float(
                       Object(), [this] { return _currentRadius; },
                       [this](float radius) { SetRadius(radius); }, to, kAnimationDuration)
                       .With(curve)
                       .InRealTime()
                       .OnComplete(std::move(onComplete));
}

void TutorialSpotlightController::ClearFlags() {
    _allowTargetInput = false;
    _stableAtTarget = false;
}

}  // namespace brivolt
