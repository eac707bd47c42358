#pragma once
// The bazooka's power: launches the bananas of its pool in turn (one still flying is pulled
// back), kicks the launcher back, and for a few steps throws the holder along the shot, or
// lifts it when the shot goes steeply up.
#include "match/combat/PooledShotAbility.h"

namespace game {

struct BazookaBananaTuning {
  float liftAimY = -0.7f;  // aim y below this (the shot goes steeply up) lifts the holder
  int throwMode = 20;      // PowerRecul: thrown along the shot ...
  int liftMode = 35;       // ... or lifted
  int throwSteps = 4;      // steps the throw impulse lasts
  int liftSteps = 9;       // steps the lift and the launcher's free rotation last
  float throwImpulse = 20.f;
  float liftTargetSpeed = 15.f;  // units/s: the lift stops once the body rises this fast
  float liftGain = 8.f;          // impulse per unit/s short of it
};
inline constexpr BazookaBananaTuning kBazookaBanana{};

class BazookaBanana : public PooledShotAbility {
 public:
  int maxTime = 0;  // the duration given at activation
  Ref<GameObject> Flow;  // the muzzle flow effect, entry 1 of the list
  float defaultRot = 90.f;  // not read
  Vec2 defaultpos{};        // offset of a launched banana, in its own (unturned) axes
  int PowerRecul = 0;       // the throw mode of the last shot
  float Recoil = 0;         // the launcher's kick-back move per second
  int bananeNum = 0;        // slot of the next banana
  /// Where `Flow` sits under `arme`, local units.
  Vec2 flowPos{0.05f, -1.75f};

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void FixedUpdate() override;

  /// The entry of the list that holds the flow effect.
  static constexpr int kFlowEntry = 1;

 private:
  bool frozeRotation_ = false;  // the launch froze `rb`'s rotation, so this ability frees it
  void BuildFlow();
  void ThrowHolder();
};

}  // namespace game
