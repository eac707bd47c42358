#pragma once
// A fighter's health and everything that harms or transforms it; runs its death.
#include <vector>

#include "match/common/GameCommon.h"
#include "match/common/RefereeLink.h"

namespace eng {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace eng

namespace game {

class GameManager;
class PlayerDirection;
class CollisionWeapon;
class TournateState;
class congelation;
class barre;

/// Hooks towards the weapon bases, filled by their own files.
struct WeaponLink {
  /// Readies the fighter's own hit detector for its team (activate, team, masks, layer).
  static inline Hook<void(CollisionWeapon*, int team, PlayerDirection*)> initOwnHitDetector{
      "WeaponLink::initOwnHitDetector"};
};

/// What a death means to the game mode above health.
struct ModeLink {
  /// A survival fighter died: the run ends.
  static inline Hook<void()> survivalDeath{"ModeLink::survivalDeath"};
};

struct CharHPTuning {
  float killDamage = 15.f;       // damage above this kills whatever the reduction
  float editorHealFloor = 0.01f;  // try-out fighter healed to full below this
  float grownDamRedu = 0.8f;
  float grownSpeedFactor = 0.75f;
  float growScale = 1.5f;
  float deathStep1Delay = 3.f;   // s: colliders off
  float deathStep2Delay = 6.f;   // s: physics and pictures off
  float fallOutY = -300.f;       // world units: a torso below this has left every arena for good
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
  /// A fighter that fell out of the arena dies: nothing below it would ever end its fall.
  void FixedUpdate() override;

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
  // The death steps' lists, given their room at Start so a death allocates nothing.
  std::vector<Collider2D*> deathColliders_;
  std::vector<Rigidbody2D*> deathBodies_;
  std::vector<SpriteRenderer*> deathSprites_;
};

}  // namespace game
