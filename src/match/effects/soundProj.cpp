/*
 * Finds the shared audio source on waking; without that source or a clip, showing the object stays
 * silent.
 */
#include "match/effects/soundProj.h"

#include "engine/audio/AudioSource.h"
#include "match/combat/ABILITY_CLASS.h"

namespace game {

void soundProj::Awake() {
  if (GameObject* s = Find(kSharedSoundObject)) source = s->GetComponent<AudioSource>();
}

void soundProj::OnEnable() {
  if (source && explose) source->PlayOneShot(explose, vol);
}

}  // namespace game
