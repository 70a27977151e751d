#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "weapons/WeaponType.h"

namespace brivolt {

class Camera;
class SpriteRenderer;
class Template;

/// The aiming line: a blob that the player pulls back from its anchor, and the dots that show where the
/// throw will go. It only measures and draws; the game controller decides what flies.
class GooLineController final : public Component {
public:
    enum class State : std::uint8_t { Idle = 0, Active = 1, Releasing = 2 };

    static inline Event<> OnActivated;
    /// The offset from the head to the anchor, whether the finger is down, and the pull from 0 to 1.
    static inline Event<Vec2, bool, float> OnUpdated;
    /// The direction and the power from 0 to 1; both zero for a pull too short to throw.
    static inline Event<Vec2, float> OnReleased;
    /// The head is back at the anchor.
    static inline Event<> OnStopped;

    void Describe(Fields& fields) override;

    Vec3 anchor() const { return _initPosition; }
    float minDistance() const { return _minDistance; }
    float maxDistance() const { return _maxDistance; }
    Vec2 shotDirection() const { return Normalized(_deltaPosition); }

    /// A touch at the anchor, if nothing covered it, would start a drag.
    bool CanStartDrag() const;

    void SetActiveWeaponType(WeaponType type) { _activeWeaponType = type; }

    void ResetGooLine(bool keepDisabled);
    /// Snaps back as if let go, without reporting a release.
    void Release();
    /// Snaps back, reports nothing, and ignores touches until it is reset.
    void Disable();

private:
    struct CircleVisual {
        Handle<SceneObject> gameObject;
        Handle<SpriteRenderer> spriteRenderer;
    };

    void OnCreate() override;
    void OnDisable() override;
    void Update(float dt) override;

    Vec2 TouchPoint() const;
    void TryStartDrag();
    void FollowDrag();
    void ReportRelease();
    void SnapBack(float dt);
    void MoveHead(Vec2 offset);
    Vec2 Pull(Vec2 drag);
    float Power() const;

    // GooLineController.Circles.cpp
    std::vector<CircleVisual> MakeCircles(int count);
    void DrawTrail();
    void DrawSight(float dt);
    int DrawStraightSight(int count, float spacing);
    int DrawBoomerangSight(int count, float spacing);
    void ShowSightDot(int index, Vec2 fromAnchor, float farness, float spacing);
    static void HideFrom(int first, std::vector<CircleVisual>& circles, int& visible);

    Handle<Camera> _mainCamera;
    const Template* _circleTemplate = nullptr;
    Vec3 _initPosition{};
    float _minDistance = 1;
    float _maxDistance = 2.6f;
    State _state = State::Idle;
    bool _disabled = false;
    bool _disableOnReset = false;
    bool _animated = false;  // the dots crawl along the sight
    int _samplingRate = 15;  // trail circles per unit of pull
    float _minBeginScale = 0.4f;
    float _maxBeginScale = 0.7f;
    float _minMidScale = 0.25f;
    float _maxMidScale = 0.7f;
    float _middleFactor = 0.6f;  // where the trail is narrowest, from the head
    float _beginScale = 1;
    Vec2 _initTouchPos{};
    Vec2 _lastTouchPos{};
    Vec2 _deltaPosition{};  // from the head to the anchor
    WeaponType _activeWeaponType = WeaponType::Undefined;
    Vec2 _gameSize{};
    float _returnTimer = 0;
    float _returnTimeout = 0.1f;
    std::vector<CircleVisual> _circlesAll;
    std::vector<CircleVisual> _circlesSight;
    int _visibleBackCircles = 0;
    int _visibleSightCircles = 0;
    Color _color;
    Vec2 _direction{};
    float _distance = 0;
    bool _sightVisible = false;
    float _sightOpacity = 0;
    float _firstSightCircleOffset = 0;
};

}  // namespace brivolt
