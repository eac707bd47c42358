/*
 * Answers an activation by moving one effect object to the head, turning it to the head's angle
 * and switching it on with the sound. The first call builds and binds that object; later calls
 * only place and restart it.
 */
#include "weapons/pickaxe/PickaxeBurst.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "match/combat/EFFECT_CLASS.h"

namespace game {

void PickaxeBurst::Awake() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void PickaxeBurst::activated(int /*timeAb*/, PlayerDirection* playdirPl, int numAbility, int TeamAb) {
  if (!rbHead) return;
  if (!FirstTime) {
    // Set before the build, so a missing effect is warned about once and not looked for again.
    FirstTime = true;
    std::string prefab = ListPrefabEffect ? ListPrefabEffect->At(numAbility) : std::string();
    // Outside the weapon, so it stays where it was set off.
    if (GameObject* fx = prefab.empty() ? nullptr : Instantiate(prefab, {}, 0)) {
      fx->SetActive(false);
      if (auto* e = fx->GetComponent<EFFECT_CLASS>()) e->Init(rbHead, playdirPl, TeamAb);
      burst = fx;
    } else {
      Log::Warn(gameObject()->name, ": no effect ", numAbility, " to set off");
    }
  }
  GameObject* fx = burst.get();
  if (!fx) return;
  fx->SetActive(false);  // a burst still showing starts again at the head
  Vec3 at = rbHead->transform()->position();
  // Only x and y follow the head; the effect keeps its own z.
  fx->transform()->SetPosition(Vec3{at.x, at.y, fx->transform()->position().z});
  fx->transform()->SetEulerZ(rbHead->transform()->eulerZ());
  fx->SetActive(true);
  if (source && clip) source->PlayOneShot(clip);
}

}  // namespace game
