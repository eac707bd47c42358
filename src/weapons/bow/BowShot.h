#pragma once
// The bow's shots: the crossbow's draw, dash, charge and lift, with arrows from the pool; the
// release's end gives the holder's legs back.
#include "match/combat/PooledShotAbility.h"

namespace game {

class BowCont;

struct BowShotTuning {
  float arrowCharge = 50.f;    // charge ratio that looses an arrow
  float drawFrom = 30.f;       // draw forces for a ratio above this ...
  float drawTo = 55.f;         // ... and up to this
  float aimArms = 0.2f;        // squared aim length that draws without multishot
  float stickXDivisor = 5.f;   // the holder's stick x while drawing
  int dashAt = 10;             // steps left at which a downward aim dashes
  float arrowOffset = 0.5f;    // along the arrow's own y from the ability
  float liftSideFactor = 0.6f; // sideways share of the multishot lift
};
inline constexpr BowShotTuning kBowShot{};

class BowShot : public PooledShotAbility {
 public:
  BowCont* bow = nullptr;
  /// The hit mark each arrow shows where it vanishes (built with the pool).
  const char* hitMarkPrefab = nullptr;
  float defaultRot = 90.f;  // not read

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void FixedUpdate() override;
  void LateUpdate() override;

 protected:
  void OnPoolObjectBuilt(GameObject* projectile, int slot) override;
  void OnActiveStep() override;
  void OnTimeUp() override;

 private:
  void Shoot();
  void MoveHolder(Vec2 d);
};

}  // namespace game
