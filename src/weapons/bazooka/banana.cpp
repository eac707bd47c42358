#include "weapons/bazooka/banana.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/health/CharHP.h"

namespace game {

void banana::Start() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
  timeDisapear = 0;
  Etat = false;
}

void banana::OnEnable() {
  timeDisapear = 0;
  Etat = false;
}

void banana::OnCollisionEnter2D(const Collision2D& col) {
  GameObject* other = col.collider ? col.collider->gameObject() : nullptr;
  if (!other) return;
  if (Layers::IsBodyLayer(other->layer())) {
    // A body part with no fighter's health above it (a loose part) is not a hit.
    if (CharHP* hp = other->GetComponentInParent<CharHP>()) {
      unit = hp;
      hp->StunTurnante(timeStun);
      SetEnabled(true);
      timeDisapear = 0;
    }
  }
  if (other->CompareTag(Tags::kWeapon) && rb && !col.contacts.empty()) {
    // Away from the first contact point, taken at depth 0: a banana drawn at another depth
    // gets only the in-plane share of the push.
    const Vec2 p = col.contacts.front().point;
    const Vec3 d = Vec3{p.x, p.y, 0} - transform()->position();
    const float len = d.magnitude();
    if (len > 1e-5f) rb->AddForce(Vec2{d.x, d.y} * (-kBanana.weaponPush / len));
  }
}

void banana::FixedUpdate() {
  timeDisapear += 1;
  if (timeDisapear >= kBanana.vanishSteps) {
    SetEnabled(false);
    gameObject()->SetActive(false);
  }
}

}  // namespace game
