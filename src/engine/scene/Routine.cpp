/*
 * Provides memory for routine frames and records, on the started root, which nested routine runs
 * and when it is due again.
 */
#include "engine/scene/Routine.h"

#include <memory_resource>

#include "engine/scene/Time.h"

namespace brivolt {
namespace {

// Lamps blink and sounds end all through a level; their frames are reused rather than allocated.
std::pmr::memory_resource& FrameMemory() {
#ifdef __SANITIZE_ADDRESS__
    // Reused pool memory would hide a stale frame from the address sanitizer.
    return *std::pmr::new_delete_resource();
#else
    static std::pmr::unsynchronized_pool_resource pool;
    return pool;
#endif
}

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    return FrameMemory().allocate(size);
}

void Routine::promise_type::operator delete(void* memory, std::size_t size) {
    FrameMemory().deallocate(memory, size);
}

void Routine::await_suspend(Frame parent) {
    promise_type& promise = _frame.promise();
    promise.parent = parent;
    // The awaiting routine already knows its root, so any depth of nesting reaches it in one step.
    promise.root = parent.promise().root;
    promise.root->innermost = _frame;
}

void Wait::await_suspend(Routine::Frame frame) const {
    Routine::promise_type& root = *frame.promise().root;
    // Even a wait of zero seconds lasts until the next frame.
    root.wakeFrame = Time::Frame() + 1;
    root.wakeTime = (inRealTime ? Time::Real() : Time::Now()) + seconds;
    root.wakesInRealTime = inRealTime;
}

}  // namespace brivolt
