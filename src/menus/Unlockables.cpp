/*
 * Loads, changes and saves what the player has unlocked and what the random pools contain.
 * CalcStart fills the tables through LoadFlags, and the unlock methods change an entry and write
 * its table back at once. Each table has a slot in unreadable_, set when its stored value exists
 * but cannot be read; Kept consults that mark before a write. The queries at the end work on the
 * loaded tables alone, so they need CalcStart to have run.
 */
#include "menus/Unlockables.h"

#include <algorithm>
#include <cstdlib>

#include "engine/storage/SaveFile.h"
#include "match/common/StoredNumbers.h"
#include "match/state/StoreKeys.h"

namespace game {

// A missing or unreadable value gives def. A readable one is extended with newFlag but not cut: 10
// stored flags with length 12 gain two, while 15 stay 15.
std::vector<bool> Unlockables::LoadFlags(Slot slot, const char* key, std::vector<bool> def, int length,
                                         bool newFlag) {
  std::optional<std::vector<bool>> stored = SaveFile::FindBoolArray(key);
  if (!stored) {
    if (SaveFile::Exists(key)) {
      // Not flags: kept aside, and the game's own writes leave the key alone.
      SaveFile::KeepAside(key);
      unreadable_[slot] = true;
    }
    return def;
  }
  std::vector<bool> v = std::move(*stored);
  const size_t n = static_cast<size_t>(std::max(length, 0));
  if (v.size() < n) {
    Log::Debug("Unlockables: ", key, " grown from ", v.size(), " to ", n, " flags");
    v.resize(n, newFlag);
  }
  return v;
}

// True means the caller must skip its write. A change by the player lifts the mark for good, so
// automatic writes to that slot go through again afterwards.
bool Unlockables::Kept(Slot slot, const char* key, StoreWrite why) {
  if (!unreadable_[slot]) return false;
  if (why == StoreWrite::kAutomatic) {
    Log::Debug("Unlockables: ", key, " could not be read; not written over");
    return true;
  }
  unreadable_[slot] = false;  // the player changed it; the old value is kept aside
  return false;
}

void Unlockables::Store(Slot slot, const char* key, const std::vector<bool>& v, StoreWrite why) {
  if (!Kept(slot, key, why)) SaveFile::SaveBoolArray(key, v);
}

void Unlockables::CalcStart() {
  // Has to come before the loads, which set these marks again for the values they cannot read.
  unreadable_.fill(false);
  SetMapLocks();
  std::vector<bool> ownedWeapons(static_cast<size_t>(std::max(numWeapon, 0)));
  // The comparison includes the limit: an unlockedWeapon of 4 makes indices 0 to 4 owned, five
  // weapons in all.
  for (size_t i = 0; i < ownedWeapons.size(); ++i) ownedWeapons[i] = static_cast<int>(i) <= unlockedWeapon;
  weapon = LoadFlags(kWeapons, Keys::kWeaponLocks, ownedWeapons, numWeapon, false);
  miniGame = LoadFlags(kMiniGames, Keys::kMiniGames, std::vector<bool>(static_cast<size_t>(std::max(numMiniGame, 0))),
                       numMiniGame, false);
  std::vector<bool> ownedSkins(static_cast<size_t>(std::max(numWeapon, 0)));
  for (size_t i = 0; i < ownedSkins.size(); ++i) ownedSkins[i] = static_cast<int>(i) <= unlockedSkin;
  skin = LoadFlags(kSkins, Keys::kAccessoryLocks, ownedSkins, numWeapon, false);
  randWeap = LoadFlags(kRandWeap, Keys::kWeapRandom, std::vector<bool>(static_cast<size_t>(std::max(numWeapon, 0)), true),
                       numWeapon, true);
  // Writes back defaults or newly added flags; as an automatic write it is skipped if the stored
  // value was unreadable.
  SaveRandWeapon(StoreWrite::kAutomatic);
  // Bought maps are a list of arena numbers, not flags by index, so there is no length to extend
  // and a missing list means none bought.
  if (std::optional<std::vector<int>> bought = SaveFile::FindIntArray(Keys::kBoughtMaps)) {
    unlockedMap = std::move(*bought);
  } else {
    unlockedMap.clear();
    if (SaveFile::Exists(Keys::kBoughtMaps)) {
      SaveFile::KeepAside(Keys::kBoughtMaps);
      unreadable_[kBought] = true;
    }
  }
  SurvivalMapInit();
}

void Unlockables::SetMapLocks() {
  // With nothing stored every map is in the pool, but maps added to an existing list start outside
  // it, unlike the weapon flags, which grow with true.
  Maps = LoadFlags(kMaps, Keys::kMapRandom, std::vector<bool>(static_cast<size_t>(std::max(numMap, 0)), true), numMap,
                   false);
}

void Unlockables::SurvivalMapInit() {
  std::vector<bool> def(static_cast<size_t>(std::max(numSurvivalMap, 0)), false);
  // The first two survival arenas are owned from the start; the bound on def.size() covers a
  // shorter table.
  for (size_t i = 0; i < def.size() && i < 2; ++i) def[i] = true;
  SurvivalMap = LoadFlags(kSurvival, Keys::kSurvivalMaps, def, numSurvivalMap, false);
}

void Unlockables::SaveWeapon(StoreWrite why) { Store(kWeapons, Keys::kWeaponLocks, weapon, why); }
void Unlockables::SaveSkin(StoreWrite why) { Store(kSkins, Keys::kAccessoryLocks, skin, why); }
void Unlockables::SaveRandWeapon(StoreWrite why) { Store(kRandWeap, Keys::kWeapRandom, randWeap, why); }
void Unlockables::SaveMap() { Store(kMaps, Keys::kMapRandom, Maps, StoreWrite::kChange); }
void Unlockables::SaveSurvivalMap() { Store(kSurvival, Keys::kSurvivalMaps, SurvivalMap, StoreWrite::kChange); }

void Unlockables::addUnlockedMap(int num) {
  // Repeats are not filtered; IsMapLocked only asks whether the number occurs, so a second copy
  // changes nothing there.
  unlockedMap.push_back(num);
  if (!Kept(kBought, Keys::kBoughtMaps, StoreWrite::kChange)) SaveFile::SaveIntArray(Keys::kBoughtMaps, unlockedMap);
}

// num is an index into SurvivalMap, not the negative arena number that OwnsSurvival takes.
void Unlockables::addUnlockedSurvival(int num) {
  if (num < 0 || static_cast<size_t>(num) >= SurvivalMap.size()) {
    Log::Warn("Unlockables: no survival arena flag ", num);
    return;
  }
  SurvivalMap[static_cast<size_t>(num)] = true;
  SaveSurvivalMap();
}

void Unlockables::unlockMiniGame(int num) {
  if (num < 0 || static_cast<size_t>(num) >= miniGame.size()) {
    Log::Warn("Unlockables: no mini-game ", num);
    return;
  }
  miniGame[static_cast<size_t>(num)] = true;
  Store(kMiniGames, Keys::kMiniGames, miniGame, StoreWrite::kChange);
}

// An arena missing from lockedMap counts as open without a purchase; one listed there is open once
// its number is in unlockedMap.
bool Unlockables::IsMapLocked(int arena) const {
  if (std::find(lockedMap.begin(), lockedMap.end(), arena) == lockedMap.end()) return false;
  return std::find(unlockedMap.begin(), unlockedMap.end(), arena) == unlockedMap.end();
}

bool Unlockables::OwnsSurvival(int arena) const {
  if (arena > -1) return false;
  // Survival arenas count down from -1: arena -1 reads flag 0 and arena -3 reads flag 2.
  const size_t i = static_cast<size_t>(std::abs(arena + 1));
  return i < SurvivalMap.size() && SurvivalMap[i];
}

bool Unlockables::InRandomPool(int arena) const {
  const int f = ArenaNumber::PoolFlagOf(arena);
  return f >= 0 && static_cast<size_t>(f) < Maps.size() && Maps[static_cast<size_t>(f)];
}

int Unlockables::PoolCount() const {
  int n = 0;
  // A set flag counts only if it maps to an arena, so leftover flags in a longer stored list do
  // not inflate the count.
  for (size_t f = 0; f < Maps.size(); ++f)
    if (Maps[f] && ArenaNumber::ArenaOfPoolFlag(static_cast<int>(f)) >= 0) ++n;
  return n;
}

}  // namespace game
