#pragma once
// The throw: the whole axe leaves the hand with heavier hits, is pulled back after half a
// second and caught near the hand. While it is away past its running time the weapon stays
// on cooldown, so no power is drawn or fired before the catch.
#include "weapons/battle_axe/BattleAxeAbility.h"

namespace game {

struct BattleAxeLaunchTuning {
  float returnDelay = 0.5f;         // s after the throw the pull back starts
  float headDamage = 0.155f;        // while thrown
  float handleDamage = 0.085f;
  float heldHeadDamage = 0.04f;     // restored 0.02 s after the catch
  float heldHandleDamage = 0.0075f;
  float activateDelay = 0.02f;      // s
  float pullCap = 3.f;              // the pull factor is the squared distance up to this
  float speedCapSqr = 10000.f;      // above this squared speed the velocity is divided by 1.5
  float fastBrake = 1.5f;
  float nearSqr = 1000.f;           // inside this squared distance the velocity is divided by 1.1
  float nearBrake = 1.1f;
  float catchSqr = 20.f;            // squared distance to the hand that catches it
  int lockedCooldown = 50;          // steps, held while it is away past its running time
  float catchTurn = 180.f;          // deg, the handle's turn from the hand when caught
  int returnTimeout = 250;          // steps of pulling back after which it is caught at the hand
};
inline constexpr BattleAxeLaunchTuning kBattleAxeLaunch{};

class BattleAxeLaunch : public BattleAxeAbility {
 public:
  bool Throw = false;
  bool Return = false;
  float Distance = 0;
  float distanceReal = 0;
  bool electricChocWave = false;
  int returnSteps = 0;  // steps pulled back so far

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void FixedUpdate() override;
  /// Starts the pull back.
  void ReturnAxe();
  /// The caught axe back in fighting order.
  void ActivateAxe();

 private:
  void Catch(Rigidbody2D* hand);
  void SetDamage(float head, float handle) const;
  void SetLoose(bool loose) const;
};

/// On the thrown axe: its first contact on the way out sets off the throw's shock wave.
class BattleAxeCol : public Component {
 public:
  BattleAxeLaunch* LaunchAbility = nullptr;

  void OnCollisionEnter2D(const Collision2D& col) override;
};

}  // namespace game
