#pragma once
// A plasma shot: sticks on a hinge to the first fighter part it touches, then ends after its
// stuck countdown; one that touches none ends after its own flight life. Where it ends, its
// explosion is shown.
#include "engine/core/Ref.h"
#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
class HingeJoint2D;
class Rigidbody2D;
struct AudioClip;
}  // namespace eng

namespace game {

class DestroyInTime;

struct PlasmaTuning {
  float stuckDrag = 0.1f;
  float endVolume = 0.3f;
};
inline constexpr PlasmaTuning kPlasma{};

class plasma : public Component {
 public:
  bool Connect = false;  // stuck to a body
  HingeJoint2D* Joint = nullptr;
  /// Shown where the plasma ends; detached from it at creation.
  Ref<GameObject> explosion;
  AudioSource* source = nullptr;
  const AudioClip* SoundEnd = nullptr;
  Rigidbody2D* rb = nullptr;
  /// The countdown started when it sticks.
  DestroyInTime* dit = nullptr;
  /// The flight's own end: without it a plasma that touches no fighter would fly on for good.
  DestroyInTime* life = nullptr;

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnCollisionEnter2D(const Collision2D& col) override;

  /// The body it is stuck to, or null.
  Rigidbody2D* StuckTo() const;
};

}  // namespace game
