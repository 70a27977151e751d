#pragma once

/// The layers of the play field. Cameras choose by them what they draw, and projectiles what they hit.
namespace brivolt::Layers {

inline constexpr int kLitLamps = 8;
inline constexpr int kUnlitLamps = 9;
inline constexpr int kObstacles = 17;
inline constexpr int kBonuses = 18;

}  // namespace brivolt::Layers
