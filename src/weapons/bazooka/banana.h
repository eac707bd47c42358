#pragma once
// The bazooka's projectile: a fighter it strikes spins in a stun, and a weapon that touches it
// pushes it away. After a hit it counts 50 steps and vanishes; each new hit restarts the count.
#include "engine/core/Ref.h"
#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
class Rigidbody2D;
struct AudioClip;
}  // namespace eng

namespace game {

class CharHP;

struct BananaTuning {
  int vanishSteps = 50;      // counted steps after the last hit
  float weaponPush = 300.f;  // N, away from a weapon that touches it
};
inline constexpr BananaTuning kBanana{};

class banana : public Component {
 public:
  bool Etat = false;  // not read
  AudioSource* source = nullptr;
  const AudioClip* PowerAbility = nullptr;  // not used
  Ref<CharHP> unit;                         // the last fighter it stunned
  Rigidbody2D* rb = nullptr;
  float timeStun = 0;     // stun length, seconds
  float timeDisapear = 0;  // steps counted toward vanishing

  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;
  /// Handled whether or not the component is switched on.
  void OnCollisionEnter2D(const Collision2D& col) override;
};

}  // namespace game
