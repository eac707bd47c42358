/*
 * Holds the fixed table of weapons and answers lookups by number from it. The range check, the
 * built test and the display name all go through one lookup, so a number outside the range gives a
 * null row, false or a question mark instead of an out-of-bounds read.
 */
#include "weapons/WeaponList.h"

namespace game {

// The numbers follow the bot's weapon classes: the shooting, throwing and power-drawing
// weapons sit on the ranged numbers, the swung ones on the close numbers, and 41..45 (no
// class) hold the grabbing and riding ones. Weapon 11, the boots, is the football weapon.
const std::vector<WeaponInfo>& WeaponList::All() {
  // A row is found by its position, not by its stored number, so row n must stay at index n - 1;
  // inserting or reordering rows would return the wrong weapon.
  static const std::vector<WeaponInfo> rows = {
      {1, "Sword", "Sword"},
      {2, "Axe", "Axe"},
      {3, "Grappling hook", "GrapplingHook"},
      {4, "Gun", "Gun"},
      {5, "Portal gun", "PortalGun"},
      {6, "Katana", "Katana"},
      {7, "Laser sword", "LaserSword"},
      {8, "Crossbow", "Crossbow"},
      {9, "Blades", "Blades"},
      {10, "Ice cream", "IceCream"},
      {11, "Boots", "Boots"},
      {12, "Magnet", "Magnet"},
      {13, "Hammer", "Hammer"},
      {14, "Dagger", "Dagger"},
      {15, "Bow", "Bow"},
      {16, "Sniper rifle", "SniperRifle"},
      {17, "Battle axe", "BattleAxe"},
      {18, "Flail", "Flail"},
      {19, "Circular saw", "CircularSaw"},
      {20, "Arm cannon", "ArmCannon"},
      {21, "Cards", "Cards"},
      {22, "Spear", "Spear"},
      {23, "Bomb", "Bomb"},
      {24, "Scythe", "Scythe"},
      {25, "Shuriken", "Shuriken"},
      {26, "Flashlight", "Flashlight"},
      {27, "Pickaxe", "Pickaxe"},
      {28, "Gauntlet", "Gauntlet"},
      {29, "Boomerang", "Boomerang"},
      {30, "Guitar", "Guitar"},
      {31, "Bazooka", "Bazooka"},
      {32, "Harp", "Harp"},
      {33, "Lance", "Lance"},
      {34, "Iron hand", "IronHand"},
      {35, "Lamp", "Lamp"},
      {36, "Potion", "Potion"},
      {37, "Staff", "Staff"},
      {38, "Sceptre", "Sceptre"},
      {39, "Paintbrush", "Paintbrush"},
      {40, "Boxing gloves", "BoxingGloves"},
      {41, "Lollipop", "Lollipop"},
      {42, "Mace", "Mace"},
      {43, "Double saber", "DoubleSaber"},
      {44, "Hoverboard", "Hoverboard"},
      {45, "Shield", "Shield"},
  };
  return rows;
}

// The pointer refers into the static table, so callers must not delete it. Number 11 reads index
// 10, the boots.
const WeaponInfo* WeaponList::ByNumber(int number) {
  // The limit is kCount and not the table's size, so both must change together when a weapon is
  // added.
  if (number < 1 || number > kCount) return nullptr;
  return &All()[static_cast<size_t>(number - 1)];
}

bool WeaponList::Built(int number) {
  const WeaponInfo* w = ByNumber(number);
  return w && PrefabExists(w->prefab);
}

std::vector<std::string> WeaponList::Prefabs() {
  std::vector<std::string> out;
  for (const WeaponInfo& w : All()) out.emplace_back(w.prefab);
  return out;
}

std::string WeaponList::Name(int number) {
  // 0 has no row and would otherwise end as the question mark, as -1 does.
  if (number == 0) return "Random";
  const WeaponInfo* w = ByNumber(number);
  return w ? w->name : "?";
}

}  // namespace game
