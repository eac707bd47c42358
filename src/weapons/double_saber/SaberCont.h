#pragma once
// The double saber: two blades, one hinged to each hand (dual stance), or the second hinged to
// the far end of the first so that both form one saber in the first hand (joined stance).
// Every release switches the stance; a power drawn 0.2 s after the start and 5 s after each
// firing (a spin or a double laser shot) also fires with the next release.
#include <array>
#include <vector>

#include "match/combat/StandardWeaponCont.h"

namespace game {

struct SaberCycleTuning {
  float sizeDelay = 0.1f;    // s after set-up: blade 1 takes blade 0's size
  float firstPower = 0.2f;   // s after the start: the first power is ready
  float nextPower = 5.f;     // s after a firing: the next power is ready
  float joinedBack = 0.5f;   // share of the stick push on blade 0 (against the stick) when joined
  float dualDivisor = 1.7f;  // the stick push on blade 1 when dual is divided by this
  Color ready0{0, 1, 1, 1};  // blades while power 0 (spin) is ready
  Color ready1{1, 1, 0, 1};  // blades while power 1 (double shot) is ready
};
inline constexpr SaberCycleTuning kSaberCycle{};

/// `Abilities[n]` is power n; `StanceSwitch` runs on every release. Entries of `weapData`:
/// 0 the stance switch (its duration, and the one cooldown), 1 and 2 the durations of the powers.
class SaberCont : public StandardWeaponCont {
 public:
  std::array<GameObject*, 2> Indic{};         // one per power, shown while it is ready
  std::array<HingeJoint2D*, 2> hjBlades{};    // 0 blade 0 to hand 0; 1 blade 1 to hand 1 or blade 0
  bool stance = false;                        // false dual, true joined
  bool Ability = false;                       // a power is ready
  ABILITY_CLASS* StanceSwitch = nullptr;
  std::array<SpriteRenderer*, 2> spBlades{};  // white, or the ready power's colour
  float speedMain = 0;                        // N per unit of stick
  std::array<Rigidbody2D*, 2> rbgloves{};     // blade 0 and blade 1
  int numPower = 0;
  /// Every body of the holder at set-up (the spin throws them all).
  std::vector<Ref<Rigidbody2D>> rigid;
  ColorShemeRef colTeam;
  std::array<SpriteRenderer*, 2> spTeam{};

  SaberCont();
  void activePower(int numAbility, int NumTeam) override;
  void OnDestroy() override;

  /// Draws the next power and shows it.
  void powerAct();
  /// Blade 1 takes blade 0's local scale.
  void size();
  /// Hand `i` of the holder (null when it is gone).
  Rigidbody2D* Hand(int i) const { return hands_[static_cast<size_t>(i)].get(); }

 protected:
  void OnInitWeapon() override;
  void OnSceneStart() override;
  void OnCooldownStep() override {}  // the cooldown's end shows nothing: the powers run on their own clock
  void StickPush() override;

 private:
  std::array<Ref<Rigidbody2D>, 2> hands_{};
};

}  // namespace game
