#pragma once
// Every numbering the game stores or takes from outside (preferences, save files, level files,
// the command line). The values are fixed for good: a renumbered entry changes what a stored
// choice means. Plain enums, so the stored int fields compare with them directly.

namespace game {

/// `GameManager.Mode`.
namespace GameMode {
enum Value : int {
  kEditor = -1,  // trying out an edited level
  kBattle1 = 1,  // battles of one to four persons
  kBattle2 = 2,
  kBattle3 = 3,
  kBattle4 = 4,
  kSurvival = 5,
  kMiniGame = 7,  // football
  kTower = 9,
};
inline constexpr bool IsBattle(int mode) { return mode >= kBattle1 && mode <= kBattle4; }
}  // namespace GameMode

/// `GameManager.TypePl`, per place.
namespace PlaceType {
enum Value : int {
  kEmpty = -1,
  kPerson = 0,
  kBotEasy = 1,  // bot of difficulty 0
  kBotMedium = 2,
  kBotHard = 3,
};
}  // namespace PlaceType

/// The option bits packed into `GameManager.Param`.
namespace ParamFlag {
enum Value : int {
  kGravity = 1,
  kEnergyShield = 2,
  kDamage = 4,
  kBulletColWall = 8,
};
}  // namespace ParamFlag

/// Arena numbers (`map`, `RandomMap`): 0..41 the numbered arenas, then the edited levels.
namespace ArenaNumber {
enum Value : int {
  kFootball = -3,
  kRandom = 21,
  kFirstEdited = 42,  // edited level n is 42 + n
  kLastNumbered = 41,
};
/// The random-arena pool keeps one stored flag per numbered arena but the random slot 21, in
/// arena order: arena k is flag k below 21 and flag k - 1 above. Menu and match share this.
inline constexpr int kPoolFlags = 41;
/// The flag of a numbered arena; -1 for the random slot and anything outside 0..41.
inline constexpr int PoolFlagOf(int arena) {
  if (arena < 0 || arena > kLastNumbered || arena == kRandom) return -1;
  return arena < kRandom ? arena : arena - 1;
}
/// The arena of a flag; -1 outside 0..40.
inline constexpr int ArenaOfPoolFlag(int flag) {
  if (flag < 0 || flag >= kPoolFlags) return -1;
  return flag < kRandom ? flag : flag + 1;
}
}  // namespace ArenaNumber

/// Weapon numbers (`weaponB` ... `weaponP`): 0 draws one at random.
namespace WeaponNumber {
enum Value : int {
  kRandom = 0,
  kSword = 1,
  kAxe = 2,
  kGrapplingHook = 3,
  kGun = 4,
  kPortalGun = 5,
  kKatana = 6,
  kLaserSword = 7,
  kCrossbow = 8,
  kBlades = 9,
  kIceCream = 10,
  kBoots = 11,
  kMagnet = 12,
  kHammer = 13,
  kDagger = 14,
  kBow = 15,
  kSniperRifle = 16,
  kBattleAxe = 17,
  kFlail = 18,
  kCircularSaw = 19,
  kArmCannon = 20,
  kCards = 21,
  kSpear = 22,
  kBomb = 23,
  kScythe = 24,
  kShuriken = 25,
  kFlashlight = 26,
  kPickaxe = 27,
  kGauntlet = 28,
  kBoomerang = 29,
  kGuitar = 30,
  kBazooka = 31,
  kHarp = 32,
  kLance = 33,
  kIronHand = 34,
  kLamp = 35,
  kPotion = 36,
  kStaff = 37,
  kSceptre = 38,
  kPaintbrush = 39,
  kBoxingGloves = 40,
  kLollipop = 41,
  kMace = 42,
  kDoubleSaber = 43,
  kHoverboard = 44,
  kShield = 45,
};
}  // namespace WeaponNumber

}  // namespace game
