/*
 * Turns a touch near the anchor into a stretched aiming line and tells listeners which way and how
 * far it is pulled. Update runs one state at a time: a touch close enough takes Idle to Active, a
 * lift or Release takes Active to Releasing, and the snap back ends in ResetGooLine, which returns
 * to Idle. The drag and the snap back both go through Pull, which sets the distance that Power
 * reads. While the tutorial blocks input the whole update is skipped, so a drag or a snap back
 * freezes where it is.
 */
#include "game/aiming/GooLineController.h"

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Template.h"
#include "engine/scene/Fields.h"
#include "game/GameController.h"
#include "services/device/QZScreenSafeArea.h"

namespace brivolt {
namespace {

constexpr float kGrabRadius = 2;

bool TutorialBlocksInput() {
    const GameController* game = GameController::Instance();
    return game && game->BlockTutorialInput();
}

}  // namespace

void GooLineController::Describe(Fields& fields) {
    fields("mainCamera", _mainCamera);
    fields("circleTemplate", _circleTemplate);
    fields("minDistance", _minDistance);
    fields("maxDistance", _maxDistance);
    fields("animated", _animated);
    fields("samplingRate", _samplingRate);
    fields("minBeginScale", _minBeginScale);
    fields("maxBeginScale", _maxBeginScale);
    fields("minMidScale", _minMidScale);
    fields("maxMidScale", _maxMidScale);
    fields("middleFactor", _middleFactor);
}

void GooLineController::OnCreate() {
    _initPosition = Object().Position();
    _circlesAll = MakeCircles(50);
    _circlesSight = MakeCircles(100);
    // With an orthographic size of 10 and a safe area whose lower edge is at 0.05, the second
    // number is 10 * (1 - 0.1) = 9.
    _gameSize = {_mainCamera->orthographicSize() * _mainCamera->aspect(),
                 _mainCamera->orthographicSize() * (1 - 2 * QZScreenSafeArea::GetScreenSafeRect().min.y)};
}

// A drag that began while the line was leaving must not go on when it comes back.
void GooLineController::OnDisable() {
    ResetGooLine(_disableOnReset);
}

bool GooLineController::CanStartDrag() const {
    return IsRunning() && _state == State::Idle && !_disabled && !TutorialBlocksInput();
}

// Passing false is what lifts a Disable, since both flags are overwritten here. No event is
// raised, so callers that must report the stop do it themselves.
void GooLineController::ResetGooLine(bool keepDisabled) {
    _disabled = _disableOnReset = keepDisabled;
    _state = State::Idle;
    _deltaPosition = {};
    MoveHead({});
    _sightVisible = false;
    _sightOpacity = 0;
    _firstSightCircleOffset = 0;
    HideFrom(0, _circlesAll, _visibleBackCircles);
    HideFrom(0, _circlesSight, _visibleSightCircles);
}

void GooLineController::Release() {
    if (_state != State::Active) return;
    _state = State::Releasing;
    _returnTimer = _returnTimeout;
}

// Works from any state, even Idle. SnapBack then ends in a reset that keeps the line disabled, and
// OnStopped is not raised.
void GooLineController::Disable() {
    _disabled = _disableOnReset = true;
    _state = State::Releasing;
    _returnTimer = _returnTimeout;
}

void GooLineController::Update(float dt) {
    if (TutorialBlocksInput()) return;
    switch (_state) {
        case State::Idle: TryStartDrag(); break;
        case State::Active: FollowDrag(); break;
        case State::Releasing: SnapBack(dt); break;
    }
    DrawSight(dt);
}

Vec2 GooLineController::TouchPoint() const {
    return _mainCamera->ScreenToWorldPoint(PerWorld<Input>().touchPosition());
}

void GooLineController::TryStartDrag() {
    const Input& input = PerWorld<Input>();
    if (!input.touchBegan() || input.touchCaught() || !CanStartDrag()) return;
    // Squared lengths spare a root: a touch 1.5 across and 1.5 up gives 4.5, more than 4, and
    // misses.
    if (SquaredLength(TouchPoint() - Vec2(_initPosition)) > kGrabRadius * kGrabRadius) return;

    // Must come before the lines below, because it sets the state back to Idle and clears the last
    // pull.
    ResetGooLine(false);
    _initTouchPos = _lastTouchPos = TouchPoint();
    _state = State::Active;
    _color = Object().GetComponent<SpriteRenderer>().color();
    for (const CircleVisual& circle : _circlesAll) circle.spriteRenderer->SetColor(_color);
    OnActivated.Raise();
}

void GooLineController::FollowDrag() {
    const Input& input = PerWorld<Input>();
    // A touch that begins while the line is still Active is a new finger, so the old drag ends
    // instead of jumping to it.
    if (!input.touchHeld() || input.touchBegan()) {
        Release();
        // A lift that the line did not see, while it was frozen, throws nothing.
        if (input.touchEnded()) ReportRelease();
        return;
    }

    const Vec2 smoothed = Lerp(_lastTouchPos, TouchPoint(), 0.5f);
    const Vec2 change = glm::abs(smoothed - _lastTouchPos);
    // A finger at rest stops here, so OnUpdated is not raised again until the smoothed point
    // moves.
    if (change.x <= 0.001f && change.y <= 0.001f) return;
    _lastTouchPos = smoothed;
    _deltaPosition = Pull(smoothed - _initTouchPos);
    MoveHead(_deltaPosition);
}

void GooLineController::ReportRelease() {
    const bool throws = glm::length(_deltaPosition) > _minDistance;
    OnReleased.Raise(throws ? shotDirection() : Vec2(0), throws ? Power() : 0);
    _sightVisible = false;
}

void GooLineController::SnapBack(float dt) {
    _returnTimer -= dt;
    // Scales the pull from the moment of release, which stays unchanged in _deltaPosition: 0.04 s
    // into a timeout of 0.1 s, 0.6 of it is left. The lower bound of 0 keeps a long frame from
    // carrying the head past the anchor.
    const Vec2 rest = _deltaPosition * std::max(_returnTimer / _returnTimeout, 0.0f);
    MoveHead(rest);
    // Pull takes a drag, which points from the anchor to the head, hence the minus sign.
    Pull(-rest);
    if (_returnTimer > 0) return;

    ResetGooLine(_disableOnReset);
    if (!_disabled) OnStopped.Raise();
}

void GooLineController::MoveHead(Vec2 offset) {
    Object().SetPosition(_initPosition - Vec3(offset, 0));
}

/// Folds a drag into a pull that the line allows, shows it, and returns it as anchor minus head.
Vec2 GooLineController::Pull(Vec2 drag) {
    // Never upwards, and never flatter than one down for two across.
    const Vec2 folded(drag.x, std::min(drag.y, -0.5f * std::abs(drag.x)));
    // A drag of (2, 1) folds to (2, -1) and returns (-2, 1). A drag of (4, -3) is 5 long, so with
    // a maximum of 2.6 it returns (-2.08, 1.56).
    _direction = Normalized(-folded);
    _distance = std::min(glm::length(folded), _maxDistance);
    _sightVisible = _state == State::Active && _distance >= _minDistance;
    DrawTrail();

    OnUpdated.Raise(_initPosition - Object().Position(), _state == State::Active, _distance / _maxDistance);
    return _direction * _distance;
}

float GooLineController::Power() const {
    // With limits of 1 and 2.6, a pull of 1.8 gives 0.8 / 1.6 = 0.5.
    return Clamp01((_distance - _minDistance) / (_maxDistance - _minDistance));
}

}  // namespace brivolt
