#pragma once
// The referee of a match: the living fighters, the end of the match and its gains.
#include <array>
#include <map>
#include <vector>

#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
class AudioClip;
}  // namespace eng

namespace game {

class GameManager;
class PlayerDirection;
class cameraDualJoystick;
class AfterGameUpgrade;
class essergorp;
class CharHP;

/// What one fighter did in this match (the headless runner reports it).
struct MatchStat {
  float damageDealt = 0;  // health taken from opponents
  int abilitiesFired = 0;
};


struct StickmanManagTuning {
  float minTimeDelay = 2.5f;       // s after the start before a match pays anything
  float levelCalcDelay = 1.f;      // s after the gains before the level bar moves
  int loserExpBase = 8;            // + a draw of 0..2 per loser
  int loserGoldBase = 4;
  int expMax = 20, goldMin = 1, goldMax = 5;
  int matchesBeforeRate = 9;       // the rate invitation shows above this count
  int wifiWarningOdds = 30;        // the offline warning shows again about once in this many ends
  int bonusFactor = 2;             // a bought per-match bonus multiplies that gain
  float koVolume = 1.f;
};
inline constexpr StickmanManagTuning kStickmanManag{};

class StickmanManag : public Component {
 public:
  /// The living fighters in the order they registered. Entries are live: a fighter destroyed
  /// without dying drops out before the next step or frame reads the list.
  std::vector<PlayerDirection*> targets;
  GameManager* Gmanag = nullptr;
  GameObject* RateButton = nullptr;
  std::array<GameObject*, 2> Joystick{};
  GameObject* ReplayButton = nullptr;
  std::array<GameObject*, 4> towerButtons{};
  cameraDualJoystick* cam = nullptr;
  bool VictoryCalc = false;
  int WinningTeam = 0;
  AudioSource* source = nullptr;
  const AudioClip* KO = nullptr;
  AfterGameUpgrade* afterGameScreen = nullptr;
  int level = 0;
  int newLevel = 0;
  int expToWin = 0, goldToWin = 0;
  bool minTime = false;
  essergorp* stageSlider = nullptr;
  /// The gains of this match have been paid: a later death must not pay them again.
  bool gainsPaid = false;
  /// Per fighter, what it did; filled through CountDamage and CountAbility.
  std::map<const PlayerDirection*, MatchStat> stats;

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;

  void AddTarget(PlayerDirection* p);
  /// Takes `p` out of `targets` (if there) and runs StickmanRemoved; returns how many are left.
  int RemoveTarget(PlayerDirection* p);
  /// Called after a death removed the fighter from `targets`.
  void StickmanRemoved();
  void CalcGain(int winTeam);
  void pointVictoryCalc();
  void EndGameCalculation(bool connected);
  void ShowEndButtons();
  bool checkConnect() const;
  void MinTimeFunc();
  void LevelCalc();
  void Automate();

  /// The gain arithmetic of one removal over the places; `expToWin` and `goldToWin` carry
  /// over between removals. Draws from `rng` (experience first).
  static void CalcGainValues(const std::array<int, 4>& TypePl, const std::array<int, 4>& TeamPl, int winTeam,
                             bool minTime, Random& rng, int& expToWin, int& goldToWin);
  /// Level from experience: integer part of 0.3 × √exp.
  static int LevelOf(int exp);

  /// The scene's referee, or null.
  static StickmanManag* Current();

  /// A hit of `striker` on `victim` for `damage` (before the victim's reduction). Call it just
  /// before the victim's ApplyDamage: it counts the health the hit will take.
  static void CountDamage(const PlayerDirection* striker, const CharHP* victim, float damage);
  /// An ability of `holder`'s weapon fired.
  static void CountAbility(const PlayerDirection* holder);

 private:
  void PlayKO();
  /// Drops entries whose fighter was destroyed (their life tokens outlive them).
  void Prune();
  std::vector<LifeToken> targetLives_;  // parallel to targets
};

}  // namespace game
