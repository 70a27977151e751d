/*
 * Keeps a world's tweens and delayed calls in one list and advances them every frame. A Tween
 * holds just an id: the static functions add a Run, and later calls look it up by that id and do
 * nothing if it has ended. Delayed calls and value changes are stepped in separate phases, each
 * followed by a pass that retires ended runs. An empty owner is the one sign of an ended run,
 * whether it completed, was killed or lost its object.
 */
#include "engine/tween/Tween.h"

#include <span>

#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace brivolt {
namespace {

float Ease(TweenCurve curve, float x) {
    const float rest = 1 - x;
    switch (curve) {
        case TweenCurve::Linear: return x;
        case TweenCurve::OutQuad: return 1 - rest * rest;
        case TweenCurve::InCubic: return x * x * x;
        case TweenCurve::OutCubic: return 1 - rest * rest * rest;
    }
    return x;
}

enum class Channel { None, Position, Rotation, Scale, Float };

struct Run {
    std::uint64_t id = 0;
    Handle<SceneObject> owner;  // cleared to end the run
    Channel channel = Channel::None;
    Vec3 from{};
    Vec3 to{};
    float duration = 0;
    float elapsed = 0;  // negative during the delay
    bool begun = false;
    bool inRealTime = false;
    TweenCurve curve = TweenCurve::OutQuad;
    std::function<float()> get;
    std::function<void(float)> set;
    Tween::Callback onStep;
    Tween::Callback onComplete;

    void Begin() {
        switch (channel) {
            case Channel::Position: from = owner->Position(); break;
            // Until now `to` held the angle to turn by. With 90 in it and an object at 30 degrees,
            // `from` becomes 30 and `to` 120.
            case Channel::Rotation: to += from = Vec3(owner->LocalRotation()); break;
            case Channel::Scale: from = Vec3(owner->LocalScale(), 0); break;
            case Channel::Float: from = Vec3(get()); break;
            case Channel::None: break;
        }
    }

    void Apply(Vec3 value) const {
        switch (channel) {
            case Channel::Position: owner->SetPosition(value); break;
            case Channel::Rotation: owner->SetLocalRotation(value.x); break;
            case Channel::Scale: owner->SetLocalScale(Vec2(value)); break;
            case Channel::Float: set(value.x); break;
            case Channel::None: break;
        }
    }

    void Step() {
        elapsed += inRealTime ? Time::kFrame : Time::Delta();
        if (elapsed < 0) return;
        // The start value is read once, on the first step after the delay, so it includes what
        // earlier tweens did meanwhile.
        if (!std::exchange(begun, true)) Begin();

        constexpr float kRounding = 1e-5f;
        // Added frame times can fall just short of the duration, which would cost an extra frame.
        // A duration of zero also completes here, before the division below.
        const bool complete = elapsed + kRounding >= duration;
        Apply(complete ? to : Lerp(from, to, Ease(curve, elapsed / duration)));
        if (onStep) onStep();
        // The step callback may have killed this run or destroyed its object, and then the
        // completion callback must not run.
        if (!complete || !owner) return;
        // Cleared before the callback, so the tween already counts as ended inside it.
        owner = nullptr;
        if (onComplete) onComplete();
    }
};

class Runs {
public:
    Runs() {
        World::Current().EachFrame(Phase::DelayedCalls, [this] { Step(true); });
        World::Current().EachFrame(Phase::Tweens, [this] { Step(false); });
    }

    Run& Add(SceneObject& owner, Channel channel, Vec3 to, float duration) {
        // Retired runs are used again before new ones are made. The assignment below replaces
        // every field, so no callback of the previous use survives.
        if (_count == _runs.size()) _runs.push_back(std::make_unique<Run>());
        return *_runs[_count++] = {
                   .id = ++_lastId, .owner = owner, .channel = channel, .to = to, .duration = duration};
    }

    std::span<const std::unique_ptr<Run>> All() const { return {_runs.data(), _count}; }

    Run* Find(std::uint64_t id) const {
        const auto runs = All();
        // Ids only grow and Step keeps the order of the live runs, so the list is sorted by id.
        // Ids start at 1, so an empty Tween with its 0 finds nothing.
        const auto run = std::ranges::lower_bound(runs, id, {}, &Run::id);
        return run != runs.end() && (*run)->id == id && (*run)->owner ? run->get() : nullptr;
    }

private:
    void Step(bool delayedCalls) {
        // The count is taken beforehand, so runs added by a callback wait for a later pass. Such
        // an addition may grow the vector, but each Run has its own allocation and the reference
        // below stays valid.
        for (std::size_t i = 0, count = _count; i < count; ++i) {
            Run& run = *_runs[i];
            if (run.owner && (run.channel == Channel::None) == delayedCalls) run.Step();
        }

        std::size_t kept = 0;
        for (std::size_t i = 0; i < _count; ++i) {
            // Swapping keeps live runs in order and saves the ended ones for reuse: with A ended
            // and B live, the list becomes B, A and the count 1.
            if (_runs[i]->owner) std::swap(_runs[kept++], _runs[i]);
        }
        _count = kept;
    }

    /// The first `_count` are in use, oldest first; the rest wait to be used again.
    std::vector<std::unique_ptr<Run>> _runs;
    std::size_t _count = 0;
    std::uint64_t _lastId = 0;
};

}  // namespace

Tween Tween::Move(SceneObject& object, Vec3 to, float seconds) {
    return Tween(PerWorld<Runs>().Add(object, Channel::Position, to, seconds).id);
}

Tween Tween::RotateBy(SceneObject& object, float degrees, float seconds) {
    return Tween(PerWorld<Runs>().Add(object, Channel::Rotation, Vec3(degrees), seconds).id);
}

Tween Tween::Scale(SceneObject& object, float to, float seconds) {
    return Tween(PerWorld<Runs>().Add(object, Channel::Scale, Vec3(to), seconds).id);
}

Tween Tween::Float(SceneObject& owner, std::function<float()> get, std::function<void(float)> set, float to,
                   float seconds) {
    Run& run = PerWorld<Runs>().Add(owner, Channel::Float, Vec3(to), seconds);
    run.get = std::move(get);
    run.set = std::move(set);
    return Tween(run.id);
}

Tween Tween::After(SceneObject& owner, float seconds, Callback call) {
    // With no channel there is no value to change, so the run is just a timer and the call is its
    // completion callback.
    return Tween(PerWorld<Runs>().Add(owner, Channel::None, {}, seconds).id).OnComplete(std::move(call));
}

void Tween::KillAllOf(const SceneObject& object) {
    // Only the owners are cleared and the list keeps its shape, so a callback may call this while
    // Step is looping over it.
    for (const auto& run : PerWorld<Runs>().All()) {
        if (run->owner == &object) run->owner = nullptr;
    }
}

Tween Tween::With(TweenCurve curve) const {
    if (Run* run = PerWorld<Runs>().Find(_id)) run->curve = curve;
    return *this;
}

Tween Tween::Delayed(float seconds) const {
    // Replaces the elapsed time: 0.5 sets it to -0.5, and the duration starts counting at zero. A
    // tween that has already begun keeps its old start value.
    if (Run* run = PerWorld<Runs>().Find(_id)) run->elapsed = -seconds;
    return *this;
}

Tween Tween::InRealTime() const {
    if (Run* run = PerWorld<Runs>().Find(_id)) run->inRealTime = true;
    return *this;
}

Tween Tween::OnStep(Callback callback) const {
    if (Run* run = PerWorld<Runs>().Find(_id)) run->onStep = std::move(callback);
    return *this;
}

Tween Tween::OnComplete(Callback callback) const {
    if (Run* run = PerWorld<Runs>().Find(_id)) run->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsRunning() const {
    return PerWorld<Runs>().Find(_id) != nullptr;
}

void Tween::Kill() const {
    if (Run* run = PerWorld<Runs>().Find(_id)) run->owner = nullptr;
}

}  // namespace brivolt
