#include "weapons/guitar/GuitareAbilities.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void GuitareAbilities::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
  TimeBlock = kGuitarPower.lockStart;
}

void GuitareAbilities::MakeEffects() {
  for (size_t j = 0; j < bullets.size(); ++j) {
    const std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(static_cast<int>(j)) : std::string();
    if (prefab.empty()) continue;
    // The rising effect is free in the world; the others ride on the guitar.
    Transform* parent = (j == kGuitarRising || !arme) ? nullptr : arme->transform();
    GameObject* go = Instantiate(prefab, transform()->position(), transform()->eulerZ(), parent);
    if (!go) continue;
    if (auto* e = go->GetComponent<EFFECT_CLASS>()) e->Init(rb, playDir, TeamAbi);
    go->SetActive(false);
    bullets[j] = go;
  }
}

void GuitareAbilities::activated(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  playDir = playdirPl;
  time = timeAb;
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  numAb = numAbility;
  TeamAbi = TeamAb;
  running_ = true;
  SetEnabled(true);
  if (!FirstTime) {
    MakeEffects();
    FirstTime = true;
  }
  if (numAb >= 0 && numAb < static_cast<int>(bullets.size()))
    if (GameObject* go = bullets[static_cast<size_t>(numAb)].get()) {
      if (SpawnPoint) go->transform()->SetPosition(SpawnPoint->position());
      go->SetActive(true);
    }
  const AudioClip* clip = numAb == kGuitarAttack   ? PowerAbilityATTACK
                          : numAb == kGuitarRising ? PowerAbilityMONTE
                          : numAb == kGuitarStaying ? PowerAbilitySTAGNE
                                                    : nullptr;
  if (source && clip) source->PlayOneShot(clip);
  if (numAb == kGuitarAttack && rb) {
    // A turn lock set by something else is not ours to lift.
    if (!rb->freezeRotation()) {
      rb->SetFreezeRotation(true);
      lockHeld_ = true;
    }
    TimeBlock = kGuitarPower.lockStart;
  }
}

void GuitareAbilities::FixedUpdate() {
  if (running_) {
    if (--time <= 0) running_ = false;
    if (numAb == kGuitarRising && SpawnPoint && bullets.size() > kGuitarRising)
      if (GameObject* go = bullets[kGuitarRising].get()) go->transform()->SetPosition(SpawnPoint->position());
  }
  // The lock runs down on every step until lifted, whichever power runs or none.
  if (lockHeld_ && --TimeBlock <= 1) Unlock();
  if (!running_ && !lockHeld_) SetEnabled(false);
}

void GuitareAbilities::OnDisable() {
  // Switched off from outside (or the guitar hidden): the lock is lifted rather than left on.
  Unlock();
}

void GuitareAbilities::Unlock() {
  if (lockHeld_ && rb) rb->SetFreezeRotation(false);
  lockHeld_ = false;
}

}  // namespace game
