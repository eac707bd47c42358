#pragma once
// A ball-shaped pooled shot: lives a few physics steps past its first contact, then switches
// itself off in a burst of particles. Shot templates carry it; the pool re-enables the shot for
// each use.
#include "engine/core/Ref.h"
#include "match/common/GameCommon.h"

namespace game {

struct BallTuning {
  int hitLife = 5;      // steps of countdown after touching anything
  int weaponLife = 4;   // after touching a weapon
  int instantLife = 2;  // with InstantDestroy
  int endAt = 2;        // the countdown value on which the shot ends
  Color burstColor{1, 0, 0, 1};
  float burstScale = 2.f;
};
inline constexpr BallTuning kBall{};

class ball : public Component {
 public:
  /// The burst, switched off in the template: a child of the shot there, moved beside it at
  /// creation so that it stays where it played while the shot flies on (and goes with the
  /// shot's parent). A particle system on it is played with `col`.
  Ref<GameObject> shootExplosion;
  int TimeDestroy = 0;
  bool IsViolet = false;        // ends without a burst
  bool InstantDestroy = false;  // ends on the first step after its first contact
  Color col = kBall.burstColor;
  bool xTimeShot = false;  // vanishes at once, without a burst, on touching a solid surface
  float sizeChild = kBall.burstScale;

  void Awake() override;
  void OnEnable() override { TimeDestroy = 0; }
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& c) override;

 private:
  void Burst();
};

}  // namespace game
