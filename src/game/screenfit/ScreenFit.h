#pragma once

namespace brivolt {

/// Width over height of the screen that everything is laid out for.
inline constexpr float kReferenceAspect = 0.5625f;

/// How much taller than 9:16 a narrower screen is at the same width; 1 for any other screen.
inline float NarrowScreenFactor(float aspect) {
    return aspect < kReferenceAspect ? kReferenceAspect / aspect : 1;
}

}  // namespace brivolt
