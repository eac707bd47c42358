#include "match/effects/endgame.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/health/CharHP.h"
#include "match/effects/ColisionAera.h"
#include "match/combat/CollisionWeapon.h"
#include "match/state/GameManager.h"

namespace game {

void endgame::Start() {
  GameManag = FindObjectOfType<GameManager>();
  if (!source) source = ColisionAera::SharedSource();
  // Room for a throw of every fighter at once, so the first fighter in the zone allocates nothing.
  pending_.reserve(Layers::kBody.size());
  due_.reserve(Layers::kBody.size());
}

void endgame::OnCollisionEnter2D(const Collision2D& col) {
  if (Stop || !col.collider) return;
  GameObject* o = col.collider->gameObject();
  if (!Layers::IsBodyLayer(o->layer())) return;
  CharHP* hp = o->GetComponentInParent<CharHP>();
  if (!hp) return;  // a loose part: nothing to throw
  // Every fighter that enters gets its own throw; a second part of the same one adds none.
  for (const Pending& p : pending_)
    if (p.perso.get() == hp) return;
  perso = hp;
  colBody = o->transform();
  knockback = true;
  if (MapEditor) dirKnockBack = -col.normal;
  pending_.push_back({hp, o, MapEditor ? -col.normal : Vec2{}});
  if (source && Arme_Data && !Arme_Data->soundHit.empty()) {
    const int n = static_cast<int>(Arme_Data->soundHit.size());
    const int i = Random::Global().Range(0, Random::Global().Range(0, n));
    source->PlayOneShot(Arme_Data->soundHit[static_cast<size_t>(i)], kEndgame.soundVolume);
  }
}

void endgame::FixedUpdate() {
  if (pending_.empty()) return;
  knockback = false;
  due_.swap(pending_);
  for (const Pending& p : due_) Throw(p);
  due_.clear();
}

void endgame::Throw(const Pending& p) {
  CharHP* hp = p.perso.get();
  if (!hp) return;
  if (Rigidbody2D* body = hp->corps) {
    Vec2 v;
    if (p.dir.sqrMagnitude() > 0)
      v = p.dir * kEndgame.throwSpeed;
    else if (MapEditor)
      v = p.dir * kEndgame.editorThrowSpeed;
    else if (GameObject* part = p.part.get())
      v = (Vec2(part->transform()->position()) - Vec2(transform()->position())).normalized() * kEndgame.pushSpeed;
    body->SetVelocity(v);
  }
  const bool bars = GameManag && GameManag->Damage && GameManag->HealthBar;
  hp->ApplyDamage(bars ? GameManag->damageMult * kEndgame.healthBarDamage : kEndgame.deadlyDamage);
}

}  // namespace game
