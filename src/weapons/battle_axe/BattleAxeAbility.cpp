/*
 * Each activation refreshes holder, countdown and aim and enables the component, but the effect
 * object is built only once. Placing, showing and hiding `Flow` is left to the derived power, as
 * the lunge and the throw do.
 */
#include "weapons/battle_axe/BattleAxeAbility.h"

#include "engine/audio/AudioSource.h"
#include "match/combat/EFFECT_CLASS.h"
#include "match/fighter/PlayerDirection.h"

namespace game {

void BattleAxeAbility::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void BattleAxeAbility::BeginActivation(int timeAb, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  playDir = playdirPl;
  time = timeAb;
  PowerHit = playDir ? playDir->dirPower : Vec2{};
  SetEnabled(true);
  if (FirstTime) return;
  std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(numAbility) : std::string();
  if (!prefab.empty()) {
    if (GameObject* fx = Instantiate(prefab, kBattleAxeAbility.flowSpawn)) {
      if (auto* e = fx->GetComponent<EFFECT_CLASS>()) e->Init(rbAxe, playDir, TeamAb);
      Flow = fx;
    }
  }
  // Set even when nothing was built, so a missing template is not tried again at each use.
  FirstTime = true;
}

void BattleAxeAbility::Play(float volume) const {
  if (source && clip) source->PlayOneShot(clip, volume);
}

}  // namespace game
