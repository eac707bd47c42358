/*
 * A hit moves the plasma from flight to stuck: the hinge takes the struck body and the countdown
 * in `dit` replaces the one in `life`. Disabling it shows the blast on the spot and puts joint,
 * drag and countdowns back, so the same object can be enabled for another flight.
 */
#include "weapons/arm_cannon/plasma.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/ABILITY_CLASS.h"
#include "match/combat/Effect.h"
#include "match/effects/DestroyInTime.h"

namespace game {

void plasma::Awake() {
  GameObject* x = explosion.get();
  if (!x) return;
  // As a child, the blast would be hidden together with the plasma, just when it has to show.
  x->transform()->SetParent(nullptr);
  // The blast strikes for whoever fired the plasma.
  const Effect* own = GetComponent<Effect>();
  if (auto* e = x->GetComponent<EFFECT_CLASS>(); e && own) e->Init(own->rbLink.get(), own->playDir.get(), own->teamEffect);
}

void plasma::Start() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

Rigidbody2D* plasma::StuckTo() const { return Connect && Joint ? Joint->connectedBody() : nullptr; }

void plasma::OnCollisionEnter2D(const Collision2D& col) {
  // Once `Connect` is set, later contacts change nothing until OnDisable clears it.
  if (Connect || !gameObject()->activeInHierarchy() || !col.rigidbody) return;
  GameObject* other = col.collider ? col.collider->gameObject() : col.gameObject;
  if (!other || !Layers::IsBodyLayer(other->layer())) return;
  if (rb) rb->SetDrag(kPlasma.stuckDrag);
  Connect = true;
  if (Joint) {
    Joint->SetConnectedBody(col.rigidbody);
    Joint->SetEnabled(true);
  }
  if (life) life->SetEnabled(false);  // the stuck countdown takes over
  if (dit) dit->SetEnabled(true);
}

void plasma::OnDisable() {
  if (gameObject()->destroyed()) return;
  if (source && SoundEnd) source->PlayOneShot(SoundEnd, kPlasma.endVolume);
  Connect = false;
  if (Joint) {
    Joint->SetEnabled(false);  // first: a joint left on with no body would pin it to the world
    Joint->SetConnectedBody(nullptr);
  }
  if (dit) dit->SetEnabled(false);
  if (life) life->SetEnabled(true);  // for the next flight
  if (GameObject* x = explosion.get()) {
    // Off first, so that switching on is a real change and restarts a blast still showing from the
    // last flight.
    x->SetActive(false);
    x->transform()->SetPosition(transform()->position());
    x->SetActive(true);
  }
  if (rb) rb->SetDrag(0);
}

}  // namespace game
