#pragma once

#include <cstdint>

namespace brivolt::QZ {

/// Which end of the curve is slow.
enum class Ease : std::uint8_t { Linear, EaseIn, EaseOut, EaseInOut };

enum class Graph : std::uint8_t { Pow, Sqrt, Circle };

/// The shape of a step's progress. The zero value is linear.
struct Easing {
    constexpr Easing() = default;
    constexpr explicit Easing(Ease e, float r = 2) : ease(e), rate(r) {}
    constexpr Easing(Ease e, Graph g, float r) : ease(e), graph(g), rate(r) {}

    static const Easing linear;
    static const Easing easeIn;
    static const Easing easeOut;
    static const Easing easeInOut;

    Ease ease = Ease::Linear;
    Graph graph = Graph::Pow;
    float rate = 0;
};

inline constexpr Easing Easing::linear{Ease::Linear};
inline constexpr Easing Easing::easeIn{Ease::EaseIn};
inline constexpr Easing Easing::easeOut{Ease::EaseOut};
inline constexpr Easing Easing::easeInOut{Ease::EaseInOut};

}  // namespace brivolt::QZ
