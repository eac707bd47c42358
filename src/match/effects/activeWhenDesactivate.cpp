/*
 * Awake detaches the follow-up, and OnDisable moves it to this object's place and switches it on.
 */
#include "match/effects/activeWhenDesactivate.h"

#include "engine/audio/AudioSource.h"
#include "match/combat/ABILITY_CLASS.h"

namespace game {

void activeWhenDesactivate::Awake() {
  // The follow-up must outlive its owner being hidden.
  if (GameObject* f = ObjectActivable.get()) f->transform()->SetParent(nullptr);
}

void activeWhenDesactivate::Start() {
  if (!source)
    if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void activeWhenDesactivate::OnDisable() {
  if (gameObject()->destroyed()) return;
  if (sound && source && SoundEnd) source->PlayOneShot(SoundEnd, 0.3f);
  GameObject* f = ObjectActivable.get();
  if (!f) return;
  // Switching it off first makes the later activation a fresh start, even if it was still on from
  // last time.
  f->SetActive(false);
  f->transform()->SetPosition(transform()->position());
  if (RotAdapt) f->transform()->SetEulerZ(transform()->eulerZ());
  // Applied last, so rot_0 overrides RotAdapt.
  if (rot_0) f->transform()->SetEulerZ(0);
  f->SetActive(true);
}

}  // namespace game
