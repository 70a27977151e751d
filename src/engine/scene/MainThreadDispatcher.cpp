/*
 * Gathers actions in a locked queue that all copies of a dispatcher share, until RunQueued runs
 * them in order.
 */
#include "engine/scene/MainThreadDispatcher.h"

#include <mutex>
#include <vector>

namespace brivolt {

struct MainThreadDispatcher::Queue {
    std::mutex lock;
    std::vector<std::function<void()>> actions;
};

MainThreadDispatcher::MainThreadDispatcher() : _queue(std::make_shared<Queue>()) {}

void MainThreadDispatcher::Enqueue(std::function<void()> action) const {
    const std::scoped_lock guard(_queue->lock);
    _queue->actions.push_back(std::move(action));
}

void MainThreadDispatcher::RunQueued() const {
    std::vector<std::function<void()>> actions;
    {
        const std::scoped_lock guard(_queue->lock);
        // Taken out whole so that they run unlocked: an action may enqueue another, which waits
        // for the next call.
        actions.swap(_queue->actions);
    }
    for (const auto& action : actions) action();
}

}  // namespace brivolt
