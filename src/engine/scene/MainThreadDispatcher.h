#pragma once

#include <functional>
#include <memory>

namespace brivolt {

/// Hands work from any thread to the start of the next frame. Take a copy of
/// `PerWorld<MainThreadDispatcher>()` on the main thread; the copy may outlive the world, and what it is
/// given then never runs.
class MainThreadDispatcher {
public:
    MainThreadDispatcher();

    void Enqueue(std::function<void()> action) const;

private:
    friend class World;
    struct Queue;

    void RunQueued() const;

    std::shared_ptr<Queue> _queue;
};

}  // namespace brivolt
