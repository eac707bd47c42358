/*
 * Fires one of five powers by number. The first activation builds the effect objects under the
 * gauntlet and leaves them inactive; this and later activations place and switch on the chosen
 * one, so repeated firing makes no new objects. Shots live in bullets and the rest in Champ, both
 * indexed by power number. The component enables itself for timeAb steps, and its own end does not
 * touch the effects.
 */
#include "weapons/gauntlet/GauntletPower.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void GauntletPower::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

bool GauntletPower::ListsComplete() const {
  return static_cast<int>(bullets.size()) >= kGauntletPower.powers && Champ.size() >= bullets.size();
}

// Two lists share one index: 1 and 4 read bullets, other numbers read Champ. A negative or too
// large number gives null, as does a slot whose template name was empty.
GameObject* GauntletPower::ObjectOf(int n) const {
  if (n < 0) return nullptr;
  const auto i = static_cast<size_t>(n);
  if (n == kShot || n == kRay) {
    Rigidbody2D* b = i < bullets.size() ? bullets[i].get() : nullptr;
    return b ? b->gameObject() : nullptr;
  }
  return i < Champ.size() ? Champ[i].get() : nullptr;
}

void GauntletPower::MakeEffects() {
  if (!arme) return;
  for (size_t i = 0; i < bullets.size(); ++i) {
    const std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(static_cast<int>(i)) : std::string();
    if (prefab.empty()) continue;
    GameObject* go = Instantiate(prefab, transform()->position(), transform()->eulerZ(), arme->transform());
    if (!go) continue;
    if (i == kShot || i == kRay)
      bullets[i] = go->GetComponent<Rigidbody2D>();
    else if (i < Champ.size())
      Champ[i] = go;
    // Init runs once per object, before it is switched off; later firings reuse the links and team
    // passed here.
    if (auto* e = go->GetComponent<EFFECT_CLASS>()) e->Init(rb, playDir, TeamAbi);
    go->SetActive(false);
  }
}

void GauntletPower::Fire(Rigidbody2D* shot, float speed) {
  if (!shot) return;
  GameObject* go = shot->gameObject();
  const Vec3 at = SpawnPoint ? SpawnPoint->position() : transform()->position();
  go->transform()->SetPosition(at);
  go->SetActive(true);
  shot->SetPosition(Vec2{at.x, at.y});
  // A shot fired again while still flying starts afresh instead of adding to its old flight.
  shot->SetVelocity({});
  // The minus sends the shot against the aim: aim (1, 0) at speed 4 gives impulse (-4, 0).
  shot->AddForce(PowerHit * -speed, ForceMode2D::Impulse);
}

void GauntletPower::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  playDir = playdirPl;
  time = timeAb;
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  numAb = numAbility;
  TeamAbi = TeamAb;
  SetEnabled(true);
  if (source && ability) source->PlayOneShot(ability, kGauntletPower.soundVolume);
  if (!FirstTime) {
    MakeEffects();
    FirstTime = true;
  }
  switch (numAb) {
    case kField:
      if (GameObject* f = ObjectOf(kField)) {
        f->transform()->SetLocalPosition(Vec3{kGauntletPower.fieldAt.x, kGauntletPower.fieldAt.y, 0});
        f->SetActive(true);
      }
      break;
    case kShot:
      Fire(bullets.size() > kShot ? bullets[kShot].get() : nullptr, SpeedBullet);
      break;
    case kSetDownA:
    case kSetDownB:
      if (GameObject* c = ObjectOf(numAb)) {
        if (SpawnPoint) c->transform()->SetPosition(SpawnPoint->position());
        c->SetActive(true);
      }
      break;
    case kRay:
      Fire(bullets.size() > kRay ? bullets[kRay].get() : nullptr, SpeedRay);
      break;
    default:
      Log::Debug("GauntletPower: no power ", numAb);
      break;
  }
  // Recoil moves the fist along the aim, opposite to the shots, even for an unknown power number.
  if (Recoil && rb) rb->MovePosition(rb->position() + PowerHit * (recoilForce * Time::fixedDeltaTime()));
}

void GauntletPower::FixedUpdate() {
  // With timeAb 30, the thirtieth step disables the component.
  if (--time <= 0) SetEnabled(false);
}

}  // namespace game
