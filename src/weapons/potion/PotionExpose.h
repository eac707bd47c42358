#pragma once
// The fuse of a thrown potion: it counts steps from its throw and explodes when the count
// reaches its length; each contact multiplies the count so far, so a potion that meets
// something soon bursts. The blast hides itself, and then the potion switches itself off.
#include <array>

#include "engine/core/Ref.h"
#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
class CircleCollider2D;
class Rigidbody2D;
class SpriteRenderer;
struct AudioClip;
struct Collision2D;
}  // namespace eng

namespace game {

class Effect;

struct PotionExposeTuning {
  float sizeDelay = 0.02f;   // s after switching on before the potion takes its size
  float sizeOfLinked = 0.85f;  // of the local scale of the body its effect rides on
  int contactFactor = 3;
  int instaFactor = 30;      // per contact with InstaExplose
  int instaGroundFactor = 10;  // and again on the ground
};
inline constexpr PotionExposeTuning kPotionExpose{};

class PotionExpose : public Component {
 public:
  Ref<GameObject> Explosion;  // the blast, shown when the fuse has run
  Ref<GameObject> Fumer;      // the smoke, shown while the fuse runs
  AudioSource* source = nullptr;
  const AudioClip* PowerAbilityEXPLOSE = nullptr;
  int time = 0;             // fuse count, steps
  int timeToDesactive = 0;  // fuse length, steps
  bool explose = false;
  bool MegaBomb = false;     // contacts leave the fuse alone
  bool InstaExplose = false;  // contacts shorten it much more
  std::array<SpriteRenderer*, 2> sp{};
  CircleCollider2D* cc = nullptr;
  Rigidbody2D* rb = nullptr;
  Effect* eff = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& col) override;
  /// Sizes the potion by the body its effect rides on (delayed call).
  void taille();

 private:
  /// The blast is a template of its own: it is bound to the potion's owner once.
  void BindBlast();
  bool blastBound_ = false;
};

}  // namespace game
