/*
 * Pushes the hammer's head after the stick, fills the cooldown bar and drags along a fighter
 * struck during the whirl. A strike spans two steps: the collision only records the foe and the
 * kind of hit, and the next fixed step moves the foe's torso. That step does not sample the head's
 * velocity, so the drag uses the motion from before the impact.
 */
#include "weapons/hammer/HammerCont.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "match/combat/CollisionWeapon.h"
#include "match/combat/WeaponKit.h"
#include "match/fighter/PlayerDirection.h"
#include "match/health/CharHP.h"
#include "weapons/hammer/HammerRotation.h"

namespace game {

HammerCont::HammerCont() { cooldownColor = kHammerCycle.cooldown; }

ABILITY_CLASS* HammerCont::AbilityFor(int) const { return RotationAttack; }

float HammerCont::Compense(Vec2 a, Vec2 stick) {
  const float lengths = a.magnitude() * stick.magnitude();
  if (lengths < 1e-15f) return 0;
  // Rounding can carry the quotient just past 1, where acos gives NaN. Perpendicular vectors give
  // 0 and so 90 degrees.
  const float c = std::clamp(Vec2::Dot(a, stick) / lengths, -1.f, 1.f);
  return std::acos(c) * Mathf::Rad2Deg;
}

// `a` keeps its full length while `n` and `v` are units. With n = (1, 0), a = (1.6, 0) and v = (0,
// 1), a body part moves the torso by (2.34, 0.9), a weapon by (1.3, 4.5).
Vec2 HammerCont::DragTarget(Vec2 p, Vec2 n, Vec2 a, Vec2 v, bool bodyPart) {
  const auto& k = kHammerCycle;
  if (bodyPart) return p + (n + a + v) * k.bodyDrag;
  return p + n * k.weaponDragN + a * k.weaponDragA + v * k.weaponDragV;
}

void HammerCont::SetBar(SpriteRenderer* bar, float r) {
  if (!bar) return;
  const auto& k = kHammerCycle;
  Transform* t = bar->transform();
  Vec3 s = t->localScale();
  t->SetLocalScale(Vec3{s.x, r * k.barScaleY, s.z});
  // The centre shifts as the bar shrinks: 0 when full, 0.51155 at half, 1.0231 when empty.
  t->SetLocalPosition(Vec3{0, k.barRest - r * k.barRest, k.barZ});
}

void HammerCont::OnInitWeapon() {
  const auto& k = kHammerCycle;
  // The handle swings on the hand by itself, outside the head's object.
  if (hj) {
    hj->transform()->SetParent(transform()->parent());
    hj->SetConnectedBody(rbAttached);
  }
  if (!colWeap.empty()) WeaponKit::SetKnockBack(colWeap[0], k.knockForce, k.knockRadius);
  if (rbManche) rbManche->gameObject()->SetLayer(gameObject()->layer());
  for (Rigidbody2D* rb : {rbManche, Rb})
    if (rb) rb->SetConstraints(RigidbodyConstraints2D::None);
  if (sp && colTeamIndic) sp->color = colTeamIndic->At(numTeam, sp->color);
}

void HammerCont::OnCooldownStep() {
  if (TimeAbilityActive < 0) return;
  // A zero cooldown counts as already full.
  const float r = TimeAbilityActiveMax > 0
                      ? static_cast<float>(TimeAbilityActiveMax - TimeAbilityActive) / TimeAbilityActiveMax
                      : 1.f;
  SetBar(sp, r);
  if (TimeAbilityActive == 0 && sp && colTeamIndic) sp->color = colTeamIndic->At(numTeam, sp->color);
}

Vec2 HammerCont::Pointing() const {
  const Vec2 handle = rbManche ? Vec2(rbManche->transform()->position()) : Vec2(transform()->position());
  return Vec2(transform()->position()) - handle;
}

void HammerCont::StickPush() {
  // The whirl steers the head itself.
  if (!Rb || (RotationAttack && RotationAttack->enabled())) return;
  compense = Compense(Pointing(), direction);
  // With `maniement` at 400, an aligned hammer gets 400 per unit of stick and one at 90 degrees
  // gets 400 + 20 * 90 = 2200, both times the step.
  Rb->AddForce(direction * ((maniement + kHammerCycle.compenseGain * compense) * Time::fixedDeltaTime()));
}

void HammerCont::FixedUpdate() {
  StandardWeaponCont::FixedUpdate();
  if (!playDir) return;
  if (frappe)
    Drag();
  else if (Rb)
    veloce = Rb->velocity();
}

void HammerCont::Drag() {
  // Cleared before the checks, so a foe that is gone by now leaves no drag pending.
  frappe = false;
  CharHP* foe = corpAutre.get();
  Rigidbody2D* own = playDir ? playDir->AvanceCorps : nullptr;
  if (!foe || !foe->corps || !own) return;
  Rigidbody2D* body = foe->corps;
  const Vec2 p = body->position();
  const Vec2 n = (p - own->position()).normalized();
  body->MovePosition(DragTarget(p, n, Pointing(), veloce.normalized(), type));
}

void HammerCont::OnCollisionEnter2D(const Collision2D& col) {
  if (!RotationAttack || !RotationAttack->enabled() || !col.gameObject) return;
  GameObject* other = col.gameObject;
  // Only a struck part with a fighter's health above it can be dragged.
  if (Layers::IsBodyLayer(other->layer())) {
    if (auto* hp = other->GetComponentInParent<CharHP>()) {
      frappe = true;
      corpAutre = hp;
      type = true;
    }
  }
  // Comes after the body test, so when both match, the weapon kind stands. An enabled
  // `teleportable` on the struck object rules this case out.
  if (other->CompareTag(Tags::kWeapon)) {
    auto* hp = other->GetComponentInParent<CharHP>();
    auto* loose = other->GetComponent<teleportable>();
    if (hp && !(loose && loose->enabled())) {
      frappe = true;
      corpAutre = hp;
      type = false;
    }
  }
}

}  // namespace game
