/*
 * Charges both blade tips and then launches a laser from each. activated stores the aim and
 * stance, builds the effects on first use, shows the charges and freezes the blades; FixedUpdate
 * counts time down, keeps the charges on the tips and calls Fire at the set step. Fire frees the
 * blades before pushing the holder back. Laser, LaserPrep and LaserEffect are indexed by blade and
 * reused by later shots.
 */
#include "weapons/double_saber/SaberDoubleShot.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/fighter/PlayerDirection.h"
#include "weapons/double_saber/SaberCont.h"

namespace game {

void saberDoubleShot::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void saberDoubleShot::PlaceAt(GameObject* go, const Transform* at, float eulerZ) {
  if (!go || !at) return;
  const Vec3 p = at->position();
  go->transform()->SetPosition(Vec3{p.x, p.y, 0});
  go->transform()->SetEulerZ(eulerZ);
}

void saberDoubleShot::Build() {
  // Set before any work, so the build runs once even if a template or blade is absent; later shots
  // skip the slots left empty.
  FirstTime = true;
  const std::string laser = ListPrefabEffect ? ListPrefabEffect->At(0) : std::string();
  const std::string charge = ListPrefabEffect ? ListPrefabEffect->At(1) : std::string();
  for (size_t i = 0; i < 2; ++i) {
    Rigidbody2D* blade = saberC->rbgloves[i];
    if (!blade) continue;
    if (GameObject* l = laser.empty() ? nullptr : Instantiate(laser, {}, 0, nullptr)) {
      if (auto* e = l->GetComponent<EFFECT_CLASS>()) e->Init(blade, playDir, TeamAbi);
      l->SetActive(false);
      Laser[i] = l->GetComponent<Rigidbody2D>();
      if (!Laser[i]) Log::Warn(gameObject()->name, ": the laser template has no body");
    }
    if (GameObject* c = charge.empty() ? nullptr : Instantiate(charge, {}, 0, blade->transform())) {
      if (auto* e = c->GetComponent<EFFECT_CLASS>()) e->Init(blade, playDir, TeamAbi);
      if (Transform* flash = c->transform()->childCount() > 0 ? c->transform()->GetChild(0) : nullptr) {
        // Detached from the charge, the flash can be placed at the tip and shown by itself, even
        // after the charge is hidden.
        flash->SetParent(nullptr);
        flash->gameObject()->SetActive(false);
        LaserEffect[i] = flash->gameObject();
      }
      LaserPrep[i] = c;
    }
  }
}

void saberDoubleShot::activated(int timeAb, PlayerDirection* playdirPl, int /*numAbility*/, int TeamAb) {
  playDir = playdirPl;
  time = timeMax = timeAb;
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  TeamAbi = TeamAb;
  SetEnabled(true);
  if (!saberC) return;
  // Copied now, so a stance change during the charge does not alter the directions used in Fire.
  stance = saberC->stance;
  if (!FirstTime) Build();
  for (size_t i = 0; i < 2; ++i) {
    if (GameObject* c = LaserPrep[i].get()) {
      PlaceAt(c, SpawnPoint[i], c->transform()->eulerZ());
      c->SetActive(true);
    }
    if (GameObject* f = LaserEffect[i].get()) {
      PlaceAt(f, SpawnPoint[i], f->transform()->eulerZ());
      f->SetActive(false);
    }
  }
  blades_.Release();  // a shot over a shot still charging: one hold, freed once
  blades_.Freeze({saberC->rbgloves[0], saberC->rbgloves[1]});
}

void saberDoubleShot::Fire() {
  for (size_t i = 0; i < 2; ++i) {
    Rigidbody2D* l = Laser[i].get();
    const Transform* at = SpawnPoint[i];
    Rigidbody2D* blade = saberC->rbgloves[i];
    if (!l || !at || !blade) continue;
    const Vec3 p = at->position();
    l->transform()->SetPosition(Vec3{p.x, p.y, 0});
    l->transform()->SetEulerZ(blade->rotation());
    l->SetPosition(Vec2{p.x, p.y});
    l->SetRotation(blade->rotation());
    l->SetVelocity({});  // a laser used before leaves at its own speed, not on top of the last one
    l->gameObject()->SetActive(true);
    // Joined, blade 0 fires along the aim and blade 1 back; apart both fire back.
    const bool along = i == 0 && stance;
    l->AddForce(PowerHit * (along ? SpeedBullet : -SpeedBullet), ForceMode2D::Impulse);
    if (GameObject* f = LaserEffect[i].get()) {
      PlaceAt(f, at, at->eulerZ());
      f->SetActive(true);
    }
  }
  blades_.Release();
  // Each push opposes that laser's velocity: joined, equal lasers leaving opposite ways cancel
  // out, while apart the two pushes add up.
  if (Rigidbody2D* body = playDir ? playDir->AvanceCorps : nullptr)
    for (auto& r : Laser)
      if (Rigidbody2D* l = r.get()) body->AddForce(l->velocity() * -kSaberDoubleShot.recoil, ForceMode2D::Impulse);
}

void saberDoubleShot::FixedUpdate() {
  --time;
  if (saberC) {
    if (time >= timeMax - kSaberDoubleShot.followSteps)
      for (size_t i = 0; i < 2; ++i)
        if (GameObject* c = LaserPrep[i].get()) PlaceAt(c, SpawnPoint[i], c->transform()->eulerZ());
    // With timeMax 60 this is reached at time 21, the 39th step. It comes before the end test, so
    // a shot of exactly 39 steps still fires, while a shorter one ends without firing.
    if (time == timeMax - kSaberDoubleShot.fireStep) Fire();
  }
  if (time <= 0) SetEnabled(false);  // OnDisable frees blades a short shot left frozen
}

}  // namespace game
