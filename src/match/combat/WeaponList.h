#pragma once
// The weapon numbers of the game: 0 is the random weapon, 1..45 the weapons.
// A weapon counts as built once its prefab is registered (one line at the end of its own file).
#include <string>
#include <vector>

#include "match/common/GameCommon.h"

namespace game {

/// How a bot fights with a weapon: from afar, up close, and whether it backs off after firing.
struct AiWeaponClass {
  bool Range = false, Close = false, Escape = false;
};

struct WeaponInfo {
  int number;          // 1..45
  const char* name;    // display name
  const char* prefab;  // registered prefab name
  AiWeaponClass botClass;
};

class WeaponList {
 public:
  static constexpr int kCount = 45;
  /// The 45 rows in number order (row i is weapon i + 1).
  static const std::vector<WeaponInfo>& All();
  /// nullptr outside 1..45.
  static const WeaponInfo* ByNumber(int number);
  /// True when the weapon's prefab is registered.
  static bool Built(int number);
  /// Prefab names by template index (weapon n at n - 1), built or not.
  static std::vector<std::string> Prefabs();
  /// Display name; "Random" for 0, "?" outside 0..45.
  static std::string Name(int number);
};

}  // namespace game
