#pragma once
// A paralysing field: a fighter entering it loses its colliders and the turn of its parts for
// a while; both come back when the paralysis ends.
#include <vector>

#include "engine/physics/PhysicsTypes.h"
#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
class Collider2D;
class Rigidbody2D;
struct AudioClip;
}  // namespace eng

namespace game {

struct ElectricityTuning {
  float holdSeconds = 1.5f;  // length of the paralysis
};
inline constexpr ElectricityTuning kElectricity{};

class electricity : public Component {
 public:
  GameObject* ParentStick = nullptr;
  AudioSource* source = nullptr;
  const AudioClip* PowerAbility1 = nullptr;
  float holdSeconds = kElectricity.holdSeconds;

  void OnTriggerEnter2D(Collider2D* c) override;
  void OnDestroy() override;

  /// Gives back what the field took from the fighter rooted at `stick` (now, not waiting).
  void Release(GameObject* stick);
  /// Fighters held right now.
  int heldCount() const { return static_cast<int>(held_.size()); }

 private:
  struct Held {
    Ref<GameObject> stick;
    std::vector<Ref<Collider2D>> colliders;  // switched off by the field
    struct Body {
      Ref<Rigidbody2D> rb;
      RigidbodyConstraints2D before;
    };
    std::vector<Body> bodies;  // rotation frozen by the field
  };
  Held& HeldFor(GameObject* stick);
  void Restore(Held& h);
  std::vector<Held> held_;
};

}  // namespace game
