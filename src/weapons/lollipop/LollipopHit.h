#pragma once
// The trigger around the lollipop's candy while it dashes: a weapon it meets is knocked along
// with the lollipop's speed, a fighter's part pushes the holder back.
#include "engine/core/Ref.h"
#include "match/common/GameCommon.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class CharHP;

struct LollipopHitTuning {
  float bodyPushBack = -3.f;  // times the lollipop's velocity, on `corps`
  int dragSteps = 14;         // `contactRb` follows for this many steps
  float releaseSlow = 5.f;
  float heavyMass = 1.f;      // kg: above this the knock is divided by the mass
};
inline constexpr LollipopHitTuning kLollipopHit{};

class LollipopHit : public Component {
 public:
  Ref<Rigidbody2D> rb;
  Ref<Rigidbody2D> corps;
  float power = 5;
  float powerArme = 5;
  bool touch = false;
  Ref<CharHP> corpAutre;
  Ref<Rigidbody2D> contactRb;
  LollipopHit* suc = nullptr;
  int time = 0;

  /// Takes the body it rides on and its holder's body from its effect, unless set.
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D* c) override;
};

}  // namespace game
