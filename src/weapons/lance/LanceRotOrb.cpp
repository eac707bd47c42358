/*
 * Spins the lance for a set number of steps and shows an orb that rides on it. The first
 * activation builds the orb as a child of the lance, and later ones restart that same object.
 * Activation gives the opening kick, then each physics step adds torque and renews the holder's
 * arm stun until the counter runs out.
 */
#include "weapons/lance/LanceRotOrb.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void LanceRotOrb::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void LanceRotOrb::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  const auto& k = kLanceOrb;
  playDir = playdirPl;
  time = timeAb;
  PowerHit = playdirPl ? playdirPl->dirPower : Vec2{};
  SetEnabled(true);
  numAb = numAbility;
  TeamAbi = TeamAb;
  if (source && electricOrb) source->PlayOneShot(electricOrb);
  if (!FirstTime && arme) {
    // Set before the build is tried, so a missing template is warned about once and not looked up
    // again.
    FirstTime = true;
    std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(numAb) : std::string();
    if (GameObject* fx = prefab.empty() ? nullptr : Instantiate(prefab, {}, 0, arme->transform())) {
      fx->transform()->SetLocalPosition(Vec3{k.orbAt.x, k.orbAt.y, 0});
      fx->transform()->SetLocalEulerZ(0);
      if (auto* e = fx->GetComponent<EFFECT_CLASS>()) e->Init(rb, playdirPl, TeamAbi);
      fx->SetActive(false);
      orb = fx;
    } else {
      Log::Warn(gameObject()->name, ": no orb ", numAb, " to show");
    }
  }
  // Shown again from the start; it ends by itself.
  if (GameObject* o = orb.get()) {
    // Off and then on, so that an orb still showing is enabled afresh instead of carrying on.
    o->SetActive(false);
    o->SetActive(true);
  }
  rot = true;
  if (rb) {
    // The kick follows the present turn, while the later torque follows the aim. A lance turning
    // at -40 deg/s with the aim to the right starts at -30, then is slowed and turned the other
    // way.
    const float s = StartSign(rb->angularVelocity());
    rb->AddTorque(s * k.startImpulse, ForceMode2D::Impulse);
    rb->SetAngularVelocity(s * k.startSpin);
  }
}

void LanceRotOrb::FixedUpdate() {
  --time;
  // Disabling does not leave the method, so the last step still stuns and pushes: a time of 60
  // gives 60 pushes.
  if (time <= 0) SetEnabled(false);
  const auto& k = kLanceOrb;
  if (PlayerDirection* holder = playDir.get()) holder->stunBras = k.stunBras;
  if (rb) rb->AddTorque(SteadySign(PowerHit) * k.torque);
}

}  // namespace game
