#pragma once
// The fuse of a thrown bomb: it counts up each step and sets off the blast when it reaches its
// length; contacts shorten an ordinary bomb's fuse. Once the blast has switched itself off the
// bomb switches off too, back in its pool.
#include "engine/core/Ref.h"
#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
class CircleCollider2D;
class SpriteRenderer;
struct AudioClip;
}  // namespace eng

namespace game {

struct BombFuseTuning {
  int contactFactor = 2;   // an ordinary bomb's count on a contact ...
  int instaFactor = 20;    // ... or with InstaExplose
  int groundFactor = 10;   // InstaExplose on ground-tagged objects
};
inline constexpr BombFuseTuning kBombFuse{};

class BombExplosion : public Component {
 public:
  Ref<GameObject> Explosion;  // the blast, a child that switches itself off after its show
  Ref<GameObject> Fumer;      // the burning fuse's smoke
  AudioSource* source = nullptr;
  const AudioClip* PowerAbilityEXPLOSE = nullptr;
  int time = 0;             // fuse count, steps
  int timeToDesactive = 0;  // fuse length, steps
  bool explose = false;
  bool MegaBomb = false;     // contacts leave the fuse alone
  bool InstaExplose = false; // contacts shorten it much more
  SpriteRenderer* sp = nullptr;
  CircleCollider2D* cc = nullptr;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void FixedUpdate() override;
  void OnCollisionEnter2D(const Collision2D& col) override;

 private:
  bool blastBound_ = false;
  void FindSource();
  void Explode();
  /// The count times `f`, held at the fuse length: several contacts in one step would
  /// otherwise multiply it past any integer.
  void Multiply(int f);
  /// The blast is a template of its own: it strikes for this bomb's owner and side.
  void BindBlast();
};

}  // namespace game
