#pragma once

#include <deque>
#include <optional>

#include "engine/math/Math.h"

namespace brivolt {

/// The one touch and the back key as the current frame sees them, reached with `PerWorld<Input>()`.
/// Positions are pixels from the bottom left of the picture.
class Input {
public:
    Input();

    bool touchBegan() const { return _began; }
    /// From the frame in which it began to the one before it ended.
    bool touchHeld() const { return _held; }
    bool touchEnded() const { return _ended; }
    Vec2 touchPosition() const { return _position; }

    /// The touch that ended was taken away rather than lifted: it presses no button.
    bool touchCancelled() const { return _cancelled; }

    /// The touch began on a widget that catches touches: a button, a popup, the screen mask.
    bool touchCaught() const { return _caught; }
    void CatchTouch() { _caught = true; }

    bool backPressed() const { return _back; }
    /// Hides this frame's back key from everyone who has yet to look.
    void CatchBack() { _back = false; }

    /// While on, another finger takes the touch over. While off, other fingers are ignored.
    void SetMultiTouchEnabled(bool enabled) { _multiTouch = enabled; }

    // What the device reports between two frames.
    void FingerDown(Vec2 position, long finger = 0);
    void FingerMoved(Vec2 position, long finger = 0);
    void FingerUp(long finger = 0);
    void CancelTouch();
    void PressBack() { _backWaiting = true; }

private:
    enum class Change { Down, Move, Up, Cancel };
    struct Report {
        Change change;
        Vec2 position{};
    };

    /// Takes in what was reported, up to one beginning or end: a quick tap is spread over two frames.
    void BeginFrame();
    void Lift(Change change);

    std::deque<Report> _reports;
    std::optional<long> _finger;
    bool _multiTouch = true;
    bool _backWaiting = false;

    Vec2 _position{};
    bool _began = false;
    bool _held = false;
    bool _ended = false;
    bool _cancelled = false;
    bool _caught = false;
    bool _back = false;
};

}  // namespace brivolt
