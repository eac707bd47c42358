#include "weapons/blades/BladesCont.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/Effect.h"
#include "match/combat/WeaponData.h"
#include "match/combat/WeaponKit.h"
#include "match/effects/suiveur.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"

namespace game {

namespace {

float SqrDist(const Rigidbody2D* a, const Rigidbody2D* b) {
  return a && b ? (a->position() - b->position()).sqrMagnitude() : 0.f;
}

// The arc's length divisor by its squared length.
float ArcDivisor(float sqrLength) {
  if (sqrLength > 3000) return 100;
  if (sqrLength > 1000) return 65;
  if (sqrLength > 400) return 30;
  if (sqrLength > 250) return 20;
  if (sqrLength > 100) return 15;
  return 10;
}

}  // namespace

BladesCont::BladesCont() {
  limbClaim = LimbClaim::BothHands;
  maniement = 0;  // the hands carry the blades; the stick pushes nothing
}

void BladesCont::Awake() {
  if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

bool BladesCont::Held(int i) const {
  const HingeJoint2D* h = hj[static_cast<size_t>(i)];
  return h && h->enabled();
}

void BladesCont::OnInitWeapon() {
  PlayerDirection& pd = *playDir;
  charData = pd.CharData ? pd.CharData : pd.GetComponent<CharHP>();
  for (size_t i = 0; i < 2; ++i) {
    hands_[i] = WeaponKit::LimbAt(pd.mainsR, i);
    Rigidbody2D* blade = rbBlades[i];
    HingeJoint2D* h = hj[i];
    if (!blade || !h) continue;
    if (i == 1) {
      // Beside blade 0, not under it: each blade moves on its own.
      blade->transform()->SetParent(transform()->parent());
      blade->gameObject()->SetLayer(gameObject()->layer());
    }
    if (Rigidbody2D* hand = hands_[i].get()) {
      const Vec3 at = hand->transform()->position();
      blade->transform()->SetPosition(Vec3{at.x, at.y, blade->transform()->position().z});
      blade->transform()->SetEulerZ(hand->rotation() + bladeHoldAngle);
      h->SetConnectedBody(hand);
    } else {
      // No such hand: the blade is out for good and never recalled.
      Log::Warn(gameObject()->name, ": no hand ", i, " for blade ", i);
      h->SetEnabled(false);
    }
  }
  for (teleportable* t : telep)
    if (t) t->SetEnabled(false);
  if (Indic) {
    Indic->Joueur = pd.tete ? pd.tete->gameObject() : pd.gameObject();
    Indic->transform()->SetParent(nullptr);
  }
  if (eff) eff->Init(rbAttached, playDir, numTeam);
}

void BladesCont::OnSceneStart() {
  // Both stretch between the blades in world space.
  if (elec) elec->SetParent(nullptr);
  if (Line) Line->transform()->SetParent(nullptr);
  // Blade 1 beside blade 0 takes the size blade 0 was given after set-up.
  if (Rigidbody2D* b = rbBlades[1]; b && b->transform()->parent() == transform()->parent())
    b->transform()->SetLocalScale(transform()->localScale());
}

void BladesCont::OnCooldownStep() {
  if (TimeAbilityActive != 0) return;
  for (SpriteRenderer* s : sp)
    if (s) s->SetEnabled(true);
}

void BladesCont::OnDisable() { HideArc(); }

void BladesCont::OnDestroy() {
  // What set-up and the start moved out from under the weapon goes with it.
  if (Rigidbody2D* b = rbBlades[1]; b && b->transform()->parent() != transform()) Destroy(b->gameObject());
  if (elec && elec->parent() == nullptr) Destroy(elec->gameObject());
  if (Line && Line->transform()->parent() == nullptr) Destroy(Line->gameObject());
  if (Indic && Indic->transform()->parent() == nullptr) Destroy(Indic->gameObject());
}

void BladesCont::HideArc() {
  if (Line) Line->gameObject()->SetActive(false);
  if (elec) elec->gameObject()->SetActive(false);
}

void BladesCont::FixedUpdate() {
  // Counters, the sprites at the cooldown's end, arming and the release.
  StandardWeaponCont::FixedUpdate();
  if (!playDir) return;
  Dist1 = SqrDist(Hand(0), rbBlades[0]);
  Dist2 = SqrDist(Hand(1), rbBlades[1]);
  Charge();
  Recall(0, Dist1);
  Recall(1, Dist2);
  if (charData && charData->Hp < 0) HideArc();
  for (int i : {1, 0}) {
    Rigidbody2D* b = rbBlades[static_cast<size_t>(i)];
    if (b && b->velocity().sqrMagnitude() > kBladesCycle.speedLimitSqr)
      b->SetVelocity(b->velocity() / kBladesCycle.slowDivisor);
  }
}

void BladesCont::Charge() {
  const float full = static_cast<float>(DelayUlt);
  tempo += 1;
  if (spIndic && DelayUlt > 0) {
    const float s = tempo / (full / kBladesCycle.indicFull);
    spIndic->transform()->SetLocalScale(Vec3{s, s, 1});
    const float q = (tempo / full) * (tempo / full);
    spIndic->color = Color{0, q, q, 1};
  }
  if (tempo == full) {
    if (Held(0) && Held(1)) {
      tempo -= 1;  // the full charge waits for a blade to leave a hand
    } else {
      StretchArc();
      if (elec) elec->gameObject()->SetActive(false);  // the line only: the arc comes on the next step
      if (source && elecLine) source->PlayOneShot(elecLine);
    }
  }
  if (tempo > full) StretchArc();
  if (tempo == full + static_cast<float>(DurationUlt)) {
    tempo = 0;
    HideArc();
  }
}

void BladesCont::StretchArc() {
  if (!rbBlades[0] || !rbBlades[1]) return;
  const Vec2 a = rbBlades[0]->position(), b = rbBlades[1]->position();
  if (Line) {
    Line->SetPositionCount(2);
    Line->SetPosition(0, Vec3{a.x, a.y, 0});
    Line->SetPosition(1, Vec3{b.x, b.y, 0});
    Line->gameObject()->SetActive(true);
  }
  if (!elec) return;
  elec->gameObject()->SetActive(true);
  const Vec2 d = b - a;
  const float sqrLength = d.sqrMagnitude();
  elec->SetEulerZ(Mathf::Atan2Deg(d.y, d.x));
  const Vec2 mid = (a + b) * 0.5f;
  elec->SetPosition(Vec3{mid.x, mid.y, 0});
  // Blades that meet give an arc of no length: it keeps a sliver of size and strikes nothing.
  float sx = sqrLength / ArcDivisor(sqrLength);
  const bool live = sx >= kBladesCycle.minArcScale;
  if (!live) sx = kBladesCycle.minArcScale;
  elec->SetLocalScale(Vec3{sx, kBladesCycle.arcHeight, kBladesCycle.arcDepth});
  for (Collider2D* c : elec->gameObject()->GetComponents<Collider2D>()) c->SetEnabled(live);
}

bool BladesCont::Release(int i, Vec2 impulse, float torque) {
  if (!Held(i)) return false;
  Rigidbody2D* b = rbBlades[static_cast<size_t>(i)];
  if (!b) return false;
  hj[static_cast<size_t>(i)]->SetEnabled(false);
  b->SetVelocity({});
  b->AddForce(impulse, ForceMode2D::Impulse);
  b->AddTorque(torque);
  if (teleportable* t = telep[static_cast<size_t>(i)]) t->SetEnabled(true);
  CountOf(i) = 0;
  return true;
}

void BladesCont::Recall(int i, float dist) {
  if (Held(i)) return;
  Rigidbody2D* hand = Hand(i);
  Rigidbody2D* b = rbBlades[static_cast<size_t>(i)];
  if (!hand || !b) return;
  int& count = CountOf(i);
  ++count;
  // Grows with the cube of the distance: d^2 times the offset.
  const float gain = retrunspeed * retrunspeed * dist / kBladesCycle.recallDivisor;
  b->AddForce((hand->position() - b->position()) * gain);
  // A blade held off by a wall or a platform comes back at the hand after a while.
  if ((dist < kBladesCycle.catchSqr && count > kBladesCycle.catchAfter) || count > kBladesCycle.recallTimeout)
    Catch(i);
}

void BladesCont::Catch(int i) {
  Rigidbody2D* hand = Hand(i);
  Rigidbody2D* b = rbBlades[static_cast<size_t>(i)];
  HingeJoint2D* h = hj[static_cast<size_t>(i)];
  if (!hand || !b || !h) return;
  // Posed on the hand first, so the hinge takes up the held pose instead of snapping to it.
  b->SetPosition(hand->position());
  b->SetRotation(hand->rotation() + bladeHoldAngle);
  b->SetVelocity(hand->velocity());
  b->SetAngularVelocity(0);
  h->SetEnabled(true);
  if (teleportable* t = telep[static_cast<size_t>(i)]) t->SetEnabled(false);
  CountOf(i) = 0;
}

}  // namespace game
