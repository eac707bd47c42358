#pragma once
// What the player owns and the two random pools: seven arrays of the save-file store, loaded
// when the menu takes over the persistent data and written when they change.
#include <array>
#include <string>
#include <unordered_map>
#include <vector>

#include "match/common/GameCommon.h"

namespace eng {
class Image;
class ScrollRect;
class Text;
}  // namespace eng

namespace game {

class EntryOverlays;
class MenuManager;

/// Names of the overlay templates (prefabs) and of the pool toggle on a weapon's marker.
namespace OverlayNames {
inline constexpr const char* kLockIcon = "MenuLockIcon";
inline constexpr const char* kRandomIcon = "MenuRandomIcon";
inline constexpr const char* kLevelLock = "MenuLevelLock";
inline constexpr const char* kPoolToggle = "PoolToggle";
inline constexpr const char* kLevelCaption = "LV ";
}  // namespace OverlayNames

/// Prices and level requirements, weapon n and accessory n at n - 1.
std::vector<int> DefaultWeaponPrices();
std::vector<int> DefaultWeaponLevels();
std::vector<int> DefaultSkinPrices();

/// The shadow copy of an overlay's label.
class UnlockShade : public Component {
 public:
  std::array<Text*, 2> tMesh{};  // the label and its shadow
  void OnEnable() override;
  void OnDisable() override;
};


struct UnlockablesTuning {
  int numMap = 41;          // random-arena pool flags (every numbered arena but the random slot)
  int numMiniGame = 2;
  int numSurvivalMap = 3;
  int numWeapon = 45;       // also the length of the accessory flags
  int unlockedWeapon = 4;   // flags 0..4 owned on a first run: weapons 1 to 5
  int unlockedSkin = 3;     // accessories 1 to 4
  std::array<int, 4> lockedMap{30, 34, 38, 41};  // battle arenas that must be bought
  int mapPrice = 150;       // coins, battle and survival arenas alike
};
inline constexpr UnlockablesTuning kUnlockables{};

/// Why an array is written: a change the player made, or a write the game does by itself
/// (at load, at the start of a match), which never replaces a stored array it could not read.
enum class StoreWrite { kChange, kAutomatic };

class Unlockables : public Component {
 public:
  MenuManager* menuManag = nullptr;
  int numMap = kUnlockables.numMap;
  int numMiniGame = kUnlockables.numMiniGame;
  int numSurvivalMap = kUnlockables.numSurvivalMap;
  int numWeapon = kUnlockables.numWeapon;
  int unlockedWeapon = kUnlockables.unlockedWeapon;
  int unlockedSkin = kUnlockables.unlockedSkin;
  std::vector<int> lockedMap{kUnlockables.lockedMap.begin(), kUnlockables.lockedMap.end()};

  std::vector<bool> Maps;         // random-arena pool, by ArenaNumber::PoolFlagOf
  std::vector<int> unlockedMap;   // bought battle arenas
  std::vector<bool> weapon;       // owned weapons, weapon n at n - 1
  std::vector<bool> miniGame;     // owned mini-games
  std::vector<bool> skin;         // owned accessories, accessory n at n - 1
  std::vector<bool> randWeap;     // random-weapon pool, weapon n at n - 1
  std::vector<bool> SurvivalMap;  // owned survival arenas, arena m at |m + 1|

  // --- list overlays (UnlockOverlays.cpp) ------------------------------------------------------
  std::vector<int> priceWeapon = DefaultWeaponPrices();
  std::vector<int> priceSkin = DefaultSkinPrices();
  std::vector<int> lvWeapon = DefaultWeaponLevels();
  std::string LockIcon = OverlayNames::kLockIcon, randomIcon = OverlayNames::kRandomIcon,
              lvLock = OverlayNames::kLevelLock;
  std::vector<Image*> iconGauche, iconDroite;          // icon i: weapon i + 1
  std::vector<Image*> iconSkinGauche, iconSkinDroite;  // icon i: accessory i + 1
  Color lockedCol{0.35f, 0.35f, 0.35f, 1};
  std::array<Color, 2> colTextLocked{Color(1, 0.3f, 0.3f, 1), Color(1, 1, 1, 1)};
  ScrollRect *ItemGaucheScrollRect = nullptr, *ItemDroiteScrollRect = nullptr;
  float posY0 = 1, posY1 = 1;
  int scrollGaucheUpdate = 0, scrollDroiteUpdate = 0;

  void Start() override;
  void SetWeaponLocksGauche();
  void SetWeaponLocksDroite();
  void SetSkinLocksGauche();
  void SetSkinLocksDroite();
  /// After a purchase: `pl` 1 the right list, 0 the left; `repeat` refreshes the other open list.
  void AchatWeapon(int pl, bool repeat);
  void AchatSkin(int pl, bool repeat);
  /// The pool toggle of an owned weapon's marker.
  void randWeapSelect(Transform* obj);
  void set();
  void set2();
  void RestoreLeftScroll();
  void RestoreRightScroll();
  void OnLeftScrollChanged() { RestoreLeftScroll(); }
  /// Hides the overlays of a list's entries (a list opened on colours shows none).
  void HideOverlays(const std::vector<Image*>& icons);
  void OnRightScrollChanged() { RestoreRightScroll(); }

  /// Loads the seven arrays (defaults, growth), then stores the random-weapon pool back.
  void CalcStart();
  void SetMapLocks();
  void SurvivalMapInit();

  void SaveWeapon(StoreWrite why = StoreWrite::kChange);
  void SaveSkin(StoreWrite why = StoreWrite::kChange);
  void SaveRandWeapon(StoreWrite why = StoreWrite::kChange);
  void SaveMap();
  void SaveSurvivalMap();

  /// Appends a bought battle arena and stores the list.
  void addUnlockedMap(int numMap);
  /// Marks survival flag `numMap` owned and stores the flags; an index outside them is logged.
  void addUnlockedSurvival(int numMap);
  void unlockMiniGame(int numMiniG);

  // Readings the menu and its tests share.
  /// A battle arena that must be bought and is not.
  bool IsMapLocked(int arena) const;
  /// Survival arena m (-1, -2, ...) is owned; an unknown one is not.
  bool OwnsSurvival(int arena) const;
  /// The pool flag of a numbered arena; false for the random slot and anything else.
  bool InRandomPool(int arena) const;
  int PoolCount() const;

 private:
  void WeaponLocks(const std::vector<Image*>& icons);
  void PriceLock(EntryOverlays& overlays, int price) const;
  bool Built(size_t flag);
  std::vector<bool> built_;
  std::unordered_map<const Transform*, std::vector<Ref<GameObject>>> overlays_;
  void Achat(int pl, bool repeat, bool weapons);
  void SkinLocks(const std::vector<Image*>& icons);
  void Rebuild(int pl, bool weapons);
  enum Slot { kMaps, kBought, kWeapons, kMiniGames, kSkins, kRandWeap, kSurvival, kSlots };
  std::vector<bool> LoadFlags(Slot slot, const char* key, std::vector<bool> def, int length, bool newFlag);
  void Store(Slot slot, const char* key, const std::vector<bool>& v, StoreWrite why);
  bool Kept(Slot slot, const char* key, StoreWrite why);
  std::array<bool, kSlots> unreadable_{};
};

}  // namespace game
