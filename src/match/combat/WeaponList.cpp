/*
 * Holds the fixed table of weapons and answers lookups by weapon number. Every query goes through
 * the one table in All, and a number is turned into a row by position, so the order of the rows is
 * part of the contract. Whether a weapon is built is asked of the prefab registry at each call,
 * not stored in the table.
 */
#include "match/combat/WeaponList.h"

namespace game {

namespace {
// The values follow the field order Range, Close, Escape, so kRangedEscape fights from afar and
// backs off. kNoClass keeps the defaults, all false.
constexpr AiWeaponClass kRangedEscape{true, false, true}, kRanged{true, false, false},
    kCloseEscape{false, true, true}, kClose{false, true, false}, kNoClass{};
}  // namespace

// Each row carries the bot's class of the weapon: the shooting, throwing and power-drawing
// weapons are ranged, the swung ones close, and 41..45 (no class) are the grabbing and riding
// ones. Weapon 11, the boots, is the football weapon.
const std::vector<WeaponInfo>& WeaponList::All() {
  // Created on the first call and kept until the program ends, so the pointers ByNumber hands out
  // stay valid. A new row goes at the end with the next number, and kCount must grow with it.
  static const std::vector<WeaponInfo> rows = {
      {1, "Sword", "Sword", kCloseEscape},
      {2, "Axe", "Axe", kClose},
      {3, "Grappling hook", "GrapplingHook", kRangedEscape},
      {4, "Gun", "Gun", kRanged},
      {5, "Portal gun", "PortalGun", kRangedEscape},
      {6, "Katana", "Katana", kCloseEscape},
      {7, "Laser sword", "LaserSword", kRangedEscape},
      {8, "Crossbow", "Crossbow", kRanged},
      {9, "Blades", "Blades", kRangedEscape},
      {10, "Ice cream", "IceCream", kClose},
      {11, "Boots", "Boots", kCloseEscape},
      {12, "Magnet", "Magnet", kRangedEscape},
      {13, "Hammer", "Hammer", kCloseEscape},
      {14, "Dagger", "Dagger", kCloseEscape},
      {15, "Bow", "Bow", kRanged},
      {16, "Sniper rifle", "SniperRifle", kRanged},
      {17, "Battle axe", "BattleAxe", kClose},
      {18, "Flail", "Flail", kClose},
      {19, "Circular saw", "CircularSaw", kCloseEscape},
      {20, "Arm cannon", "ArmCannon", kRanged},
      {21, "Cards", "Cards", kRanged},
      {22, "Spear", "Spear", kClose},
      {23, "Bomb", "Bomb", kRanged},
      {24, "Scythe", "Scythe", kClose},
      {25, "Shuriken", "Shuriken", kRanged},
      {26, "Flashlight", "Flashlight", kRanged},
      {27, "Pickaxe", "Pickaxe", kClose},
      {28, "Gauntlet", "Gauntlet", kRanged},
      {29, "Boomerang", "Boomerang", kRangedEscape},
      {30, "Guitar", "Guitar", kRanged},
      {31, "Bazooka", "Bazooka", kRangedEscape},
      {32, "Harp", "Harp", kRanged},
      {33, "Lance", "Lance", kClose},
      {34, "Iron hand", "IronHand", kRanged},
      {35, "Lamp", "Lamp", kRanged},
      {36, "Potion", "Potion", kRanged},
      {37, "Staff", "Staff", kCloseEscape},
      {38, "Sceptre", "Sceptre", kRanged},
      {39, "Paintbrush", "Paintbrush", kRanged},
      {40, "Boxing gloves", "BoxingGloves", kRanged},
      {41, "Lollipop", "Lollipop", kNoClass},
      {42, "Mace", "Mace", kNoClass},
      {43, "Double saber", "DoubleSaber", kNoClass},
      {44, "Hoverboard", "Hoverboard", kNoClass},
      {45, "Shield", "Shield", kNoClass},
  };
  return rows;
}

const WeaponInfo* WeaponList::ByNumber(int number) {
  if (number < 1 || number > kCount) return nullptr;
  // Number 11 reads index 10, the Boots row. The number column is not searched, so a row out of
  // order would be returned under the wrong number.
  return &All()[static_cast<size_t>(number - 1)];
}

bool WeaponList::Built(int number) {
  const WeaponInfo* w = ByNumber(number);
  // A number outside the table gives false before the registry is asked.
  return w && PrefabExists(w->prefab);
}

std::vector<std::string> WeaponList::Prefabs() {
  std::vector<std::string> out;
  // Unbuilt weapons are not filtered out, because dropping one would shift the index of every
  // weapon after it.
  for (const WeaponInfo& w : All()) out.emplace_back(w.prefab);
  return out;
}

std::string WeaponList::Name(int number) {
  // Tested before the lookup: 0 has no row, so ByNumber would return null and the name would come
  // out as "?".
  if (number == 0) return "Random";
  const WeaponInfo* w = ByNumber(number);
  return w ? w->name : "?";
}

}  // namespace game
