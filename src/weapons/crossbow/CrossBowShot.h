#pragma once
// The crossbow's shots, for the repeating fire and the release powers alike: while it runs it
// pulls the holder's arms into a drawing pose, charges, and looses a bolt from its pool each
// time the charge reaches 50; in multishot it keeps firing with the stick released and an
// upward bolt lifts the holder.
#include "match/combat/PooledShotAbility.h"

namespace game {

class CrossBowCont;

struct CrossBowShotTuning {
  float boltCharge = 50.f;     // charge ratio that looses a bolt
  float drawFrom = 30.f;       // draw forces for a ratio above this ...
  float drawTo = 55.f;         // ... and up to this
  float aimArms = 0.2f;        // squared aim length that draws without multishot
  float stickXDivisor = 5.f;   // the holder's stick x while drawing
  int dashAt = 10;             // steps left at which a downward aim dashes
  float boltOffset = 0.5f;     // along the bolt's own y from the ability
  float liftSideFactor = 0.6f; // sideways share of the multishot lift
};
inline constexpr CrossBowShotTuning kCrossBowShot{};

class CrossBowShot : public PooledShotAbility {
 public:
  CrossBowCont* crossbow = nullptr;
  // Kept from the shared shot fields; the crossbow does not read them.
  bool Recoil = false;
  float defaultRot = 90.f;
  Vec2 defaultpos{};
  bool DirArme = false;
  float xRatioRel = 0, yRatioRel = 0;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void FixedUpdate() override;
  void LateUpdate() override;

 protected:
  void OnActiveStep() override;
  void OnTimeUp() override;

 private:
  void Bolt();
  /// Moves the holder's main bodies and `rb` by `d` during the coming step.
  void MoveHolder(Vec2 d);
};

}  // namespace game
