#pragma once
// A fighter's health and everything that harms or transforms it; runs its death.
#include <vector>

#include "match/GameCommon.h"

namespace eng {
class Rigidbody2D;
}  // namespace eng

namespace game {

class GameManager;
class PlayerDirection;
class CollisionWeapon;
class TournateState;
class congelation;
class barre;

/// The referee's side of a fighter's life. The referee fills these once (static registration
/// in its own file) so health does not depend on it; unset hooks are skipped.
struct RefereeLink {
  /// Adds a living fighter to the referee's `targets`.
  static inline void (*addTarget)(PlayerDirection*) = nullptr;
  /// Removes a dead fighter from `targets` and runs `StickmanRemoved`; returns how many are left.
  static inline int (*removeTarget)(PlayerDirection*) = nullptr;
  /// True once one team is left and the fighters were stopped.
  static inline bool (*matchOver)() = nullptr;
};

/// Hooks towards the weapon bases, filled by their own files.
struct WeaponLink {
  /// Readies the fighter's own hit detector for its team (activate, team, masks, layer).
  static inline void (*initOwnHitDetector)(CollisionWeapon*, int team, PlayerDirection*) = nullptr;
  /// Switches off the fighter's weapon controller; unset, the first WEAPON_CLASS among the
  /// fighter's children is switched off.
  static inline void (*disableWeaponController)(GameObject* fighter) = nullptr;
};

struct CharHPTuning {
  float killDamage = 15.f;       // damage above this kills whatever the reduction
  float editorHealFloor = 0.01f;  // try-out fighter healed to full below this
  float grownDamRedu = 0.8f;
  float grownSpeedFactor = 0.75f;
  float growScale = 1.5f;
  float deathStep1Delay = 3.f;   // s: colliders off
  float deathStep2Delay = 6.f;   // s: physics and pictures off
};
inline constexpr CharHPTuning kCharHP{};

class CharHP : public Component {
 public:
  int TeamP = 0;
  float Hp = 1.f;
  Rigidbody2D* corps = nullptr;
  float damRedu = 1.f;
  std::vector<Component*> scriptRemove;
  std::vector<Rigidbody2D*> allRb;
  CollisionWeapon* colWeap = nullptr;
  GameObject* bout = nullptr;
  barre* barreHp = nullptr;
  PlayerDirection* playerData = nullptr;
  TournateState* stunTurn = nullptr;
  congelation* congel = nullptr;
  bool death = false;
  bool stun = false;
  GameManager* gManag = nullptr;
  bool bot = false;
  bool Survival = false;
  bool mapEditor = false;

  void Start() override;

  void InitPlayer(int Team, int Type);
  /// Lowers health by damage × damRedu (negative heals, capped at 1); handles the death.
  void ApplyDamage(float damage);
  void stunAct(float time);
  void RemoveStun();
  void StunTurnante(float time);
  void congelat(int time);
  void Bigger();
  void BiggerReverse();
  void BiggerReverseTimer(float time);
  void ParalyseReverseTimer(float times, bool stopVel);
  void ParalyseReverse();
  void DeathStep1();
  void DeathStep2();

 private:
  void Die();
  void SetScriptsEnabled(bool on);
  void ScaleBodies(float factor);
};

}  // namespace game
