/*
 * Shared steps for abilities that show flames and launch shots. Begin records the firing and
 * enables stepping, MakeEffect builds hidden instances bound to the holder, and ShowFlame and
 * Launch pose and reveal them. Begin comes before MakeEffect, which passes on the holder and team
 * it stored.
 */
#include "match/combat/FlameShotAbility.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void FlameShotAbility::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void FlameShotAbility::Begin(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  playDir = playdirPl;
  time = timeAb;
  PowerHit = playdirPl ? playdirPl->dirPower : Vec2{};
  numAb = numAbility;
  TeamAbi = TeamAb;
  SetEnabled(true);
}

GameObject* FlameShotAbility::MakeEffect(int entry, bool onWeapon) {
  const std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(entry) : std::string();
  if (prefab.empty()) {
    Log::Error(gameObject()->name, ": no effect template ", entry);
    return nullptr;
  }
  // Without a weapon object, even a flame is created at the scene root.
  Transform* parent = onWeapon && arme ? arme->transform() : nullptr;
  GameObject* go = Instantiate(prefab, transform()->position(), transform()->eulerZ(), parent);
  if (!go) return nullptr;
  if (auto* e = go->GetComponent<EFFECT_CLASS>()) e->Init(rb.get(), playDir.get(), TeamAbi);
  go->SetActive(false);
  return go;
}

void FlameShotAbility::Place(GameObject* go, float turn) {
  if (!go) return;
  go->transform()->SetPosition(transform()->position());
  go->transform()->SetEulerZ(transform()->eulerZ() + turn);
}

void FlameShotAbility::ShowFlame(GameObject* flame) {
  if (!flame) return;
  // With the ability at 30 degrees the flame is set to -60, so its own +y points along 30.
  Place(flame, kFlameShot.flameTurn);
  flame->SetActive(true);
}

void FlameShotAbility::Launch(Rigidbody2D* shot, float turn, Vec2 impulse, bool fromRest) {
  if (!shot) return;
  Place(shot->gameObject(), turn);
  shot->gameObject()->SetActive(true);
  // Without this, the impulse adds to whatever velocity the shot still has.
  if (fromRest) shot->SetVelocity({});
  shot->AddForce(impulse, ForceMode2D::Impulse);
}

void FlameShotAbility::FixedUpdate() {
  // A time of 3 gives three power steps; 0 still gives one.
  if (--time <= 0) SetEnabled(false);
  PowerStep();
}

}  // namespace game
