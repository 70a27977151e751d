/*
 * Replaces the global `new` with one that counts its calls per thread, and reports the count as a
 * benchmark counter. The object notes the count when it is made and subtracts it when destroyed,
 * so its lifetime bounds what is measured.
 */
#include "bench/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

}  // namespace

// The array and nothrow forms lead here.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++allocations;
    // malloc(0) may return null, which would pass for a failure here.
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}

[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace brivolt {

AllocationCounter::AllocationCounter(benchmark::State& state) : _state(state), _atStart(allocations) {}

void AllocationCounter::Pause() {
    _atPause = allocations;
}

// Needs a Pause before it. With a start of 100, a pause at 130 and a resume at 180, the start
// becomes 150, which leaves out the 50 between.
void AllocationCounter::Resume() {
    _atStart += allocations - _atPause;
}

std::int64_t AllocationCounter::SoFar() {
    return allocations;
}

AllocationCounter::~AllocationCounter() {
    const auto count = static_cast<double>(allocations - _atStart);
    _state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

}  // namespace brivolt
