#pragma once
// The one record of the player's choices, match settings and progress; survives scene loads.
#include <array>
#include <string>

#include "match/common/GameCommon.h"
#include "match/common/StoredNumbers.h"
#include "match/state/StoreKeys.h"

namespace eng {
class AudioSource;
struct AudioClip;
class Text;
}  // namespace eng

namespace game {

class GameManager : public Component {
 public:
  /// The surviving instance; reads null until the first one is created and once it is gone.
  static inline Ref<GameManager> instance;
  /// Fixed name of the manager's object, for searches by name.
  static constexpr const char* kObjectName = "GameManager";
  /// Fixed name of the consent panel object (DesactiveGdpr).
  static constexpr const char* kConsentPanelName = "GdprPanel";
  /// Built-in colour code of places 1..4.
  static const std::array<std::string, 4> kDefaultColors;

  int exp = 0;
  int level = 0;
  int coins = 0;
  int moaiCoins = 0;
  std::array<int, 4> TeamPl{0, 1, 2, 3};
  std::array<int, 4> TypePl{0, 1, -1, -1};
  std::array<int, 4> VictoryPl{0, 0, 0, 0};
  int nombreParty = 0;
  int Outline1 = 1, Outline2 = 1, Outline3 = 1, Outline4 = 1;
  float VolumeMusic = 0.1f;
  float VolumeSoundEffect = 0.125f;
  std::string color4 = kDefaultColors[3], color3 = kDefaultColors[2], color2 = kDefaultColors[1],
              color1 = kDefaultColors[0];
  int player1Skin = 0, player2Skin = 0, player3Skin = 0, player4Skin = 0;
  int weaponB = 0, weaponR = 0, weaponG = 0, weaponP = 0;
  int AccesorieB = 1, AccesorieR = 1, AccesorieG = 1, AccesorieP = 1;
  Text* WeaponBlueText = nullptr;
  Text* WeaponRedText = nullptr;
  bool Survival = false;
  int Mode = GameMode::kEditor;
  bool HealthBar = false;
  int map = 21;
  int mapSurvival = -1;
  bool TwoPlayerSurvival = false;
  bool LeftUser = false;
  AudioSource* source = nullptr;
  const AudioClip* wrongSound = nullptr;
  const AudioClip* clickSound = nullptr;
  const AudioClip* ButtonPress1 = nullptr;
  const AudioClip* ButtonPress2 = nullptr;
  bool RandomSameWeapon = false;
  bool IsEuropean = false;
  bool ActiveAd = false;
  bool EnergyShield = true;
  bool Damage = false;
  bool Gravity = true;
  int Param = 1;
  float damageMult = 1.f;
  float jumpTime = 30.f;
  float jumpForce = 175.f;
  bool bulletColWall = false;
  int bonusExpMatch = -1;
  int bonusCoinsMatch = -1;
  bool warnWifi = false;
  int round = 0;
  int b1 = 0;
  bool rescusit = true;

  void Awake() override;
  void OnDestroy() override;

  /// Packs the flags and stores settings and choices, then flushes the preferences store.
  void SaveParam();
  /// The consent decision, from the device language.
  void AffichageGdp();
  /// Starts the advertising service once, when `ActiveAd` allows it.
  void activateAd();
  /// Hides the consent panel (found by its fixed name).
  void DesactiveGdpr();
  /// Reads settings and choices from storage; missing or bad entries read as defaults.
  void LoadSettings();

  // What a match can be started with, whether it comes from storage or the command line.
  /// The battles, survival, the mini-game and the tower (the editor needs its own scene).
  static bool IsPlayableMode(int mode);
  /// Four place types from -1 to 3 of which at least one plays.
  static bool ArePlayableTypes(const std::array<int, 4>& types);

  // Per-place views of the fields ending in B, R, G, P / 1..4 (place 0..3).
  int& weaponOf(int place);
  int& accessoryOf(int place);
  int& outlineOf(int place);
  std::string& colorOf(int place);

  /// Decodes `Param` into the four flags (15 or more sets them all).
  void DecodeParam();
  /// `Param` from the four flags.
  int EncodeParam() const;
};

}  // namespace game
