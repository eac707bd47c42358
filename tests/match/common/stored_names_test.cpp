// Pins every string and number that reaches disk, a peer or the command line. A failure here
// means a rename changed what is stored: put the old value back, do not update the table.
#include <gtest/gtest.h>

#include <string>

#include "app/HeadlessNames.h"
#include "editor/levelfile/LevelFileNames.h"
#include "match/combat/WeaponList.h"
#include "match/common/StoredNumbers.h"
#include "match/state/StoreKeys.h"

using namespace game;

// The left side is the constant the program uses, the right side a literal copy of the stored
// text. The two often differ, as with kMatchesPlayed and "nombreParty" or kTowerStage and "b1",
// and odd spellings such as "AccesorieB" must stay, because a value saved under the old key would
// no longer be found under a new one. For colours, accessories and outlines only the first and
// last places are pinned.
TEST(StoredNames, PreferenceAndSaveFileKeys) {
  const std::pair<const char*, const char*> keys[] = {
      {Keys::kDamageMult, "damageMult"}, {Keys::kJumpTime, "jumpTime"}, {Keys::kJumpForce, "jumpForce"},
      {Keys::kParam, "Param"}, {Keys::kVolumeMusic, "VolumeMusic"}, {Keys::kVolumeSoundEffect, "VolumeSoundEffect"},
      {Keys::kMode, "Mode"}, {Keys::kCoins, "coins"}, {Keys::kMoaiCoins, "moaiCoins"}, {Keys::kExp, "exp"},
      {Keys::kBonusExpMatch, "bonusExpMatch"}, {Keys::kBonusCoinsMatch, "bonusCoinsMatch"},
      {Keys::kMatchesPlayed, "nombreParty"}, {Keys::kTowerStage, "b1"}, {Keys::kConsentAnswered, "gdprAnswered"},
      {Keys::kConsentGiven, "gdprConsent"}, {Keys::kRoundsPlayed, "adRoundCount"},
      {Keys::kBestSurvivalTime, "bestSurvivalTime"}, {Keys::kRated, "rated"}, {Keys::kTypePl, "TypePl"},
      {Keys::kTeamPl, "TeamPl"}, {Keys::kWeaponLocks, "weaponLocks"}, {Keys::kWeapRandom, "weapRandom"},
      {Keys::kColor[0], "color1"}, {Keys::kColor[3], "color4"}, {Keys::kWeapon[0], "weaponB"},
      {Keys::kWeapon[1], "weaponR"}, {Keys::kWeapon[2], "weaponG"}, {Keys::kWeapon[3], "weaponP"},
      {Keys::kAccessory[0], "AccesorieB"}, {Keys::kAccessory[3], "AccesorieP"}, {Keys::kOutline[0], "Outline1"},
      {Keys::kOutline[3], "Outline4"},
  };
  // Compares the characters, not the pointers, and carries on after a mismatch, so one run lists
  // each changed key.
  for (const auto& [key, stored] : keys) EXPECT_STREQ(key, stored);
}

TEST(StoredNames, LevelFileRecord) {
  const std::pair<const char*, const char*> names[] = {
      {LevelFileNames::kSaveDataClass, "SaveData"}, {LevelFileNames::kTiles, "tiles"},
      {LevelFileNames::kTileDataClass, "TileData"}, {LevelFileNames::kId, "id"}, {LevelFileNames::kScale, "scale"},
      {LevelFileNames::kPosition, "position"}, {LevelFileNames::kRotation, "rotation"},
      {LevelFileNames::kListItems, "_items"}, {LevelFileNames::kListSize, "_size"},
      {LevelFileNames::kListVersion, "_version"}, {LevelFileNames::kFolder, "levels"},
      {LevelFileNames::kExtension, ".lvl"},
  };
  for (const auto& [name, stored] : names) EXPECT_STREQ(name, stored);
  // Element kinds: the template index written in every row.
  const std::pair<int, int> kinds[] = {
      {TileKind::kPlain, 0},       {TileKind::kLooseBlock, 1},  {TileKind::kBreakable, 3},
      {TileKind::kMovingPlatformA, 8}, {TileKind::kConnected, 12}, {TileKind::kWheel, 13},
      {TileKind::kCommand, 15},    {TileKind::kMove, 18},       {TileKind::kStop, 21},
      {TileKind::kSpawnPoint, 22}, {TileKind::kLooseGround, 24}, {TileKind::kWaterChoice, 25},
      {TileKind::kSkyBottom, 26},  {TileKind::kSkyTop, 27},
  };
  // Saved rows hold only the number, so a shifted value turns existing elements into another kind:
  // if kWheel became 12, it would share the number of kConnected. New kinds therefore need numbers
  // that are not in use yet.
  for (const auto& [kind, stored] : kinds) EXPECT_EQ(kind, stored);
}

// Output fields and options are separate constants even where the words match: kMode is "mode" in
// the output and kOptMode is "--mode" on the command line, so changing one leaves the other alone.
TEST(StoredNames, HeadlessOutputAndCommandLine) {
  namespace N = HeadlessNames;
  const std::pair<const char*, const char*> names[] = {
      {N::kWinnerTeam, "winner_team"}, {N::kSteps, "steps"}, {N::kMode, "mode"}, {N::kMap, "map"},
      {N::kSeed, "seed"}, {N::kPlaces, "places"}, {N::kPlace, "place"}, {N::kType, "type"}, {N::kTeam, "team"},
      {N::kWeapon, "weapon"}, {N::kAlive, "alive"}, {N::kHp, "hp"}, {N::kDamageDealt, "damage_dealt"},
      {N::kDamageTaken, "damage_taken"}, {N::kAbilitiesFired, "abilities_fired"}, {N::kDeathStep, "death_step"},
      {N::kOptHeadless, "--headless"}, {N::kOptDemo, "--demo"}, {N::kOptSteps, "--steps"},
      {N::kOptTypes, "--types"}, {N::kOptTeams, "--teams"}, {N::kOptWeapons, "--weapons"}, {N::kOptMap, "--map"},
      {N::kOptMode, "--mode"}, {N::kOptSeed, "--seed"}, {N::kOptMaxSteps, "--max-steps"},
      {N::kOptDataDir, "--data-dir"}, {N::kOptTestScene, "--test-scene"}, {N::kOptTestWeapon, "--test-weapon"},
  };
  for (const auto& [name, fixed] : names) EXPECT_STREQ(name, fixed);
}

// Negative numbers and gaps are part of the numbering, so the values cannot be replaced by a plain
// count from zero. The Param options are single bits that add up in one number: gravity and damage
// together give 1 + 4 = 5, which works only while each keeps its own power of two.
TEST(StoredNames, Numberings) {
  const std::pair<int, int> numbers[] = {
      // game modes
      {GameMode::kEditor, -1}, {GameMode::kBattle1, 1}, {GameMode::kBattle4, 4}, {GameMode::kSurvival, 5},
      {GameMode::kMiniGame, 7}, {GameMode::kTower, 9},
      // place types
      {PlaceType::kEmpty, -1}, {PlaceType::kPerson, 0}, {PlaceType::kBotEasy, 1}, {PlaceType::kBotHard, 3},
      // option bits of Param
      {ParamFlag::kGravity, 1}, {ParamFlag::kEnergyShield, 2}, {ParamFlag::kDamage, 4},
      {ParamFlag::kBulletColWall, 8},
      // arenas
      {ArenaNumber::kFootball, -3}, {ArenaNumber::kRandom, 21}, {ArenaNumber::kFirstEdited, 42},
      // weapons
      {WeaponNumber::kRandom, 0}, {WeaponNumber::kSword, 1}, {WeaponNumber::kBoots, 11},
      {WeaponNumber::kShuriken, 25}, {WeaponNumber::kHoverboard, 44}, {WeaponNumber::kShield, 45},
  };
  for (const auto& [value, stored] : numbers) EXPECT_EQ(value, stored);
  // The roster and the weapon numbering agree row by row.
  EXPECT_STREQ(WeaponList::ByNumber(WeaponNumber::kIceCream)->prefab, "IceCream");
  // These lookups cover weapons that the table above does not list. Each ties a constant to the
  // prefab in its roster row, so moving a row without its constant, or the constant without its
  // row, fails here.
  EXPECT_STREQ(WeaponList::ByNumber(WeaponNumber::kDoubleSaber)->prefab, "DoubleSaber");
  EXPECT_STREQ(WeaponList::ByNumber(WeaponNumber::kLaserSword)->prefab, "LaserSword");
}
