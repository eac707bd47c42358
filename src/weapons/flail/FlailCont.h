#pragma once
// The flail: a spiked ball held from the hand by a chain. The stick pushes the ball, a ball far
// from the fighter pulls the fighter after it, and a clash with a weapon brakes the ball. One
// power: the ball is hurled along the aim, blows up and hangs fixed in the air for a while.
#include <array>

#include "engine/core/Ref.h"
#include "match/combat/StandardWeaponCont.h"

namespace eng {
class BoxCollider2D;
class DistanceJoint2D;
class LineRenderer;
}  // namespace eng

namespace game {

class FlailExplosion;

struct FlailCycleTuning {
  float pullSqrDistance = 60.f;  // squared units from the body beyond which the ball pulls it
  float pullGain = 70.f;         // N per unit of offset
  float clashBrake = 1.3f;       // the ball's speed is divided by this on a clash with a weapon
  float stopBrake = 1.4f;        // and by this on each braking step after it
  int stopSteps = 3;
  float knockForce = 1030.f;     // N, the holder's burst push while it holds the flail
  float knockRadius = 1.26f;     // units
  Color cooldown{0.2f, 0.2f, 0.2f, 1};
};
inline constexpr FlailCycleTuning kFlailCycle{};

class FlailCont : public StandardWeaponCont {
 public:
  std::array<BoxCollider2D*, 2> Pic{};  // the spikes
  LineRenderer* filDuYoyo = nullptr;    // the chain, drawn from ball to hand
  DistanceJoint2D* dj = nullptr;        // holds the ball from the hand
  FlailExplosion* exploseFlail = nullptr;
  Rigidbody2D* rb = nullptr;            // the ball
  /// Squared distance from the holder's body to the ball, this step.
  float distyoyo = 0;
  /// Braking steps left after a clash with a weapon.
  int stopCounter = 0;

  FlailCont();
  void InitWeapon(Rigidbody2D* attachedMembre, int variance, PlayerDirection* playdirPl, int NumTeam,
                  int equipedPart) override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDisable() override;
  void OnCollisionEnter2D(const Collision2D& col) override;
  ABILITY_CLASS* AbilityFor(int n) const override;

  /// The pull of a ball at `ball` on a body at `body`: none up to the squared distance limit.
  static Vec2 Pull(Vec2 ball, Vec2 body);

 protected:
  void OnInitWeapon() override;
  void OnCooldownStep() override;

 private:
  bool HolderDown() const;
  void HideChain();
  Ref<Rigidbody2D> body_;  // the holder's main body, pulled by the ball
  Ref<Rigidbody2D> hand_;  // the chain's other end
  Vec3 madeAt_{};          // where the set-up created the ball
  float madeTurn_ = 0;
};

}  // namespace game
