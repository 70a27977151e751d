/*
 * Turns touch reports into per-frame state for one tracked finger. Reports queue up as they
 * arrive, and BeginFrame replays them in the input phase.
 */
#include "engine/input/Input.h"

#include <utility>

#include "engine/scene/World.h"

namespace brivolt {

Input::Input() {
    World::Current().EachFrame(Phase::Input, [this] { BeginFrame(); });
}

void Input::FingerDown(Vec2 position, long finger) {
    if (_finger && *_finger != finger && !_multiTouch) return;
    // The old touch has to end in the queue before the new one begins.
    CancelTouch();
    _finger = finger;
    _reports.push_back({Change::Down, position});
}

void Input::FingerMoved(Vec2 position, long finger) {
    if (_finger == finger) _reports.push_back({Change::Move, position});
}

void Input::FingerUp(long finger) {
    if (_finger == finger) Lift(Change::Up);
}

void Input::CancelTouch() {
    if (_finger) Lift(Change::Cancel);
}

void Input::Lift(Change change) {
    _finger.reset();
    _reports.push_back({change});
}

void Input::BeginFrame() {
    _back = std::exchange(_backWaiting, false);
    _began = _ended = _cancelled = false;
    // Still set in the frame in which the touch ends, and cleared in the next.
    if (!_held) _caught = false;

    // Stops at a press or a release, so a quick tap spans two frames; moves in between merge.
    while (!_reports.empty() && !_began && !_ended) {
        const auto [change, position] = _reports.front();
        _reports.pop_front();
        _began = change == Change::Down;
        _cancelled = change == Change::Cancel;
        _ended = change == Change::Up || _cancelled;
        _held = !_ended;
        if (_held) _position = position;
    }
}

}  // namespace brivolt
