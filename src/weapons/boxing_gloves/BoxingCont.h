#pragma once
// The boxing gloves: one glove hinged to each hand. When the cooldown has run out the dash
// punch is armed; 150 steps later the flurry replaces it. The indicators show which is armed.
#include <array>

#include "match/combat/StandardWeaponCont.h"

namespace game {

struct BoxingCycleTuning {
  float knockForce = 1010.f;  // N, the holder's burst push on a glove's hit
  float knockRadius = 1.f;    // units
  int flurryAfter = 150;      // steps past the cooldown's end: the flurry is armed instead
  int stopsMattering = 200;   // steps past the cooldown's end after which nothing changes
  float handDivisor = 1.7f;   // the second hand follows the stick at speedMain / this
  float sizeDelay = 0.1f;     // s after set-up: glove 1 takes glove 0's size
  Color spent{0.2f, 0.2f, 0.5f, 1};  // indicators after a flurry, until the next cooldown end
};
inline constexpr BoxingCycleTuning kBoxingCycle{};

/// `Abilities[0]` the dash punch, `Abilities[1]` the flurry; entry n of `weapData` is ability n.
class BoxingCont : public StandardWeaponCont {
 public:
  std::array<HingeJoint2D*, 2> hjGloves{};     // glove i to hand i
  std::array<SpriteRenderer*, 2> spIndic{};    // the armed ability's colour
  float speedMain = 0;                         // units/s of the second hand per unit of stick
  std::array<Rigidbody2D*, 2> rbgloves{};
  std::array<GameObject*, 2> Flux{};           // the flow of each glove during a flurry

  BoxingCont();
  void activePower(int numAbility, int NumTeam) override;
  void OnDestroy() override;

  /// Glove 1 takes glove 0's local scale.
  void size();
  void SetIndicators(Color c);
  Rigidbody2D* Hand(int i) const { return hands_[static_cast<size_t>(i)].get(); }

 protected:
  void OnInitWeapon() override;
  void OnSceneStart() override {}  // the template's colours stay until the first cooldown end
  void OnCooldownStep() override;
  /// The second hand follows the stick while the fighter is on the ground.
  void StickPush() override;

 private:
  std::array<Ref<Rigidbody2D>, 2> hands_{};
};

}  // namespace game
