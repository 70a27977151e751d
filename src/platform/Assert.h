#pragma once

namespace brivolt {

[[noreturn]] void AssertionFailed(const char* condition, const char* file, int line);

}  // namespace brivolt

/// Guards an invariant of the code, in every build. Never for anything that data or a player can cause.
#define BRIVOLT_ASSERT(condition) \
    ((condition) ? static_cast<void>(0) : ::brivolt::AssertionFailed(#condition, __FILE__, __LINE__))
