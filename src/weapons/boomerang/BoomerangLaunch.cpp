/*
 * Runs the boomerang's flight from throw to catch. The throw switches off the hinge, gives the
 * body impulse and spin and raises the hit values; FixedUpdate then counts the steps out,
 * strengthens the recall and decides when Catch restores the held state. Hits on the way set two
 * countdowns that FixedUpdate runs down. The hand distance comes from BoomerangCont as a square,
 * so the limits compared with it are squares too.
 */
#include "weapons/boomerang/BoomerangLaunch.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/common/ContactTag.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/boomerang/BoomerangCont.h"

namespace game {

void BoomerangLaunch::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

// The hinge's state decides this, so a boomerang without a hinge never counts as out, and neither
// the flight count nor the hit reactions run.
bool BoomerangLaunch::Out() const { return boomerang && boomerang->hj && !boomerang->hj->enabled(); }

Rigidbody2D* BoomerangLaunch::Body() const { return boomerang ? boomerang->Rb : nullptr; }

void BoomerangLaunch::SetHitValues(float weapon, float damage) const {
  if (!boomerang || boomerang->colWeap.empty() || !boomerang->colWeap[0]) return;
  boomerang->colWeap[0]->chocpowerWeapon = weapon;
  boomerang->colWeap[0]->DAMAGE = damage;
}

void BoomerangLaunch::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  const auto& k = kBoomerangLaunch;
  playDir = playdirPl;
  time = timeAb;
  TotalTime = static_cast<float>(timeAb);
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  SetEnabled(true);
  if (source && launchBoomerang) source->PlayOneShot(launchBoomerang);
  if (!FirstTime) {
    const std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(numAbility) : std::string();
    if (!prefab.empty()) {
      if (GameObject* fx = Instantiate(prefab, k.flashSpawn)) {
        if (auto* e = fx->GetComponent<EFFECT_CLASS>()) e->Init(rbBoomer, playDir, TeamAb);
        MiniExplose = fx;
      }
    }
    FirstTime = true;
  }
  if (GameObject* f = MiniExplose.get()) f->SetActive(false);
  if (boomerang && boomerang->hj) boomerang->hj->SetEnabled(false);
  // The old velocity is cleared so that the impulse alone sets the launch speed: a unit-length aim
  // with LaunchSpeed 8 gives 8 x 1.3 = 10.4, or 26 units/s on a 0.4 kg body. Without a
  // PlayerDirection the aim is zero and only the torque is left.
  if (Rigidbody2D* rb = Body()) {
    rb->SetVelocity({});
    rb->AddForce(PowerHit * (LaunchSpeed * k.throwScale), ForceMode2D::Impulse);
    rb->AddTorque(LaunchSpeed * k.spinScale);
  }
  // A kick still pending from the last flight must not fire into this one.
  timeRecoverBoomerang = 0;
  SetHitValues(k.outWeapon, k.outDamage);
  if (telep) telep->SetEnabled(true);
  if (boomerang) boomerang->SpeedReturnFactor = 1;
}

void BoomerangLaunch::FixedUpdate() {
  const auto& k = kBoomerangLaunch;
  --time;
  if (!boomerang) return;
  Rigidbody2D* rb = Body();
  const float d2 = boomerang->Distance;
  if (Out()) {
    ++timeToRetakeBoomerang;
    // The time-out is tested before the growth because a count of 250 also passes the growth limit
    // of 36. The 21-step minimum keeps a fresh throw, still within the 5-unit catch radius, from
    // being caught as it leaves.
    if (timeToRetakeBoomerang >= k.catchFrom && d2 < k.catchSqr) {
      Catch();
    } else if (timeToRetakeBoomerang >= k.flightTimeout) {
      // Held off by walls or the bodies it keeps striking, it would never come back and the
      // weapon would stay empty-handed for the rest of the match.
      Log::Debug(gameObject()->name, ": throw not back in time; caught at the hand");
      if (Rigidbody2D* hand = boomerang->rbAttached; hand && rb) {
        rb->SetPosition(hand->position());
        transform()->SetPosition(Vec3{hand->position().x, hand->position().y, transform()->position().z});
        rb->SetVelocity(hand->velocity());
      }
      Catch();
    } else if (timeToRetakeBoomerang >= k.growFrom) {
      boomerang->SpeedReturnFactor += k.growStep;
    }
  }
  if (!rb) return;
  const Vec2 to = boomerang->ToHand();
  const bool out = enabled();
  // The steady recall weakens near the hand, so this pull is added there: at 6 units the recall's
  // distance factor is 36 / 60 = 0.6, while this one is (150 - 36) / 30 = 3.8.
  if (out && d2 < k.nearSqr && timeToRetakeBoomerang > k.nearFrom)
    rb->AddForce(to * (boomerang->SpeedReturnFactor * boomerang->retrunspeed * (k.nearTop - d2) / k.nearDivisor));
  Veloce = rb->velocity().sqrMagnitude();
  if (Veloce > k.speedCapSqr) rb->SetVelocity(rb->velocity() / k.brake);
  if (TimeRepear > 0) {
    --TimeRepear;
    if (TimeRepear <= k.passEnd) gameObject()->SetLayer(boomerang->InitialLayer);
  }
  if (timeRecoverBoomerang > 0) {
    --timeRecoverBoomerang;
    // A count of 80 kicks after 78 steps; if the boomerang is still out, the count restarts at 40
    // and kicks again every 38 steps until the catch.
    if (timeRecoverBoomerang == k.kickAt) {
      rb->AddForce(to * (boomerang->retrunspeed / k.kickDivisor), ForceMode2D::Impulse);
      if (Out()) timeRecoverBoomerang = k.kickAfterWeapon;
    }
  }
}

void BoomerangLaunch::Catch() {
  const auto& k = kBoomerangLaunch;
  if (!boomerang) return;
  if (Rigidbody2D* hand = boomerang->rbAttached) {
    if (Rigidbody2D* rb = Body()) rb->SetRotation(hand->rotation());
    transform()->SetEulerZ(hand->rotation());
  }
  if (boomerang->hj) boomerang->hj->SetEnabled(true);
  boomerang->TimeAbilityActive = 0;
  timeToRetakeBoomerang = 0;
  SetHitValues(k.heldWeapon, k.heldDamage);
  if (telep) telep->SetEnabled(false);
  // Caught while passing through, it would stay intangible in the hand until the next throw.
  TimeRepear = 0;
  gameObject()->SetLayer(boomerang->InitialLayer);
  SetEnabled(false);
}

// Needs boomerang to be set, which the caller's Out() test ensures.
void BoomerangLaunch::PassThrough(Vec2 point, int kickCount, float push) {
  const auto& k = kBoomerangLaunch;
  gameObject()->SetLayer(Layers::kNothing);
  TimeRepear = k.passSteps;
  if (GameObject* f = MiniExplose.get()) {
    f->SetActive(false);  // a flash still showing starts again
    f->transform()->SetPosition(Vec3{point.x, point.y, 0});
    f->SetActive(true);
  }
  timeRecoverBoomerang = kickCount;
  if (Rigidbody2D* rb = Body()) rb->AddForce(boomerang->ToHand() * (boomerang->retrunspeed * push), ForceMode2D::Impulse);
  // The count is raised, never lowered: a hit at step 5 moves it to 18, so a catch is possible
  // three steps later, while a hit at step 30 leaves it at 30.
  timeToRetakeBoomerang = std::max(timeToRetakeBoomerang, k.retakeAfterHit);
}

void BoomerangLaunch::OnCollisionEnter2D(const Collision2D& col) {
  const auto& k = kBoomerangLaunch;
  if (!Out()) return;
  GameObject* other = ContactObject(col);
  const Vec2 point = col.contacts.empty() ? Vec2(transform()->position()) : col.contacts[0].point;
  // Bodies of every team: the holder's own never touch its weapon layer.
  if (other && Layers::IsBodyLayer(other->layer()))
    PassThrough(point, k.kickAfterFighter, 1.f / k.fighterPushDivisor);
  if (ContactHasTag(col, Tags::kWeapon)) PassThrough(point, k.kickAfterWeapon, k.weaponPushScale);
}

}  // namespace game
