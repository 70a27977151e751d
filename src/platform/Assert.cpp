/*
 * Reports the failed condition with its place on stderr, then aborts without unwinding.
 */
#include "platform/Assert.h"

#include <cstdlib>

#include <fmt/format.h>

namespace brivolt {

void AssertionFailed(const char* condition, const char* file, int line) {
    fmt::print(stderr, "{}:{}: assertion failed: {}\n", file, line, condition);
    std::abort();
}

}  // namespace brivolt
