#pragma once
// One of a pair of linked portals. While its partner is open it hurts the fighters touching
// its damage zone and sends what enters it to the partner: a loose part with an enabled
// `teleportable` alone, a fighter whole, without collisions until it is let go 9 steps later.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/physics/PhysicsTypes.h"
#include "match/common/GameCommon.h"

namespace eng {
class AudioSource;
class Collider2D;
class Rigidbody2D;
struct AudioClip;
}  // namespace eng

namespace game {

class ColisionAera;

struct PortalTuning {
  float damage = 0.06f;          // of the zone while the partner is open
  int fighterRefusal = 50;       // steps both portals refuse entries after a fighter
  int looseRefusal = 15;         // steps the partner refuses after a loose part
  int carrySteps = 10;           // the fighter is let go when this counts down to 1
  float restFallSpeed = -15.f;   // units/s: a fighter falling faster arrives at rest
  float passVolume = 0.05f;
};
inline constexpr PortalTuning kPortal{};

class Portal : public Component {
 public:
  Ref<GameObject> AutrePortal;
  Ref<GameObject> ParentStick;
  Vec3 DistanceToTeleport{};
  int TimeRecup = 0;
  int time = 0;
  int timeToDesactive = 0;
  int TimeUndoRotation = 0;
  RigidbodyConstraints2D ContraitePortail = RigidbodyConstraints2D::None;
  Ref<GameObject> PortalFermer;
  AudioSource* source = nullptr;
  const AudioClip* PowerAbility1 = nullptr;
  const AudioClip* openSound = nullptr;
  ColisionAera* DegatZone = nullptr;
  /// The carried fighter's colliders this portal switched off.
  std::vector<Ref<Collider2D>> ColidMem;
  bool poralState = false;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { Release(); }
  void FixedUpdate() override;
  void OnTriggerEnter2D(Collider2D* c) override;

  bool PartnerActive() const;
  /// Lets the carried fighter go: gives back only what the portal took.
  void Release();

 private:
  Portal* Partner() const;
  void PassLoose(Collider2D* c);
  void PassFighter(Collider2D* c);
  std::vector<Ref<Rigidbody2D>> frozen_;  // bodies whose rotation the portal froze
};

}  // namespace game
