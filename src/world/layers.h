#pragma once

#include <cstdint>

// The physics layers of everything in a chamber. docs/chambers.md says what belongs on which.
namespace grubbin {

inline constexpr int kBlockerLayer = 8;
inline constexpr int kHeroLayer = 9;
inline constexpr int kWalkingEnemyLayer = 10;
inline constexpr int kPoopLayer = 11;
inline constexpr int kUnhinderedLayer = 12;

inline constexpr std::uint32_t kBlockerMask = 1U << kBlockerLayer;
/// What keeps the hero from cutting a corner.
inline constexpr std::uint32_t kHeroLookAheadMask = kBlockerMask | 1U << kWalkingEnemyLayer;
inline constexpr std::uint32_t kEnemyObstacleMask = kBlockerMask | 1U << kHeroLayer | 1U << kPoopLayer;
/// Whatever a ranged attacker may shoot at, and never a poop.
inline constexpr std::uint32_t kLineOfFireMask = kBlockerMask | 1U << kWalkingEnemyLayer | 1U << kUnhinderedLayer;

}  // namespace grubbin
