#pragma once
// The growth: the shield swells and becomes nearly immovable, charges along the aim for its
// first 49 steps and holds until its time runs out, while the holder's hand, arm and body
// stop turning.
#include <vector>

#include "weapons/shield/ShieldAbility.h"

namespace game {

struct ShieldGrowTuning {
  int chargeSteps = 50;       // the charge runs while fewer steps than this have gone
  float grownDrag = 10000.f;  // 1/s, the shield's linear drag while grown
};
inline constexpr ShieldGrowTuning kShieldGrow{};

class ShieldGrow : public ShieldAbility {
 public:
  /// The holder's arm on the holding side, found at activation.
  Ref<Rigidbody2D> Bras;
  const AudioClip* grow = nullptr;
  float speedDash = 0;  // units per second of the charge
  float ExpandRatio = 1;

  void activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) override;
  void FixedUpdate() override;

  /// Swollen: between a growth's start and its end.
  bool grown() const { return grown_; }

 private:
  void Swell();
  void Shrink();
  bool grown_ = false;
  float restDrag_ = 0;
  /// The bodies whose rotation this growth froze (those already frozen are left to their owner).
  std::vector<Ref<Rigidbody2D>> locked_;
};

}  // namespace game
