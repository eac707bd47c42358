#pragma once
// An ink shot. A line runs from the brush to the shot; a fighter, weapon or crate it strikes is
// tied to the brush by the brush's distance joint and pulled by the owner's stick; any other
// surface sets the line into a black bar; after 30 steps in flight it becomes a cyan crate.
#include <vector>

#include "match/combat/PooledShotAbility.h"
#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
class CircleCollider2D;
class DistanceJoint2D;
class LineRenderer;
class Rigidbody2D;
class SpriteRenderer;
struct AudioClip;
}  // namespace eng

namespace game {

class CollisionWeapon;
class DestroyInTime;
class Effect;
class solidEncre;

/// The ability that fires ink shots from a pool. What a shot needs of it is `rb`, the brush
/// body, whose object carries the distance joint of the ink line.
class InkShooter : public PooledShotAbility {};

struct EncreTuning {
  int ignoreSteps = 4;        // contacts before this step count are ignored
  int crateStep = 30;         // a shot still flying then becomes a crate
  float minPieceLength = 0.5f;  // a bar or crate is never shorter
  int barLife = -80;          // lifetime counters of the pieces (extra steps)
  int crateLife = -30;
  int pieceHitDelay = 20;     // a bar's detector neither damages nor pushes
  int lifePerUnit = 2;        // steps of life gained per unit of link length
  float pullMin = 10.f, pullMax = 200.f;  // degrees
  float pullPerLength = 1.f / 5.f;
  float pullFactor = 1.5f;
  Color barColor{0, 0, 0, 1};
  Color crateColor{0, 1, 1, 1};
};
inline constexpr EncreTuning kEncre{};

class Encre : public Component {
 public:
  enum State { Flying = 0, Linked = 1, BarMade = 2, CrateMade = 3 };

  InkShooter* inkAb = nullptr;
  LineRenderer* TraitEncre = nullptr;
  Transform* encreOrigin = nullptr;
  Transform* traitFin = nullptr;
  int state = Flying;
  int count = 0;
  GameObject* Pinceau = nullptr;
  std::vector<GameObject*> Solid;
  std::vector<Rigidbody2D*> rbs;
  std::vector<CollisionWeapon*> colWeaps;
  std::vector<solidEncre*> soldEncre;
  std::vector<SpriteRenderer*> sps;
  std::vector<DestroyInTime*> dits;
  float angleRot = 0;
  Ref<Rigidbody2D> CorpsGrab;
  float Dist = 0;
  bool Col = false;
  AudioSource* source = nullptr;
  const AudioClip* PowerAbilityLink = nullptr;
  const AudioClip* PowerAbilitySolid = nullptr;
  const AudioClip* PowerAbilityCaisse = nullptr;
  bool FirstTime = false;
  Effect* effec = nullptr;
  DistanceJoint2D* dj = nullptr;
  CircleCollider2D* cc = nullptr;
  SpriteRenderer* sp = nullptr;
  DestroyInTime* dit = nullptr;

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnCollisionEnter2D(const Collision2D& col) override;

 private:
  void TakeBrush();
  void Link(Rigidbody2D* r);
  /// Sets the first free piece as a bar or a crate along the line; false when all are in use.
  bool MakePiece(bool crate);
  void HideShot();
  Ref<GameObject> pinceauObj_, finObj_;
};

}  // namespace game
