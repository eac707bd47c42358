#pragma once
// The match set-up's answers for the parts below it; the set-up fills these in its own file.
#include "engine/core/Hook.h"

namespace game {

struct SetupLink {
  /// The weapon number drawn for `place` (0..3) in this match, 0 when none was drawn.
  static inline eng::Hook<int(int place)> drawnWeapon{"SetupLink::drawnWeapon"};
};

}  // namespace game
