/*
 * Answers a contact by its tag: body parts get a pushing burst, while a weapon gets a burst
 * without force and sends a recoil into this weapon and its holder.
 */
#include "match/combat/KnockBackWeapon.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/Effector2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

void KnockBackWeapon::Fire(Vec2 p, float force) {
  GameObject* e = explosion.get();
  if (!e) return;
  e->SetActive(false);
  // The object has just been hidden, so the search must include inactive ones.
  if (auto* eff = e->GetComponentInChildren<PointEffector2D>(true)) eff->SetForceMagnitude(force);
  e->transform()->SetPosition(Vec3{p.x, p.y, 0});
  e->SetActive(true);
}

void KnockBackWeapon::OnCollisionEnter2D(const Collision2D& col) {
  if (!col.collider || col.contacts.empty()) return;
  GameObject* struck = col.collider->gameObject();
  const Vec2 p = col.contacts[0].point;
  if (struck->CompareTag(Tags::kSmallLimb) || struck->CompareTag(Tags::kLimb) || struck->CompareTag(Tags::kHead))
    Fire(p, KnockForce);
  if (struck->CompareTag(Tags::kWeapon)) {
    Fire(p, 0);
    if (!bras) return;
    Vec2 u = (struck->transform()->position().xy() - bras->position().xy()).normalized();
    // The recoil points away from the struck weapon, as seen from the arm. An offset of (3, 4)
    // gives the unit vector (0.6, 0.8), so this body gets (-18, -24) and the holder (-60, -80).
    if (auto* own = GetComponent<Rigidbody2D>()) own->AddForce(u * -kKnockBack.ownRecoil, ForceMode2D::Impulse);
    if (corps) corps->AddForce(u * -kKnockBack.bodyRecoil, ForceMode2D::Impulse);
  }
}

}  // namespace game
