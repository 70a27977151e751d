#pragma once

#include <cstdint>

#include <benchmark/benchmark.h>

namespace brivolt {

/// Reports as "allocations" how often this thread called `new` per iteration. Make one just before the
/// benchmark's loop.
class AllocationCounter {
public:
    explicit AllocationCounter(benchmark::State& state);
    ~AllocationCounter();

    /// What is allocated from here to Resume, for setting up the next iterations, is not counted.
    void Pause();
    void Resume();

    /// Calls of `new` on this thread since it started, for a benchmark that counts only some of its frames.
    static std::int64_t SoFar();

private:
    benchmark::State& _state;
    std::int64_t _atStart;
    std::int64_t _atPause = 0;
};

}  // namespace brivolt
