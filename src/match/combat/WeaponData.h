#pragma once
// Data records shared by weapon templates (made once, only read at run time).
#include <memory>
#include <string>
#include <vector>

#include "match/common/GameCommon.h"

namespace game {

/// Per ability n: running time and cooldown (physics steps) and the ready colour.
struct WeaponData {
  std::vector<int> ActiveDuration;
  std::vector<int> Cooldown;
  std::vector<Color> col;

  // A missing entry reads as 0 / white (with a log line) rather than past the end.
  int ActiveDurationAt(int n) const;
  int CooldownAt(int n) const;
  Color colAt(int n) const;
};

/// A palette indexed by team (0..3) or by power number.
struct ColorSheme {
  std::vector<Color> Colors;
  /// `fallback` when `i` has no entry.
  Color At(int i, Color fallback) const;
  bool Has(int i) const { return i >= 0 && i < static_cast<int>(Colors.size()); }
};

/// The effect templates (prefab names) an ability instantiates, by ability number.
struct ParticleConteneur {
  std::vector<std::string> PartEclat;
  /// "" when `i` has no entry.
  std::string At(int i) const;
};

using WeaponDataRef = std::shared_ptr<const WeaponData>;
using ColorShemeRef = std::shared_ptr<const ColorSheme>;
using ParticleConteneurRef = std::shared_ptr<const ParticleConteneur>;

/// Marker: a loose weapon part that portals and areas treat as one loose body while enabled.
class teleportable : public Component {};
/// Marker with no reader.
class Effacable : public Component {};

}  // namespace game
